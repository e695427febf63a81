#include <QAccessible>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "NotebookFixture.h"
#include "platform/win/Window.h"

namespace {

// A German catalogue of a few of the notebook's texts, made for the test.
const char GermanCatalogue[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context><name>Notebook</name>
  <message><source>~Area</source><translation>~Fläche</translation></message>
  <message><source>~Integer</source><translation>Ganze ~Zahlen</translation></message>
  <message><source>Subtraction</source><translation>Subtraktion</translation></message>
  <message><source>Topics</source><translation>Themen</translation></message>
</context>
</TS>
)";

std::vector<std::string> TabNames()
{
    const Window* w = WindowFromHandle(NotebookTest::Book());
    QAccessibleInterface* book = w ? QAccessible::queryAccessibleInterface(w->widget.data()) : nullptr;
    std::vector<std::string> names;
    if (book == nullptr)
        return names;
    for (int i = 0; i < book->childCount(); i++)
        if (QAccessibleInterface* child = book->child(i); child && child->role() == QAccessible::PageTab)
            names.push_back(child->text(QAccessible::Name).toStdString());
    names.push_back(book->text(QAccessible::Name).toStdString());
    return names;
}

class NotebookLanguageTest : public NotebookTest {
public:
    void SetUp() override
    {
        NotebookTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "quizzle-notebook-language-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::ofstream(folder / "quizzle_de.ts") << GermanCatalogue;
        const std::string command = std::string(QUIZZLE_LRELEASE) + " -silent " + (folder / "quizzle_de.ts").string() +
                                    " -qm " + (folder / "quizzle_de.qm").string();
        ASSERT_EQ(std::system(command.c_str()), 0);
        pmtest::UseTranslationFolder(folder.c_str());
    }
    void TearDown() override
    {
        pmtest::UseTranslationFolder(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        NotebookTest::TearDown();
    }

    std::filesystem::path folder;
};

// The tabs are measured and named in the language in use; a text the
// catalogue lacks stays English.
TEST_F(NotebookLanguageTest, TabsAndTheirScreenReaderNamesFollowTheLanguage)
{
    ASSERT_TRUE(WinNlsSetLanguage("de"));
    OpenNotebook();
    TurnTo(IndexOfDialog(1600));
    const std::vector<std::string> names = TabNames();
    ASSERT_GT(names.size(), 14u);
    EXPECT_EQ(names[0], "Fläche");
    EXPECT_EQ(names[1], "Date/Time");
    EXPECT_EQ(names[6], "Ganze Zahlen");
    EXPECT_EQ(names[13], "Subtraktion");
    EXPECT_EQ(names[14], "Multiplication");
    EXPECT_EQ(names.back(), "Themen");
}

}  // namespace
