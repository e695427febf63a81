/*
 * Runs the text lookup against real catalogues compiled into a temporary folder. The folder is
 * filled once for a test suite, with usable, damaged and misnamed files, and each fixture test
 * points the lookup at it before its body and resets it afterwards. The tests then switch
 * languages and check texts, plural forms, language names, number separators and toolkit buttons.
 * A language that cannot be loaded must leave English in force.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"
#include "platform/pmtest.h"

namespace {

// A German catalogue written for the test, with the faults a careless or
// hostile translation brings: conversions of its own, one dropped, "%n".
const char GermanCatalogue[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context><name>Language</name>
  <message><source>English</source><translation>Deutsch (Test)</translation></message>
</context>
<context><name>Menu</name>
  <message><source>~File</source><translation>~Datei</translation></message>
</context>
<context><name>Messages</name>
  <message><source>%s already exists in %s. Do you want to replace it?</source>
    <translation>In %2$s gibt es %1$s schon. Ersetzen?</translation></message>
  <message><source>Cannot open %s: %s.</source><translation>%s geht nicht auf.</translation></message>
  <message><source>Save changes to %s?</source><translation>Änderungen an %s in %s sichern?</translation></message>
  <message><source>Error reading file.</source><translation>Lesefehler%n</translation></message>
  <message><source>the system reported error %lu</source><translation>Systemfehler %s</translation></message>
</context>
<context><name>Progress</name>
  <message numerus="yes"><source>%n questions</source>
    <translation><numerusform>%n Frage</numerusform><numerusform>%n Fragen</numerusform></translation></message>
</context>
</TS>
)";

// English texts are the source strings themselves, but the source "%n questions" has only one
// form. This catalogue supplies the singular, so that a count of 1 gives "1 question".
const char EnglishPlurals[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context><name>Progress</name>
  <message numerus="yes"><source>%n questions</source>
    <translation><numerusform>%n question</numerusform><numerusform>%n questions</numerusform></translation></message>
</context>
</TS>
)";

// The suites derived from this fixture inherit the static set-up, so each of them makes and
// removes a folder of its own.
class NlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quizzle-nls-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, which is why the pattern
        // is a modifiable string and is stored only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Folder() = pattern;
        Compile("de", GermanCatalogue);
        Compile("en", EnglishPlurals);
        // A catalogue that is no catalogue, and one cut short.
        std::ofstream(Folder() / "quizzle_es.qm", std::ios::binary) << "not a catalogue at all";
        // Read after the German catalogue is compiled, because both the cut file and the misnamed
        // copies are made from its bytes.
        const std::string german = Read(Folder() / "quizzle_de.qm");
        std::ofstream(Folder() / "quizzle_it.qm", std::ios::binary) << german.substr(0, german.size() / 2);
        // Good catalogues under names that are no language's catalogue.
        for (const char* name : {"quizzle_.qm", "quizzle_fr.qm.orig", "old-quizzle_fr.qm", "quizzle_fr.ts.qm~"})
            std::ofstream(Folder() / name, std::ios::binary) << german;
        // A directory whose name fits the catalogue pattern. It must not be listed as a language.
        std::filesystem::create_directory(Folder() / "quizzle_pt.qm");
    }
    static void TearDownTestSuite()
    {
        // The overload with an error code does not throw when something cannot be removed, so
        // cleaning up cannot fail the run.
        std::error_code ignored;
        std::filesystem::remove_all(Folder(), ignored);
    }
    void SetUp() override { pmtest::UseTranslationFolder(Folder().c_str()); }
    void TearDown() override { pmtest::UseTranslationFolder(nullptr); }

    // A static inside a function, because the static set-up and the tests of the derived suites
    // have to reach the same path. The pointer handed over in SetUp stays good as long as this
    // path is not assigned again.
    static std::filesystem::path& Folder()
    {
        static std::filesystem::path folder;
        return folder;
    }
    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Writes the text as quizzle_<language>.ts and has lrelease turn it into the .qm file beside
    // it. A nonzero exit status is reported together with the command.
    static void Compile(const char* language, const char* ts)
    {
        const std::filesystem::path source = Folder() / (std::string("quizzle_") + language + ".ts");
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before lrelease reads it.
        std::ofstream(source) << ts;
        const std::string command = std::string(QUIZZLE_LRELEASE) + " -silent " + source.string() + " -qm " +
                                    (Folder() / (std::string("quizzle_") + language + ".qm")).string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
};

TEST_F(NlsTest, EnglishIsTheSourceTextItself)
{
    static const char file[] = "~File";
    ASSERT_TRUE(WinNlsSetLanguage("en"));
    // Compares addresses, not characters: in English the caller gets back the very pointer passed
    // in.
    EXPECT_EQ(WinNlsText("Menu", file), file);
}

TEST_F(NlsTest, TranslationComesFromTheCatalogueOfItsContext)
{
    ASSERT_TRUE(WinNlsSetLanguage("de"));
    EXPECT_STREQ(WinNlsQueryLanguage(), "de");
    PCSZ first = WinNlsText("Menu", "~File");
    EXPECT_STREQ(first, "~Datei");
    EXPECT_EQ(WinNlsText("Menu", "~File"), first) << "a repeated lookup gives the same pointer";
    EXPECT_STREQ(WinNlsText("Strings", "~File"), "~File") << "another context has no translation";
    // The German text must outlive the change of language, since callers may still hold the
    // pointer.
    ASSERT_TRUE(WinNlsSetLanguage("en"));
    EXPECT_STREQ(first, "~Datei") << "a text looked up earlier stays valid";
}

// Here, shown is the text the lookup must return: the translation if it was accepted, otherwise
// the source again.
struct RefusedCase {
    const char* name;
    const char* source;
    const char* shown;
};

// Each translation is used only where its conversions are its source's.
const RefusedCase RefusedCases[] = {
    {"ReorderedIsUsed", "%s already exists in %s. Do you want to replace it?", "In %2$s gibt es %1$s schon. Ersetzen?"},
    {"DroppedConversion", "Cannot open %s: %s.", "Cannot open %s: %s."},
    {"AddedConversion", "Save changes to %s?", "Save changes to %s?"},
    {"WritesThroughN", "Error reading file.", "Error reading file."},
    {"ChangedType", "the system reported error %lu", "the system reported error %lu"},
};

// NlsTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class NlsRefusedTest : public NlsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(NlsRefusedTest, TranslationWithOtherConversionsGivesEnglish)
{
    ASSERT_TRUE(WinNlsSetLanguage("de"));
    EXPECT_STREQ(WinNlsText("Messages", GetParam().source), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, NlsRefusedTest, ::testing::ValuesIn(RefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnusableCase {
    const char* name;
    const char* language;
};

// For "fr" there are only files whose names have something before or after the catalogue's name.
// "es" is plain text, "it" is the first half of the German file, and "xx" has no file at all.
const UnusableCase UnusableCases[] = {
    {"Missing", "fr"},
    {"NoCatalogue", "es"},
    {"CutShort", "it"},
    {"NoSuchLanguage", "xx"},
};

class NlsUnusableTest : public NlsTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(NlsUnusableTest, FallsBackToEnglishQuietly)
{
    // Starting from German shows that a failed switch really goes back to English and does not
    // just leave the earlier language in place.
    ASSERT_TRUE(WinNlsSetLanguage("de"));
    // Drops what was recorded earlier, so that the check at the end sees only events from the
    // failed switch and the lookup after it.
    pmtest::Events().clear();
    static const char file[] = "~File";
    EXPECT_FALSE(WinNlsSetLanguage(GetParam().language));
    EXPECT_STREQ(WinNlsQueryLanguage(), "en");
    EXPECT_EQ(WinNlsText("Menu", file), file);
    EXPECT_TRUE(pmtest::Events().empty()) << "no message box";
}

INSTANTIATE_TEST_SUITE_P(Cases, NlsUnusableTest, ::testing::ValuesIn(UnusableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NlsTest, OnlyReadableCataloguesAreInstalled)
{
    PCSZ languages[8] = {};
    // Only two are counted although the folder also holds files for "es" and "it", a directory for
    // "pt" and several misnamed copies. English comes first.
    ASSERT_EQ(WinNlsQueryLanguages(languages, 8), 2u);
    EXPECT_STREQ(languages[0], "en");
    EXPECT_STREQ(languages[1], "de");
}

TEST_F(NlsTest, LanguageNamesItselfBySystemName)
{
    // Territory and encoding are dropped from a system locale name, so "de_DE.UTF-8" selects the
    // catalogue for "de".
    ASSERT_TRUE(WinNlsSetLanguage("de_DE.UTF-8"));
    EXPECT_STREQ(WinNlsQueryLanguage(), "de");
}

struct PluralCase {
    const char* name;
    const char* language;
    LONG n;
    const char* text;
};

// Zero takes the plural in English, and -1 takes the singular in German. The number is written
// with its sign: -1 gives "-1 Frage".
const PluralCase PluralCases[] = {
    {"EnglishOne", "en", 1, "1 question"},
    {"EnglishTwo", "en", 2, "2 questions"},
    {"EnglishNone", "en", 0, "0 questions"},
    {"GermanOne", "de", 1, "1 Frage"},
    {"GermanMany", "de", 12, "12 Fragen"},
    {"GermanMinusOne", "de", -1, "-1 Frage"},
};

class NlsPluralTest : public NlsTest, public ::testing::WithParamInterface<PluralCase> {};

TEST_P(NlsPluralTest, FormFollowsTheCount)
{
    ASSERT_TRUE(WinNlsSetLanguage(GetParam().language));
    EXPECT_STREQ(WinNlsPlural("Progress", "%n questions", nullptr, GetParam().n), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, NlsPluralTest, ::testing::ValuesIn(PluralCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Not a fixture test, so it sets and resets the folder itself. With no catalogue there, each "%n"
// in the source is replaced by the count, not just the first.
TEST(NlsPlural, WithoutCatalogueTheCountIsWrittenIntoTheSource)
{
    pmtest::UseTranslationFolder("/nonexistent");
    EXPECT_STREQ(WinNlsPlural("Progress", "%n of %n", nullptr, 7), "7 of 7");
    pmtest::UseTranslationFolder(nullptr);
}

struct NameCase {
    const char* language;
    const char* name;
};

// A catalogue names its language; the toolkit names the others.
const NameCase NameCases[] = {
    {"en", "English"}, {"de", "Deutsch (Test)"}, {"fr", "Français"}, {"nl", "Nederlands"},
};

// Names are asked for without switching languages. "de" answers with its catalogue's translation
// of "English", while "fr" has no usable catalogue here and still gets a name.
TEST_F(NlsTest, EachLanguageInItsOwnWords)
{
    for (const NameCase& c : NameCases)
        EXPECT_STREQ(WinNlsLanguageName(c.language), c.name) << c.language;
}

TEST_F(NlsTest, NumbersAreWrittenAsTheLanguageWritesThem)
{
    COUNTRYINFO info = {};
    ULONG actual = 0;
    ASSERT_TRUE(WinNlsSetLanguage("de"));
    DosQueryCtryInfo(sizeof info, &info, &actual);
    EXPECT_EQ(actual, sizeof info);
    EXPECT_STREQ(info.szDecimal, ",");
    EXPECT_STREQ(info.szThousandsSeparator, ".");
    ASSERT_TRUE(WinNlsSetLanguage("en"));
    // The same structure is filled a second time, so the German separators must be overwritten.
    DosQueryCtryInfo(sizeof info, &info, &actual);
    EXPECT_STREQ(info.szDecimal, ".");
    EXPECT_STREQ(info.szThousandsSeparator, ",");
}

TEST_F(NlsTest, ToolkitButtonsFollowTheLanguage)
{
    // The button texts come from Qt's own catalogue, which may not be installed, so the test is
    // skipped without it.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "qtbase_de.qm is not installed (Debian qt6-translations-l10n)";
    const HAB hab = WinInitialize(0);
    ASSERT_NE(hab, 0u);
    ASSERT_TRUE(WinNlsSetLanguage("de"));
    QMessageBox german;
    // The label is copied while German is in force, so the later switch to English cannot change
    // what is compared at the end.
    const QString cancel = german.addButton(QMessageBox::Cancel)->text();
    ASSERT_TRUE(WinNlsSetLanguage("en"));
    QMessageBox english;
    EXPECT_EQ(english.addButton(QMessageBox::Cancel)->text(), "Cancel");
    EXPECT_EQ(cancel, "Abbrechen");
    WinTerminate(hab);
}

}  // namespace
