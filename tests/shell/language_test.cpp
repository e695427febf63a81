/*
 * Checks which language the menus, the title and the answer button appear in, and when the choice
 * is stored in the user's profile. A test prepares a source of the choice, such as the command
 * line, the LANGUAGE variable or the stored Options/Language value, before it calls Start; a
 * choice from the menu is sent to the running program instead. The free functions read the program
 * through window messages, and ExpectGerman joins them into one check. The fixture installs the
 * German catalogue before a test can call Start.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestCatalogue.h"
#include "ShellFixture.h"
#include "resources/ids.h"
#include "shell/internal.h"

namespace {

// A German catalogue of a few of the program's texts, made for the test.
const char GermanCatalogue[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context><name>Language</name>
  <message><source>English</source><translation>Deutsch</translation></message>
</context>
<context><name>Menu</name>
  <message><source>~File</source><translation>~Datei</translation></message>
  <message><source>La~nguage</source><translation>~Sprache</translation></message>
</context>
<context><name>Main window</name>
  <message><source>~Answer</source><translation>~Antwort</translation></message>
</context>
<context><name>Strings</name>
  <message><source>New Student</source><translation>Neues Kind</translation></message>
</context>
</TS>
)";

HWND Menu() { return WinWindowFromID(MainFrame, FID_MENU); }

std::string MenuText(USHORT id)
{
    // Starts empty, so an id without a menu item reads as "" when the query writes nothing.
    CHAR text[64] = "";
    WinSendMsg(Menu(), MM_QUERYITEMTEXT, MPFROM2SHORT(id, sizeof(text)), MPFROMP(text));
    return text;
}

bool Checked(USHORT id)
{
    // TRUE extends the search to submenus, where the language entries sit; the mask leaves just
    // the check mark in the answer.
    return SHORT1FROMMR(WinSendMsg(Menu(), MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE), MPFROMLONG(MIA_CHECKED))) != 0;
}

std::string WindowText(HWND hwnd)
{
    CHAR text[128] = "";
    WinQueryWindowText(hwnd, sizeof(text), text);
    return text;
}

void Send(USHORT command)
{
    // Sent rather than posted, so the command has been handled when Send returns and the caller
    // can look at the result at once.
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

class LanguageTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        catalogue.Install("de", GermanCatalogue);
    }
    void TearDown() override
    {
        // The setting lives outside the fixture object, so it is cleared here lest the next test
        // start with it.
        SetCommandLineLanguage(nullptr);
    }

    static void ExpectGerman()
    {
        EXPECT_EQ(MenuText(MenuFile), "~Datei");
        EXPECT_EQ(MenuText(MenuLanguage), "~Sprache");
        EXPECT_EQ(WindowText(WinWindowFromID(MainClient, CmdAnswer)), "~Antwort");
        EXPECT_EQ(WindowText(MainFrame), "Quizzle - Neues Kind");
        // Both entries are looked at, so a check mark that was added without removing the old one
        // fails.
        EXPECT_TRUE(Checked(CmdLanguageFirst + 1));
        EXPECT_FALSE(Checked(CmdLanguageFirst));
    }

    std::string Kept() const
    {
        CHAR text[16] = "";
        // The default "" lets a test tell a language that was never stored from a stored "en".
        PrfQueryProfileString(HINI_USERPROFILE, "Options", "Language", "", text, sizeof(text));
        return text;
    }

    TestCatalogue catalogue;
};

TEST_F(LanguageTest, LanguageMenuNamesEachLanguageInItself)
{
    Start();
    EXPECT_EQ(MenuText(CmdLanguageFirst), "English");
    EXPECT_EQ(MenuText(CmdLanguageFirst + 1), "Deutsch");
    // The list ends after English and the one installed catalogue.
    EXPECT_EQ(MenuText(CmdLanguageFirst + 2), "");
    EXPECT_TRUE(Checked(CmdLanguageFirst));
}

TEST_F(LanguageTest, CommandLineLanguageIsTheRunsAndIsNotKept)
{
    SetCommandLineLanguage("de");
    Start();
    ExpectGerman();
    EXPECT_EQ(Kept(), "");
}

TEST_F(LanguageTest, UnknownCommandLineLanguageIsSaidAndEnglishShown)
{
    SetCommandLineLanguage("xx");
    ::testing::internal::CaptureStderr();
    // Capture has to begin before Start, which is when the complaint is written.
    Start();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no translation into 'xx' is installed"), std::string::npos) << said;
    EXPECT_EQ(MenuText(MenuFile), "~File");
    EXPECT_EQ(WindowText(MainFrame), "Quizzle - New Student");
    EXPECT_FALSE(HasEvent("msgbox")) << "no message box";
}

TEST_F(LanguageTest, DesktopLanguageComesFromTheEnvironment)
{
    // The process is the test's own, and the toolkit reads the desktop's
    // languages when the program starts it.
    setenv("LANGUAGE", "de", 1);
    Start();
    ExpectGerman();
}

TEST_F(LanguageTest, ChosenLanguageAppliesAtOnceAndIsKept)
{
    Start();
    Send(CmdLanguageFirst + 1);
    ExpectGerman();
    EXPECT_EQ(Kept(), "de");
    Send(CmdLanguageFirst);
    EXPECT_EQ(MenuText(MenuFile), "~File");
    EXPECT_EQ(WindowText(MainFrame), "Quizzle - New Student");
    EXPECT_TRUE(Checked(CmdLanguageFirst));
    // Going back to English stores "en" instead of removing the entry.
    EXPECT_EQ(Kept(), "en");
}

TEST_F(LanguageTest, KeptLanguageIsTheNextStartsOwn)
{
    PrfWriteProfileString(HINI_USERPROFILE, "Options", "Language", "de");
    Start();
    ExpectGerman();
}

TEST_F(LanguageTest, KeptLanguageNoLongerInstalledGivesTheDesktops)
{
    PrfWriteProfileString(HINI_USERPROFILE, "Options", "Language", "fr");
    // With "fr" not installed the desktop's language decides, so LANGUAGE is fixed to give a known
    // result.
    setenv("LANGUAGE", "en", 1);
    Start();
    EXPECT_EQ(MenuText(MenuFile), "~File");
    EXPECT_TRUE(Checked(CmdLanguageFirst));
}

}  // namespace
