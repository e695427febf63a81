#include "platform/nls/Catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <map>
#include <memory>

#include "platform/pmtest.h"

namespace {

std::string TestFolder;
bool TestFolderSet = false;

Catalogues& Current()
{
    static Catalogues current;
    return current;
}

// QUIZZLE_TRANSLATIONS names a folder of catalogues that stand in for the
// built-in ones, so that a translator sees a catalogue at work without a
// build, and a script or test can bring its own.
QString CatalogueFolder()
{
    if (TestFolderSet)
        return QString::fromStdString(TestFolder);
    const QString folder = qEnvironmentVariable("QUIZZLE_TRANSLATIONS");
    return folder.isEmpty() ? QStringLiteral(":/i18n") : folder;
}

// Catalogues stay loaded for the rest of the process, so that every text
// looked up in them stays valid; they are never destroyed, since the
// application they may be installed in outlives static destruction.
// nullptr when the file is missing or damaged.
const QTranslator* Load(const std::string& language)
{
    // The map too outlives static destruction, so the catalogues stay reachable.
    static auto* const loadedCatalogues = new std::map<std::string, QTranslator*>;
    std::map<std::string, QTranslator*>& loaded = *loadedCatalogues;
    const std::string key = CatalogueFolder().toStdString() + "/" + language;
    auto found = loaded.find(key);
    if (found == loaded.end()) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = CatalogueFolder() + "/quizzle_" + QString::fromStdString(language) + ".qm";
        found = loaded.emplace(key, translator->load(file) ? translator.release() : nullptr).first;
    }
    return found->second;
}

}  // namespace

const QTranslator* CatalogueOf(const std::string& language)
{
    return language == "en" ? nullptr : Load(language);
}

const Catalogues& CurrentCatalogues()
{
    return Current();
}

bool UseCatalogues(const std::string& language)
{
    Catalogues& current = Current();
    current.plurals = Load("en");
    const QTranslator* texts = language == "en" ? nullptr : Load(language);
    const bool found = language == "en" || texts != nullptr;
    current.language = found ? language : "en";
    current.texts = texts;
    InstallToolkitTranslation();
    return found;
}

QStringList InstalledLanguages()
{
    QStringList languages;
    // Matched by hand: a name filter would bring in the toolkit's pattern
    // engine at every start for one prefix and one suffix.
    for (const QString& file : QDir(CatalogueFolder()).entryList(QDir::Files, QDir::Name)) {
        if (!file.startsWith(QLatin1String("quizzle_")) || !file.endsWith(QLatin1String(".qm")))
            continue;
        const QString language = file.mid(8, file.size() - 11);
        if (!language.isEmpty() && language != "en" && Load(language.toStdString()))
            languages.append(language);
    }
    return languages;
}

void InstallToolkitTranslation()
{
    if (!QCoreApplication::instance())
        return;
    // The toolkit's own texts, and the platform's own widgets that ask the
    // toolkit (tr()), look in the application's translators: the program's
    // catalogue goes in last, so that it is asked first.
    static QTranslator* toolkit = nullptr;
    static const QTranslator* program = nullptr;
    if (program)
        QCoreApplication::removeTranslator(const_cast<QTranslator*>(program));
    if (toolkit)
        QCoreApplication::removeTranslator(toolkit);
    delete toolkit;
    toolkit = nullptr;
    program = nullptr;
    const Catalogues& current = Current();
    if (current.language == "en")
        return;
    auto qtbase = std::make_unique<QTranslator>();
    if (qtbase->load("qtbase_" + QString::fromStdString(current.language),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        toolkit = qtbase.release();
        QCoreApplication::installTranslator(toolkit);
    }
    program = current.texts;
    if (program)
        QCoreApplication::installTranslator(const_cast<QTranslator*>(program));
}

void pmtest::UseTranslationFolder(const char* folder)
{
    TestFolderSet = folder != nullptr;
    TestFolder = folder ? folder : "";
    UseCatalogues("en");
}
