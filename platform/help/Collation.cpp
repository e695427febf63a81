/*
 * Builds the collator that orders index words and the folded text used for finding them.
 */
#include "platform/help/Collation.h"

#include <QLocale>

#include "platform/pmnls.h"

namespace help {

QCollator IndexCollator()
{
    QCollator collator{QLocale(QString::fromUtf8(WinNlsQueryLanguage()))};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

QString FoldedForFinding(const QString& text)
{
    // Splits "É" into E and a combining accent, which the loop drops, so "Énigmes" folds to
    // "enigmes".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    }
    return folded.toCaseFolded();
}

}  // namespace help
