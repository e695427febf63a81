/*
 * Turns face names into Qt fonts and tells which face Qt really uses. MatchFace strips the style
 * words, tries the alias table, then the full name and then the bare name among the installed
 * families, and ends at DejaVu Sans with exact left false. Each of these paths builds its font
 * through BaseFont, so the size is in pixels and hinting and kerning are off; DialogFont builds
 * its own, in points.
 */
#include "platform/text/FontMatch.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <cstring>

#include "platform/pmgpi.h"
#include "platform/text/FontScale.h"

namespace {

// One known face name, compared without regard to case, and its families in order of preference.
struct FaceAlias {
    const char* name;
    QFont::StyleHint hint;
    const char* families[3];
};

// Metric-compatible faces first, then any face of the same kind.
constexpr FaceAlias Aliases[] = {
    {"Courier", QFont::Monospace, {"Liberation Mono", "DejaVu Sans Mono", "monospace"}},
    {"System Monospaced", QFont::Monospace, {"DejaVu Sans Mono", "Liberation Mono", "monospace"}},
    {"System VIO", QFont::Monospace, {"DejaVu Sans Mono", "Liberation Mono", "monospace"}},
    {"Helv", QFont::SansSerif, {"Liberation Sans", "DejaVu Sans", "sans-serif"}},
    {"Helvetica", QFont::SansSerif, {"Liberation Sans", "DejaVu Sans", "sans-serif"}},
    {"System Proportional", QFont::SansSerif, {"DejaVu Sans", "Liberation Sans", "sans-serif"}},
    {"Tms Rmn", QFont::Serif, {"Liberation Serif", "DejaVu Serif", "serif"}},
    {"Times New Roman", QFont::Serif, {"Liberation Serif", "DejaVu Serif", "serif"}},
};

QFont BaseFont(const QString& family, QFont::StyleHint hint, double pixelSize)
{
    QFont font(family);
    font.setStyleHint(hint, QFont::PreferOutline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // Qt takes no pixel size below 1, so 0.3, which rounds to 0, becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    return font;
}

// hasFamily has fontconfig resolve the name as an alias on every call, at
// a cost well beyond reading the whole list of families once; a family
// installed under the very name needs no alias. The program adds no fonts.
bool Installed(const QString& family)
{
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive) || QFontDatabase::hasFamily(family);
}

// Strips trailing style words: "Courier Bold Italic" -> "Courier", bold, italic.
QString SplitStyle(QString name, bool& bold, bool& italic)
{
    // Each pass takes off one word, so their order does not matter: "Courier Bold Italic" loses "
    // Italic", then " Bold". The flags are only set, never cleared, so styles the caller already
    // chose stay.
    for (;;) {
        name = name.trimmed();
        if (name.endsWith(QLatin1String(" Bold"), Qt::CaseInsensitive)) {
            bold = true;
            name.chop(5);
        } else if (name.endsWith(QLatin1String(" Italic"), Qt::CaseInsensitive)) {
            italic = true;
            name.chop(7);
        } else {
            return name;
        }
    }
}

}  // namespace

QFont DefaultFont(double scale)
{
    return BaseFont(QStringLiteral("DejaVu Sans"), QFont::SansSerif, DefaultFontPixelSize * scale);
}

QFont DialogFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(LayoutFontPoints * SystemFontScale());
    return font;
}

FontMatch MatchFace(const char* faceName, USHORT fsSelection, double pixelSize)
{
    // The length is bounded because a name may fill all FACESIZE bytes without a terminator. Null
    // counts as an empty name.
    const QString requested = QString::fromLatin1(faceName ? faceName : "", faceName ? int(strnlen(faceName, FACESIZE)) : 0);
    bool bold = (fsSelection & FATTR_SEL_BOLD) != 0;
    bool italic = (fsSelection & FATTR_SEL_ITALIC) != 0;
    // Known face names first: a system may have a Courier of its own that is
    // no outline font.
    const QString base = SplitStyle(requested, bold, italic);
    FontMatch match;
    for (const FaceAlias& alias : Aliases) {
        if (base.compare(QLatin1String(alias.name), Qt::CaseInsensitive) != 0)
            continue;
        // The last family in the row, a generic one such as "monospace", is used even when no
        // candidate is found installed.
        QString family = QLatin1String(alias.families[2]);
        for (const char* candidate : alias.families) {
            if (Installed(QLatin1String(candidate))) {
                family = QLatin1String(candidate);
                break;
            }
        }
        match.font = BaseFont(family, alias.hint, pixelSize);
        match.exact = true;
        break;
    }
    // The full name may itself be a family. Its style words then belong to the name, so both flags
    // go back to what the selection bits say.
    if (!match.exact && Installed(requested.trimmed())) {
        bold = (fsSelection & FATTR_SEL_BOLD) != 0;
        italic = (fsSelection & FATTR_SEL_ITALIC) != 0;
        match.font = BaseFont(requested.trimmed(), QFont::AnyStyle, pixelSize);
        match.exact = true;
    }
    // Here the flags from SplitStyle stand: "Foo Bold" with only Foo installed gives Foo set in
    // bold.
    if (!match.exact && Installed(base)) {
        match.font = BaseFont(base, QFont::AnyStyle, pixelSize);
        match.exact = true;
    }
    if (!match.exact)
        match.font = BaseFont(QStringLiteral("DejaVu Sans"), QFont::SansSerif, pixelSize);
    match.font.setBold(bold);
    match.font.setItalic(italic);
    match.font.setUnderline((fsSelection & FATTR_SEL_UNDERSCORE) != 0);
    return match;
}

QString FaceName(const QFont& font)
{
    // QFontInfo describes the font Qt found, which may differ from the one asked for.
    const QFontInfo info(font);
    QString style = info.styleName();
    if (style.isEmpty() || style == QLatin1String("Regular") || style == QLatin1String("Book"))
        return info.family();
    return info.family() + QLatin1Char(' ') + style;
}
