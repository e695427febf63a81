/*
 * Creates Presentation Manager controls through window calls, drives them by message, and compares
 * both the answers and the state of the Qt widget that WidgetOf gives for the handle. The fixture
 * makes a new owner window for each test; controls are its children and send their notifications
 * to it, where they can be read from the log. Where an exact count or the last entry matters, the
 * log is cleared just before the step under test. Tables of cases feed the parameterized suites,
 * while the single tests lead one control through several steps, so a later check there often
 * depends on the state an earlier one left.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "platform/gpi/Colors.h"
#include "platform/win/core_fixture.h"

namespace {

class CoreControlsTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        owner = CreateClient(HWND_DESKTOP, 0, 0, 300, 200);
        ASSERT_NE(owner, 0u);
    }

    // The test's window is given both as parent and as owner, so the control lies inside it and
    // its notifications arrive there. The cast drops const only because the call takes a plain
    // pointer; a null pres creates the control without presentation parameters.
    HWND Create(PCSZ cls, ULONG style, PCSZ text = "", ULONG id = 5, const PRESPARAMS* pres = nullptr)
    {
        return WinCreateWindow(owner, cls, text, WS_VISIBLE | style, 10, 10, 80, 24, owner, HWND_TOP, id, nullptr,
                               const_cast<PRESPARAMS*>(pres));
    }

    // Reads the value as a number: the length 0 in mp2 asks for a LONG, where a buffer length asks
    // for text. The message's own result, which tells whether the field held a valid number, goes
    // to ok if the caller passes one.
    LONG Value(HWND spin, USHORT how = SPBQ_UPDATEIFVALID, BOOL* ok = nullptr)
    {
        // None of the tests expects this number, so a query that stores nothing shows up as a
        // mismatch.
        LONG value = 12345;
        const BOOL result = LONGFROMMR(WinSendMsg(spin, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, how)));
        if (ok)
            *ok = result;
        return value;
    }

    HWND owner = 0;
};

// One row gives the limits, the value asked for in set, and the value that must be read back. A
// set value outside the limits ends at the nearer one: 5000 within 1 to 999 is read as 999.
struct SpinCase {
    const char* name;
    LONG lower, upper, set, expected;
};

const SpinCase SpinCases[] = {
    {"Inside", 1, 99, 42, 42},
    {"AtTheLowerLimit", 1, 99, 1, 1},
    {"BelowStopsAtTheLowerLimit", 0, 999, -1, 0},
    {"AboveStopsAtTheUpperLimit", 1, 999, 5000, 999},
    {"NegativeRange", -10000, 10000, -9999, -9999},
    {"FullSignedRange", INT32_MIN, INT32_MAX, INT32_MIN, INT32_MIN},
    {"LargeWithoutSeparators", INT32_MIN, INT32_MAX, 1234567, 1234567},
};

class CoreSpinButtonTest : public CoreControlsTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(CoreSpinButtonTest, ValueStaysWithinTheLimits)
{
    const SpinCase& c = GetParam();
    const HWND spin = Create(WC_SPINBUTTON, SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT);
    ASSERT_NE(spin, 0u);
    // The upper limit travels in mp1 and the lower in mp2, and both must be in place before the
    // value is set, since they decide what is kept of it. Negative numbers pass through the
    // unsigned parameters with their bits unchanged, so -10000 arrives as -10000.
    ASSERT_TRUE(LONGFROMMR(WinSendMsg(spin, SPBM_SETLIMITS, MPFROMLONG(static_cast<ULONG>(c.upper)),
                                      MPFROMLONG(static_cast<ULONG>(c.lower)))));
    WinSendMsg(spin, SPBM_SETCURRENTVALUE, MPFROMLONG(static_cast<ULONG>(c.set)), nullptr);
    // Starts as FALSE so that TRUE can only come from the query. A clamped value counts as valid
    // too: -1 within 0 to 999 reads as 0 with TRUE.
    BOOL ok = FALSE;
    EXPECT_EQ(Value(spin, SPBQ_UPDATEIFVALID, &ok), c.expected);
    EXPECT_TRUE(ok);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoreSpinButtonTest, ::testing::ValuesIn(SpinCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreControlsTest, SpinArrowsStopAtTheLimits)
{
    const HWND spin = Create(WC_SPINBUTTON, SPBS_MASTER | SPBS_NUMERICONLY | SPBS_FASTSPIN);
    WinSendMsg(spin, SPBM_SETLIMITS, MPFROMLONG(99), MPFROMLONG(1));
    WinSendMsg(spin, SPBM_SETCURRENTVALUE, MPFROMLONG(97), nullptr);
    // Five steps up from 97 would give 102, so the value stops at 99 instead of wrapping round to
    // the lower limit; 500 steps down from there stop at 1 in the same way.
    WinSendMsg(spin, SPBM_SPINUP, MPFROMLONG(5), nullptr);
    EXPECT_EQ(Value(spin), 99);
    WinSendMsg(spin, SPBM_SPINDOWN, MPFROMLONG(500), nullptr);
    EXPECT_EQ(Value(spin), 1);
    auto* box = qobject_cast<QSpinBox*>(WidgetOf(spin));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isAccelerated());
}

TEST_F(CoreControlsTest, TypedTextCountsWhenItIsAValidNumber)
{
    const HWND spin = Create(WC_SPINBUTTON, SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT);
    WinSendMsg(spin, SPBM_SETLIMITS, MPFROMLONG(999), MPFROMLONG(static_cast<ULONG>(-999)));
    auto* box = qobject_cast<QSpinBox*>(WidgetOf(spin));
    EXPECT_TRUE(box->alignment() & Qt::AlignRight);
    // The text goes straight into the line edit, as typing would leave it, so the query has to
    // notice a value that no message has set.
    box->findChild<QLineEdit*>()->setText("-17");
    EXPECT_EQ(Value(spin), -17);
    // A lone minus sign is only the beginning of a number. The query still delivers -17, and its
    // FALSE is what tells the caller that the value is older than the text.
    box->findChild<QLineEdit*>()->setText("-");
    BOOL ok = TRUE;
    EXPECT_EQ(Value(spin, SPBQ_UPDATEIFVALID, &ok), -17) << "the last valid value";
    EXPECT_FALSE(ok);
    char text[8];
    // With a buffer length in mp2 the same message writes text; eight bytes are ample for the
    // three characters and the terminating zero.
    WinSendMsg(spin, SPBM_QUERYVALUE, MPFROMP(text), MPFROM2SHORT(sizeof(text), SPBQ_DONOTUPDATE));
    EXPECT_STREQ(text, "-17");
    // The limits are widened first, because under the old upper limit of 999 the value 1234 would
    // be cut down and never have four digits.
    WinSendMsg(spin, SPBM_SETLIMITS, MPFROMLONG(99999), MPFROMLONG(0));
    WinSendMsg(spin, SPBM_SETCURRENTVALUE, MPFROMLONG(1234), nullptr);
    EXPECT_EQ(box->text(), QString("1234")) << "no group separators";
}

TEST_F(CoreControlsTest, AutomaticCheckBoxTogglesTellsItsOwnerAndKeepsItsState)
{
    const HWND check = Create(WC_BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP, "~Circles", 201);
    ASSERT_NE(check, 0u);
    auto* box = qobject_cast<QCheckBox*>(WidgetOf(check));
    ASSERT_NE(box, nullptr);
    // The tilde marks the mnemonic in window text, the ampersand does so in Qt.
    EXPECT_EQ(box->text(), QString("&Circles"));
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(check, BM_QUERYCHECK, nullptr, nullptr)), 0);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(check, BM_SETCHECK, MPFROMSHORT(1), nullptr)), 0) << "the state before";
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(check, BM_QUERYCHECK, nullptr, nullptr)), 1);
    // Leaves only what the click causes in the log, so that its last entry is the notification
    // examined below.
    Log().clear();
    box->click();
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(check, BM_QUERYCHECK, nullptr, nullptr)), 0);
    ASSERT_TRUE(Sequence({{WM_CONTROL, owner}}));
    // WM_CONTROL carries the control's id in the low half of mp1 and the notification code in the
    // high half.
    EXPECT_EQ(SHORT1FROMMP(Log().back().mp1), 201);
    EXPECT_EQ(SHORT2FROMMP(Log().back().mp1), BN_CLICKED);
    Log().clear();
    WinSendMsg(check, BM_SETCHECK, MPFROMSHORT(1), nullptr);
    EXPECT_TRUE(Sequence({}, {{WM_CONTROL, owner}})) << "setting is not clicking";
    WinSendMsg(check, WM_CONTROL, MPFROMSHORT(1), nullptr);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(check, BM_QUERYCHECK, nullptr, nullptr)), 1)
        << "a broadcast store request means nothing to a control";
}

// Without the automatic style a click still notifies the owner but leaves the state at 0, so the
// program has to set the check itself.
TEST_F(CoreControlsTest, PlainCheckBoxLeavesItsStateToTheProgram)
{
    const HWND check = Create(WC_BUTTON, BS_CHECKBOX, "Plain");
    qobject_cast<QCheckBox*>(WidgetOf(check))->click();
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(check, BM_QUERYCHECK, nullptr, nullptr)), 0);
    EXPECT_TRUE(Sequence({{WM_CONTROL, owner}}));
}

struct ButtonCase {
    const char* name;
    ULONG style;
    ULONG message;               // what the owner gets on a click
    Qt::FocusPolicy focus;
};

// A button without pointer focus can still be reached with Tab, hence TabFocus and not NoFocus.
const ButtonCase ButtonCases[] = {
    {"PushButton", BS_PUSHBUTTON, WM_COMMAND, Qt::StrongFocus},
    {"NoPointerFocus", BS_PUSHBUTTON | BS_NOPOINTERFOCUS, WM_COMMAND, Qt::TabFocus},
    {"HelpButton", BS_PUSHBUTTON | BS_HELP, WM_HELP, Qt::StrongFocus},
};

class CorePushButtonTest : public CoreControlsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(CorePushButtonTest, ClickGoesToTheOwner)
{
    const ButtonCase& c = GetParam();
    const HWND button = Create(WC_BUTTON, c.style, "Next Question", 26);
    ASSERT_NE(button, 0u);
    EXPECT_EQ(WidgetOf(button)->focusPolicy(), c.focus);
    Log().clear();
    qobject_cast<QPushButton*>(WidgetOf(button))->click();
    // Exactly one message may arrive, so a button that sent WM_CONTROL beside its command would
    // fail. WM_HELP carries the same id and source as WM_COMMAND, which lets the checks below
    // serve every row.
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].hwnd, owner);
    EXPECT_EQ(Log()[0].msg, c.message);
    EXPECT_EQ(SHORT1FROMMP(Log()[0].mp1), 26);
    EXPECT_EQ(SHORT1FROMMP(Log()[0].mp2), CMDSRC_PUSHBUTTON);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorePushButtonTest, ::testing::ValuesIn(ButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An ampersand that belongs to the text must be doubled, or Qt would take it for a mnemonic; only
// the one made from the tilde stays single.
TEST_F(CoreControlsTest, ButtonTextFollowsTheWindowText)
{
    const HWND button = Create(WC_BUTTON, BS_PUSHBUTTON, "Old");
    WinSetWindowText(button, "Save ~as & more");
    EXPECT_EQ(qobject_cast<QPushButton*>(WidgetOf(button))->text(), QString("Save &as && more"));
}

struct StaticCase {
    const char* name;
    ULONG style;
    Qt::Alignment alignment;
};

const StaticCase StaticCases[] = {
    {"LeftTop", SS_TEXT | DT_LEFT | DT_TOP, Qt::AlignLeft | Qt::AlignTop},
    {"Centred", SS_TEXT | DT_CENTER | DT_VCENTER, Qt::AlignHCenter | Qt::AlignVCenter},
    {"RightBottom", SS_TEXT | DT_RIGHT | DT_BOTTOM, Qt::AlignRight | Qt::AlignBottom},
};

class CoreStaticTextTest : public CoreControlsTest, public ::testing::WithParamInterface<StaticCase> {};

TEST_P(CoreStaticTextTest, TextIsPlacedAsItsFlagsSay)
{
    const HWND text = Create(WC_STATIC, GetParam().style, "Version 2.50");
    auto* label = qobject_cast<QLabel*>(WidgetOf(text));
    ASSERT_NE(label, nullptr);
    // The whole alignment is compared, so an additional Qt flag fails as much as a missing one.
    EXPECT_EQ(label->alignment(), GetParam().alignment);
    EXPECT_EQ(label->text(), QString("Version 2.50"));
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoreStaticTextTest, ::testing::ValuesIn(StaticCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreControlsTest, StaticsShowTheirKind)
{
    auto* group = qobject_cast<QGroupBox*>(WidgetOf(Create(WC_STATIC, SS_GROUPBOX, "A")));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QString("A"));
    // The expected strings name their characters by code point. Text outside ASCII has to survive
    // as UTF-8 both at creation and through WinSetWindowText.
    const HWND text = Create(WC_STATIC, SS_TEXT, "a ÷ b");
    EXPECT_EQ(qobject_cast<QLabel*>(WidgetOf(text))->text(), QString::fromUtf8("a \u00F7 b"));
    WinSetWindowText(text, "x √");
    EXPECT_EQ(qobject_cast<QLabel*>(WidgetOf(text))->text(), QString::fromUtf8("x \u221A"));

    auto* icon = qobject_cast<QLabel*>(WidgetOf(Create(WC_STATIC, SS_ICON, "#1")));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());

    // The colour is handed over at creation as a presentation parameter. The bar is then painted
    // into an image and its middle pixel compared, which tests what is really drawn and keeps
    // clear of the edges.
    const PRESPARAMS blue{nullptr, CLR_BLUE};
    const HWND bar = Create(WC_STATIC, SS_FGNDRECT, "", 3017, &blue);
    const QImage image = WidgetOf(bar)->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() / 2)), ColorValue(CLR_BLUE));
}

}  // namespace
