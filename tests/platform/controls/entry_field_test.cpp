/*
 * Checks that an entry field window and the QLineEdit behind it share one text. Each test starts
 * from a fresh owner window with a field holding "start"; text goes in on one side and is read
 * back on the other, as UTF-8 on the window side.
 */
#include <QLineEdit>

#include "platform/win/core_fixture.h"

namespace {

class EntryFieldTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        owner = CreateClient(HWND_DESKTOP, 0, 0, 300, 200);
        ASSERT_NE(owner, 0u);
        field = WinCreateWindow(owner, WC_ENTRYFIELD, "start", WS_VISIBLE | ES_MARGIN, 10, 10, 120, 24, owner, HWND_TOP,
                                7, nullptr, nullptr);
        ASSERT_NE(field, 0u);
        // WidgetOf gives the widget behind the window handle; setup fails if that is not a line
        // edit.
        edit = qobject_cast<QLineEdit*>(WidgetOf(field));
        ASSERT_NE(edit, nullptr);
    }

    std::string Text() const
    {
        CHAR text[64] = "";
        WinQueryWindowText(field, sizeof(text), text);
        return text;
    }

    HWND owner = 0;
    HWND field = 0;
    QLineEdit* edit = nullptr;
};

TEST_F(EntryFieldTest, TheWindowTextIsWhatTheFieldShows)
{
    EXPECT_EQ(edit->text().toStdString(), "start");
    WinSetWindowText(field, "3 ÷ 4");
    EXPECT_EQ(edit->text(), QString::fromUtf8("3 \xC3\xB7 4"));
    EXPECT_EQ(Text(), "3 ÷ 4");
}

TEST_F(EntryFieldTest, TypedTextIsReadBackAsUtf8)
{
    edit->setText(QString::fromUtf8("Class \xCF\x80"));
    EXPECT_EQ(Text(), "Class π");
}

TEST_F(EntryFieldTest, TheTextLimitCutsWhatIsTyped)
{
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(field, EM_SETTEXTLIMIT, MPFROMSHORT(4), MPVOID())));
    edit->setText("123456");
    EXPECT_EQ(Text(), "1234");
    // A limit of 0 is answered with FALSE.
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(field, EM_SETTEXTLIMIT, MPFROMSHORT(0), MPVOID())));
}

}  // namespace
