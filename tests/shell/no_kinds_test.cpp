#include <QAccessible>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/win/Window.h"
#include "support/ProgramFixture.h"

// With no kind switched on, "Next Question" says so where the question would
// stand, to the eye and to a screen reader, and the worksheet command says
// the same; at start the question area stays empty.

namespace {

const char NoKinds[] = "No kinds of question are switched on. Choose some under Profile.";

// The words a screen reader reads of the question area.
std::string WordsOf(HWND hwnd)
{
    const Window* w = WindowFromHandle(hwnd);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w ? w->widget.data() : nullptr);
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()).toStdString() : "<no text>";
}

class NoKindsTest : public ProgramTest {};

TEST_F(NoKindsTest, NextQuestionSaysSoInTheQuestionArea)
{
    DisableAllKinds();
    Paint();
    EXPECT_TRUE(Main("text").empty()) << "nothing was asked yet";
    Command(1);
    Paint();
    EXPECT_EQ(TextsOf(Main("text", "CLR_BLACK")),
              (std::vector<std::string>{"No kinds of question are switched on.", "Choose some under Profile."}));
    EXPECT_EQ(Main("text").size(), 2u);
    EXPECT_EQ(WordsOf(MainClient), NoKinds);
    EXPECT_TRUE(Teacher("text").empty());

    // Once a kind is on, the next question is drawn as ever.
    *FlagOf(703) = 1;
    Command(1);
    Paint();
    const std::vector<std::string> question = TextsOf(Main("text"));
    EXPECT_FALSE(question.empty());
    EXPECT_EQ(std::find(question.begin(), question.end(), NoKinds), question.end());
}

TEST_F(NoKindsTest, TheWorksheetCommandSaysTheSameAndAsksNothingElse)
{
    DisableAllKinds();
    Command(4200);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{NoKinds});
    for (const pmtest::ModalRequest* dialog : RequestsOf(pmtest::ModalRequest::Dialog))
        EXPECT_NE(dialog->id, 4200u) << "the worksheet dialog was opened";
    EXPECT_TRUE(RequestsOf(pmtest::ModalRequest::FileDialog).empty());
}

}  // namespace
