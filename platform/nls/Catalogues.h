#pragma once
// Catalogues: the compiled translations (.qm) of the language in use. The
// program's own come from the platform's resources (":/i18n/quizzle_<ll>.qm",
// built from translations/quizzle_<ll>.ts), or from a folder a test names;
// the toolkit's own (qtbase_<ll>.qm) from Qt's translations folder. English
// has no text catalogue, only the English plural forms.

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <string>

struct Catalogues {
    std::string language = "en";
    const QTranslator* texts = nullptr;    // null in English
    const QTranslator* plurals = nullptr;  // the English plural forms, when built
};

// The catalogues in use; English until a language is chosen.
const Catalogues& CurrentCatalogues();
// Makes the language's catalogues current; false, with English, when it has
// none or its catalogue cannot be read.
bool UseCatalogues(const std::string& language);
// The language's catalogue, whether in use or not; null when it has none.
const QTranslator* CatalogueOf(const std::string& language);
// The codes of the languages with a catalogue, not English, sorted.
QStringList InstalledLanguages();
// Puts the toolkit's own translation of the language in use into the
// application, once there is one.
void InstallToolkitTranslation();
