#include <QLocale>
#include <QStringList>
#include <cctype>
#include <map>
#include <string>

#include "platform/nls/Catalogues.h"
#include "platform/pmnls.h"

namespace {

// "de_DE.UTF-8", "de-DE" and "DE" all name German.
std::string LanguagePart(const std::string& name)
{
    std::string language;
    for (char c : name) {
        if (c == '_' || c == '-' || c == '.' || c == '@')
            break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return language;
}

bool IsEnglish(const std::string& language)
{
    return language == "en" || language == "c" || language == "posix";
}

// The first of the desktop's languages (LANGUAGE, then LC_ALL, LC_MESSAGES,
// LANG, as the toolkit reads them) that has a catalogue; English when the
// desktop asks for English first, or for none that is installed.
std::string DesktopLanguage()
{
    const QStringList installed = InstalledLanguages();
    for (const QString& name : QLocale::system().uiLanguages()) {
        const std::string language = LanguagePart(name.toStdString());
        if (IsEnglish(language))
            return "en";
        if (installed.contains(QString::fromStdString(language)))
            return language;
    }
    return "en";
}

}  // namespace

BOOL WinNlsSetLanguage(PCSZ pszLanguage)
{
    if (!pszLanguage || !*pszLanguage)
        return UseCatalogues(DesktopLanguage()) ? TRUE : FALSE;
    const std::string language = LanguagePart(pszLanguage);
    if (IsEnglish(language))
        return UseCatalogues("en") ? TRUE : FALSE;
    if (language.empty() || !InstalledLanguages().contains(QString::fromStdString(language))) {
        UseCatalogues("en");
        return FALSE;
    }
    return UseCatalogues(language) ? TRUE : FALSE;
}

PCSZ WinNlsQueryLanguage()
{
    return CurrentCatalogues().language.c_str();
}

ULONG WinNlsQueryLanguages(PCSZ* apszLanguages, ULONG cMax)
{
    // The codes stay for the rest of the process, as the catalogues do.
    static std::map<std::string, std::string> codes;
    QStringList languages = InstalledLanguages();
    languages.prepend(QStringLiteral("en"));
    ULONG count = 0;
    for (const QString& language : languages) {
        const std::string code = language.toStdString();
        if (apszLanguages && count < cMax)
            apszLanguages[count] = codes.emplace(code, code).first->second.c_str();
        ++count;
    }
    return count;
}

PCSZ WinNlsLanguageName(PCSZ pszLanguage)
{
    static std::map<std::pair<std::string, const QTranslator*>, std::string> names;
    const std::string language = LanguagePart(pszLanguage ? pszLanguage : "");
    const QTranslator* catalogue = CatalogueOf(language);
    auto found = names.find({language, catalogue});
    if (found == names.end()) {
        // A catalogue names its own language; without, the toolkit's name
        // for it, which for some languages names a country as well.
        //: The name of the language of this catalogue, in that language, as Options > Language lists it ("Deutsch").
        static const char english[] = NLS_TEXT("Language", "English");
        QString name = catalogue ? catalogue->translate("Language", english) : QString();
        if (name.isEmpty())
            name = IsEnglish(language) ? QString::fromLatin1(english)
                                       : QLocale(QString::fromStdString(language)).nativeLanguageName();
        if (name.isEmpty())
            name = QString::fromStdString(language);
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        found = names.emplace(std::make_pair(language, catalogue), name.toStdString()).first;
    }
    return found->second.c_str();
}
