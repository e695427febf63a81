/*
 * Checks that the notebook's tabs, and the names a screen reader gets for them, follow the
 * language set before the notebook is opened. A small catalogue is installed for each test, the
 * language is switched, and the names are then read back through the accessible interface.
 */
#include <QAccessible>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TestCatalogue.h"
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

// The names of the tabs in order, with the book's own name added as the last element. Without a
// book the list is empty, which the size check in the test catches before any index is used.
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
        catalogue.Install("de", GermanCatalogue);
    }

    // A member, so the catalogue lives as long as the test that uses it.
    TestCatalogue catalogue;
};

// The tabs are measured and named in the language in use; a text the
// catalogue lacks stays English.
TEST_F(NotebookLanguageTest, TabsAndTheirScreenReaderNamesFollowTheLanguage)
{
    // The language comes before the opening, since the tabs get their texts and widths as the
    // notebook is filled.
    ASSERT_TRUE(WinNlsSetLanguage("de"));
    OpenNotebook();
    // Dialog 1600 belongs to the Integer section, so that section's minor tabs are in the list as
    // well.
    TurnTo(IndexOfDialog(1600));
    const std::vector<std::string> names = TabNames();
    // With 12 major tabs, the minor ones start at index 12: 12 is addition, 13 subtraction and 14
    // multiplication. The size has to be above 14 for the last of these to exist.
    ASSERT_GT(names.size(), 14u);
    EXPECT_EQ(names[0], "Fläche");
    EXPECT_EQ(names[1], "Date/Time");
    // The mark in "Ganze ~Zahlen" sets the mnemonic and is not part of the spoken name.
    EXPECT_EQ(names[6], "Ganze Zahlen");
    EXPECT_EQ(names[13], "Subtraktion");
    EXPECT_EQ(names[14], "Multiplication");
    EXPECT_EQ(names.back(), "Themen");
}

}  // namespace
