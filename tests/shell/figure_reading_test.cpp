// A figure read to a child who cannot see it: every figure kind describes
// what it draws, and a naming question's description never says the name
// that is the answer.

#include <QAccessible>
#include <QRegularExpression>
#include <QWidget>
#include <string>

#include "platform/win/Window.h"
#include "questions/questions.h"
#include "support/ProgramFixture.h"

namespace {

// Gives the whole text that a screen reader can get from the window's widget, or an empty string
// when the widget has no accessible text. The handle must belong to an existing window.
QString ReadingOf(HWND hwnd)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(WindowFromHandle(hwnd)->widget.data());
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QString();
}

// item points into the program's own state, so the test picks the figure by writing through it;
// items is the count, which makes 0 to items - 1 the values tried. A null question means that the
// wording is not compared.
struct NamingKind {
    const char* name;
    SHORT kind;
    LONG items;
    LONG* item;
    const char* question;
};

const NamingKind NamingKinds[] = {
    {"TwoDimensionalShapes", 604, 13, &ShapesState.Shape, "What is the name of this shape?"},
    {"BasicLinesAndAngles", 602, 6, &BasicLinesState.Item, nullptr},
    {"AdvancedLinesAndAngles", 601, 7, &AnglesState.Item, nullptr},
    {"PartsOfCircle", 603, 8, &CircleState.Item, "What is the name of the highlighted part of the circle?"},
};

// ProgramTest already brings the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add a second base.
class NamingFigureTest : public ProgramTest, public ::testing::WithParamInterface<NamingKind> {};

TEST_P(NamingFigureTest, EveryItemIsDescribedWithoutItsName)
{
    const NamingKind& row = GetParam();
    DisableAllKinds();
    *FlagOf(row.kind) = 1;
    Command(1);
    Paint();
    for (LONG item = 0; item < row.items; item++) {
        SCOPED_TRACE("item " + std::to_string(item));
        *row.item = item;
        // The paint before the loop belongs to the question the program set up. From here on the
        // test sets the item itself and clears NewQuestion before each paint, so that kind 604
        // goes through items 0 to 12 in order.
        NewQuestion = 0;
        Paint();
        const QString reading = ReadingOf(MainClient);
        // The teacher's line is the name: "hexagon.", "center point.".
        const QString name = ReadingOf(TeacherClient).chopped(1);
        // Every string contains the empty string, so without this check a missing name would be
        // reported below as an answer given away.
        ASSERT_FALSE(name.isEmpty());
        // The first question mark parts the question from the description. In "What is the name of
        // this shape?" it is at index 30, so the left 31 characters are the question.
        const qsizetype questionEnd = reading.indexOf('?');
        ASSERT_GT(questionEnd, 0) << reading.toStdString();
        if (row.question) {
            EXPECT_EQ(reading.left(questionEnd + 1).toStdString(), row.question);
        }
        const QString description = reading.mid(questionEnd + 1).trimmed();
        EXPECT_GT(description.size(), 10) << "no description: " << reading.toStdString();
        // Case is ignored, so a name that opens a sentence with a capital is found too.
        EXPECT_FALSE(description.contains(name, Qt::CaseInsensitive))
            << "the description says the answer " << name.toStdString() << ": " << description.toStdString();
        EXPECT_FALSE(reading.contains("green")) << reading.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NamingFigureTest, ::testing::ValuesIn(NamingKinds),
                         [](const ::testing::TestParamInfo<NamingKind>& info) { return std::string(info.param.name); });

struct MeasuredKind {
    const char* name;
    SHORT kind;
    const char* description;  // a pattern of the description that says which number is which
};

// "[a-z]*metres" accepts "metres" as well as "centimetres". The circle rows accept a line across
// or from the centre and leave the rest of the sentence open, as does the triangle's perimeter
// after its third number.
const MeasuredKind MeasuredKinds[] = {
    {"AreaRectangle", 203, "A rectangle [0-9]+ [a-z]*metres long and [0-9]+ [a-z]*metres wide\\."},
    {"AreaSquare", 204, "A square with sides of [0-9]+ [a-z]*metres\\."},
    {"AreaTriangle", 205, "A triangle, the base [0-9]+ [a-z]*metres, the height [0-9]+ [a-z]*metres\\."},
    {"AreaParallelogram", 202, "A parallelogram, the base [0-9]+ [a-z]*metres, the height [0-9]+ [a-z]*metres\\."},
    {"AreaCircle", 201, "A circle with a line (across it through|from) its centre"},
    {"PerimeterRectangle", 1103, "A rectangle [0-9]+ [a-z]*metres long and [0-9]+ [a-z]*metres wide\\."},
    {"PerimeterSquare", 1104, "A square with sides of [0-9]+ [a-z]*metres\\."},
    {"PerimeterTriangle", 1105, "A triangle, the base [0-9]+ [a-z]*metres, a side [0-9]+ [a-z]*metres, a side [0-9]+ "},
    {"PerimeterParallelogram", 1102, "A parallelogram, the base [0-9]+ [a-z]*metres, a side [0-9]+ [a-z]*metres\\."},
    {"PerimeterCircle", 1101, "A circle with a line (across it through|from) its centre"},
};

class MeasuredFigureTest : public ProgramTest, public ::testing::WithParamInterface<MeasuredKind> {};

TEST_P(MeasuredFigureTest, SaysTheShapeAndWhichNumberIsWhichWithItsUnitInWords)
{
    const MeasuredKind& row = GetParam();
    DisableAllKinds();
    *FlagOf(row.kind) = 1;
    // One question shows one set of numbers and units, so several are tried for each kind.
    for (int question = 0; question < 3; question++) {
        Command(1);
        Paint();
        // In the unit check below, "98hm" is a failure, while "98 hectometres" passes because a
        // space follows the digit. The word boundary keeps the m of "98metres" from counting as a
        // unit.
        const std::string reading = ReadingOf(MainClient).toStdString();
        EXPECT_TRUE(QRegularExpression(row.description).match(QString::fromStdString(reading)).hasMatch())
            << reading;
        // The labels ("98hm") are in the description, and no unit is read
        // as its letters.
        EXPECT_FALSE(QRegularExpression("[0-9](km|hm|dam|m|dm|cm|mm)\\b").match(QString::fromStdString(reading)).hasMatch())
            << reading;
        EXPECT_EQ(reading.find("Answer:"), std::string::npos) << reading;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MeasuredFigureTest, ::testing::ValuesIn(MeasuredKinds),
                         [](const ::testing::TestParamInfo<MeasuredKind>& info) { return std::string(info.param.name); });

}  // namespace
