/*
 * Checks that text still fits when the desktop's font grows or a translation is longer. Each
 * TextSize row sets the language and the application font in SetUp, then a test opens a dialog,
 * the notebook or the main window and measures its controls with Clipped and Occupied, which
 * ExpectLaidOut applies to a whole window. Text the program draws itself has no control to
 * measure, so it is read from a journal and compared with 13 pixels times Scale(). Modal dialogs
 * are measured inside onModal, while they are open.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <cmath>
#include <sstream>

#include "platform/notebook/NotebookWidget.h"
#include "platform/text/Text.h"
#include "platform/win/Window.h"
#include "support/ProgramFixture.h"

namespace {

// The desktop's font size, in points; 9 is the size the layout was made for.
// The translations' longer words must fit the same controls.
struct TextSize {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    double points;
    const char* language;
};

const TextSize TextSizes[] = {
    {"AtTheLayoutSize", 9, "en"},
    {"OneAndAHalfTimes", 13.5, "en"},
    {"Twice", 18, "en"},
    {"GermanAtTheLayoutSize", 9, "de"},
    {"FrenchAtTheLayoutSize", 9, "fr"},
    {"SpanishAtTheLayoutSize", 9, "es"},
    {"GermanOneAndAHalfTimes", 13.5, "de"},
};

// Gives a failure message such as QPushButton "Cancel" 60x22. The caller passes the text because
// QWidget has no text common to all controls.
std::string Describe(const QWidget* widget, const QString& text)
{
    std::ostringstream out;
    out << widget->metaObject()->className() << " \"" << text.toStdString() << "\" " << widget->width() << "x"
        << widget->height();
    return out.str();
}

// What of a control's text its control cuts off, or "" when all of it shows.
std::string Clipped(const QWidget* widget)
{
    // Measured with the control's own font, which can differ from the application's.
    const QFontMetrics metrics(widget->font());
    const QStyle* style = widget->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
    QString text;
    int room = widget->width();
    // Width taken up beside the text; only the check box has any.
    int needed = 0;
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        // The ampersand marks the shortcut letter and takes no room on the screen.
        text = QString(button->text()).remove('&');
        // The frame takes its width on both sides: a button 60 wide with a frame of 2 leaves 56
        // for the text.
        room -= 2 * frame;
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        text = QString(box->text()).remove('&');
        // With an indicator of 13 and a gap of 6, a text of 70 needs 89 pixels in all.
        needed = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
                 style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget);
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
        // A wrapped label may be wider than its box as one line, so the height its lines need at
        // this width decides instead.
        if (label->wordWrap() && !text.isEmpty())
            return label->heightForWidth(label->width()) <= label->height() ? "" : Describe(widget, text);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        text = QString(group->title()).remove('&');
    } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
        // The widest value of its range and the arrows beside it.
        if (spin->sizeHint().width() > spin->width() || metrics.height() > spin->height())
            return Describe(widget, "its values");
        return "";
    }
    // A control of a type not handled above also arrives here without text and counts as showing
    // everything.
    if (text.isEmpty())
        return "";
    // An exact fit passes: 89 needed in a room of 89 is not cut, 89 in 88 is.
    if (needed + metrics.horizontalAdvance(text) > room || metrics.height() > widget->height())
        return Describe(widget, text);
    return "";
}

// Where a control shows something: a label's text takes only part of its
// box (an exponent's label may reach into its base's box, not its letter).
QRect Occupied(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    // Other controls, empty labels and wrapped labels count with their whole box.
    if (!label || label->text().isEmpty() || label->wordWrap())
        return widget->geometry();
    const QFontMetrics metrics(label->font());
    const QSize text(metrics.horizontalAdvance(label->text()), metrics.height());
    // Places the text's size inside the box as the label aligns it: a text 30 wide, right aligned
    // in a box of 100, occupies the last 30 pixels. The result stays in the parent's coordinates,
    // so siblings can be compared directly.
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->geometry());
}

// Every control of the dialog shows all of its text, lies inside the
// dialog, and covers no other (a group box frames the controls inside it).
void ExpectLaidOut(HWND dialog, const std::string& where)
{
    const Window* w = WindowFromHandle(dialog);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(w && w->widget) << where;
    std::vector<const QWidget*> controls;
    for (HWND child : w->children) {
        const Window* c = WindowFromHandle(child);
        // isVisibleTo asks whether the control would show if the dialog did, so hidden controls
        // are skipped whether or not the dialog itself is on the screen.
        if (!c || !c->widget || !c->widget->isVisibleTo(w->widget))
            continue;
        SCOPED_TRACE(where);
        EXPECT_EQ(Clipped(c->widget), "");
        // A child's geometry is relative to its parent, as is rect(), which starts at 0,0.
        EXPECT_TRUE(w->widget->rect().contains(c->widget->geometry()))
            << Describe(c->widget, FromProgramText(c->text.c_str())) << " leaves the dialog";
        if (!qobject_cast<const QGroupBox*>(c->widget.data()))
            controls.push_back(c->widget);
    }
    // Starting at i + 1 compares each pair once and no control with itself: four controls make six
    // pairs.
    for (size_t i = 0; i < controls.size(); i++)
        for (size_t j = i + 1; j < controls.size(); j++)
            EXPECT_FALSE(Occupied(controls[i]).intersects(Occupied(controls[j])))
                << where << ": " << Describe(controls[i], "") << " covers " << Describe(controls[j], "");
}

class TextSizeTest : public ProgramTest, public ::testing::WithParamInterface<TextSize> {
protected:
    void SetUp() override
    {
        // The language and font are set after the base class has done its part, so whatever exists
        // by then has to follow the change too.
        ProgramTest::SetUp();
        ASSERT_TRUE(WinNlsSetLanguage(GetParam().language));
        QFont font = QApplication::font();
        font.setPointSizeF(GetParam().points);
        QApplication::setFont(font);
    }
    void TearDown() override
    {
        // The language outlives the test, so it goes back to English for the tests that follow in
        // the same process.
        WinNlsSetLanguage("en");
        ProgramTest::TearDown();
    }

    // 1 at 9 points, 1.5 at 13.5 and 2 at 18.
    double Scale() const { return GetParam().points / 9; }
};

TEST_P(TextSizeTest, TheCalculatorsTextFitsItsControls)
{
    bool shown = false;
    onModal = [&](const pmtest::ModalRequest& request) -> ULONG {
        if (request.kind != pmtest::ModalRequest::Dialog || request.id != 3000)
            return DID_OK;
        shown = true;
        const Window* dialog = WindowFromHandle(request.hwnd);
        EXPECT_NEAR(dialog->widget->font().pointSizeF(), GetParam().points, 0.01);
        ExpectLaidOut(request.hwnd, "Fraction Calc");

        // The display draws its fraction in its own window at the larger size.
        const HWND display = WinWindowFromID(request.hwnd, 3007);
        RECTL room = {};
        WinQueryWindowRect(display, &room);
        // Emptied and attached just before the paint and detached right after it, so the journal
        // holds this one drawing of the display.
        journal.Clear();
        pmtest::AttachJournal(0, "display", &journal);
        WinInvalidateRect(display, nullptr, FALSE);
        // Sent, not posted, so the painting is finished when the call returns.
        WinSendMsg(display, WM_PAINT, MPVOID(), MPVOID());
        pmtest::AttachJournal(0, "display", nullptr);
        const std::vector<JournalEntry> texts = Select(journal, "display", "text");
        EXPECT_FALSE(texts.empty());
        for (const JournalEntry& text : texts) {
            // At 13.5 points 13 * 1.5 = 19.5, which rounds to 20; the tolerance allows half a
            // pixel around that.
            EXPECT_NEAR(text.fontSize, std::round(13 * Scale()), 0.5) << text.text;
            EXPECT_GE(text.points[0].x, 0) << text.text;
            EXPECT_LE(text.points[1].x, room.xRight) << text.text;
        }
        return DID_CANCEL;
    };
    Command(CmdFractionCalc);
    // The checks sit in the handler, so a dialog that never opened would otherwise pass unnoticed.
    EXPECT_TRUE(shown);
}

// The worksheet and progress dialogs hold the longest labels of the
// translations ("Startwert (leer: Zufall)").
TEST_P(TextSizeTest, TheWorksheetAndProgressDialogsShowAllOfTheirText)
{
    for (const auto& [command, dialogId, name] : {std::tuple{CmdWorksheet, DlgWorksheet, "Worksheet"},
                                                  std::tuple{CmdProgress, DlgProgress, "Progress"}}) {
        bool shown = false;
        // The names come from a structured binding, which a C++17 lambda cannot capture directly,
        // so they are copied under the same names.
        onModal = [&, dialogId = dialogId, name = name](const pmtest::ModalRequest& request) -> ULONG {
            if (request.kind != pmtest::ModalRequest::Dialog || request.id != dialogId)
                return DID_CANCEL;
            shown = true;
            ExpectLaidOut(request.hwnd, name);
            return DID_CANCEL;
        };
        Command(command);
        EXPECT_TRUE(shown) << name;
    }
}

TEST_P(TextSizeTest, EveryNotebookPageAndTabShowsAllOfItsText)
{
    Command(CmdProfile);
    // The notebook is not answered through onModal: it stays open after the command, so it can be
    // measured from here.
    Pump();
    ASSERT_NE(ProfileNotebook, NULLHANDLE);
    CHAR cancel[64] = "";
    WinQueryWindowText(WinWindowFromID(ProfileNotebook, 2), sizeof cancel, cancel);
    // A notebook still in English would fit easily and make the German, French and Spanish rows
    // prove nothing.
    EXPECT_STREQ(cancel, WinNlsText("Student Profile", "Cancel")) << "the notebook is not in the language in use";
    ExpectLaidOut(ProfileNotebook, "Student Profile");
    const HWND book = WinWindowFromID(ProfileNotebook, 1401);
    auto* notebook = qobject_cast<NotebookWidget*>(WindowFromHandle(book)->widget.data());
    ASSERT_NE(notebook, nullptr);
    EXPECT_NEAR(WindowFromHandle(ProfileNotebook)->widget->font().pointSizeF(), GetParam().points, 0.01);
    EXPECT_EQ(notebook->font().pixelSize(), std::lround(13 * Scale()));
    const QFontMetrics tabMetrics(notebook->font());

    ULONG page = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPFROMLONG(0), MPFROM2SHORT(BKA_FIRST, 0)));
    // A page id of 0 ends the walk; the limit of 64 stops it if the pages never come to an end.
    for (int count = 0; page != 0 && count < 64; count++) {
        // Each page is turned to before it is measured, so its window and the tabs are checked as
        // they are with that page on top.
        WinSendMsg(book, BKM_TURNTOPAGE, MPFROMLONG(page), MPVOID());
        Pump();
        const BookPage* shown = notebook->Model().Find(page);
        ASSERT_NE(shown, nullptr);
        const std::string where = "page " + FromProgramText(shown->statusText.c_str()).toStdString();
        // A page without a window has no controls to check, but its tabs are still measured.
        if (const HWND window = HWNDFROMMP(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(page), MPVOID())))
            ExpectLaidOut(window, where);
        const NotebookLayout layout = notebook->Layout(notebook->size());
        for (const auto* tabs : {&layout.majorTabs, &layout.minorTabs})
            for (const NotebookTab& tab : *tabs) {
                const BookPage& holder = notebook->Model().Pages()[size_t(tab.index)];
                // The tilde marks the shortcut letter here, as the ampersand does in Qt's own
                // texts.
                const QString text = FromProgramText(holder.tabText.c_str()).remove('~');
                // Keeps 4 pixels of the tab free: a tab 60 wide may hold a text of up to 56.
                EXPECT_LE(tabMetrics.horizontalAdvance(text), tab.rect.width() - 4) << where << ": tab " << text.toStdString();
                EXPECT_LE(tabMetrics.height(), tab.rect.height()) << where << ": tab " << text.toStdString();
            }
        page = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPFROMLONG(page), MPFROM2SHORT(BKA_NEXT, 0)));
    }
}

TEST_P(TextSizeTest, TheTeacherWindowsTextGrowsAndStaysInside)
{
    for (SHORT kind : {701, 501, 604}) {
        SCOPED_TRACE(::testing::Message() << "kind " << kind);
        // The same seed gives every text size the same random sequence, so the rows differ only in
        // font and language.
        QuizzleSeed(7);
        Ask(kind, false);
        RECTL room = {};
        WinQueryWindowRect(TeacherClient, &room);
        const std::vector<JournalEntry> texts = Teacher("text");
        ASSERT_FALSE(texts.empty());
        for (const JournalEntry& text : texts) {
            EXPECT_NEAR(text.fontSize, std::round(13 * Scale()), 0.5) << text.text;
            EXPECT_GE(text.points[0].x, room.xLeft) << text.text;
            EXPECT_LE(text.points[1].x, room.xRight) << text.text;
            EXPECT_GE(text.points[0].y, room.yBottom) << text.text;
            EXPECT_LE(text.points[0].y, room.yTop) << text.text;
        }
        // The question area keeps the size its drawings were laid out for.
        for (const JournalEntry& text : Main("text")) {
            // Only texts in this font are held to 13 pixels, whatever the desktop's size; others
            // in the journal are left out.
            if (text.font == "DejaVu Sans") {
                EXPECT_NEAR(text.fontSize, 13, 0.5) << text.text;
            }
        }
    }
}

// The two buttons along the top and the answer line hold their words in the
// desktop's text size; at the layout size they keep the height they had.
TEST_P(TextSizeTest, TheMainWindowsButtonsAndAnswerLineShowAllOfTheirText)
{
    Command(CmdAnswerBox);
    // The same controls are checked in a roomy and in a narrow client area.
    for (const auto& [width, height] : {std::pair{800L, 600L}, std::pair{400L, 300L}}) {
        SizeClient(width, height);
        std::vector<HWND> controls = {WinWindowFromID(MainClient, CmdNextQuestion),
                                      WinWindowFromID(MainClient, CmdAnswer)};
        for (HWND child : WindowFromHandle(AnswerLine)->children)
            controls.push_back(child);
        for (HWND control : controls) {
            const Window* w = WindowFromHandle(control);
            ASSERT_TRUE(w && w->widget);
            // Controls hidden at this size cut nothing off.
            if (!w->widget->isVisibleTo(WindowFromHandle(MainClient)->widget))
                continue;
            // The score's short form is the shortest it has: a narrow window
            // at a large text size cuts it (the screen reader hears it whole).
            if (w->id != IdAnswerScore || width >= 800) {
                EXPECT_EQ(Clipped(w->widget), "") << width << "x" << height;
            }
            if (GetParam().points == 9) {
                EXPECT_EQ(w->widget->height(), 22) << Describe(w->widget, "");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, TextSizeTest, ::testing::ValuesIn(TextSizes),
                         [](const ::testing::TestParamInfo<TextSize>& info) { return std::string(info.param.name); });

}  // namespace
