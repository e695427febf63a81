/*
 * Drives the profile notebook through window messages and reads back what it shows. A test calls
 * OpenNotebook first; pages are then reached from dialog id to index through NotebookOrder, from
 * index to the notebook's own page id, and from there to the window. The value helpers take a
 * ControlCase and work either on the control or on its field in the global StudentProfile, so a
 * test can change one side and compare the other.
 */
#pragma once
// The Student Profile notebook driven as the Profile command, the notebook's
// own messages and its buttons would drive it.

#include "PageTable.h"
#include "ProfileFixture.h"

// The pages in notebook order, by the dialog each one shows (0: the Formulas heading).
inline const ULONG NotebookOrder[29] = {200,  300,  500,  2100, 2300, 2200, 2400, 1900, 2000, 2500,
                                        400,  0,    3200, 3500, 3300, 3400, 600,  700,  1500, 1600,
                                        1700, 1800, 2900, 2800, 800,  900,  1000, 1100, 1200};

class NotebookTest : public ProfileTest {
public:
    void OpenNotebook()
    {
        WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(600), MPFROM2SHORT(CMDSRC_MENU, FALSE));
        PumpMessages();
    }

    static HWND Book() { return WinWindowFromID(ProfileNotebook, 1401); }

    // Page ids are handed out by the notebook, so the page is found by stepping from the first
    // one: index 2 takes one BKA_FIRST and two BKA_NEXT queries. The walk stops early at id 0.
    static ULONG PageId(ULONG index)
    {
        ULONG id = LONGFROMMR(WinSendMsg(Book(), BKM_QUERYPAGEID, MPFROMLONG(0), MPFROM2SHORT(BKA_FIRST, 0)));
        for (ULONG i = 0; i < index && id != 0; i++) {
            id = LONGFROMMR(WinSendMsg(Book(), BKM_QUERYPAGEID, MPFROMLONG(id), MPFROM2SHORT(BKA_NEXT, 0)));
        }
        return id;
    }

    // The reverse of PageId, by trying each index in turn; -1 when none matches.
    static int IndexOfPageId(ULONG pageId)
    {
        for (ULONG i = 0; i < 29; i++) {
            if (PageId(i) == pageId) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    static int TopIndex()
    {
        return IndexOfPageId(LONGFROMMR(WinSendMsg(Book(), BKM_QUERYPAGEID, MPFROMLONG(0), MPFROM2SHORT(BKA_TOP, 0))));
    }

    // Dialog 2100 gives 3, for example. An unknown dialog records a test failure but does not stop
    // the test, which goes on with index 0.
    static ULONG IndexOfDialog(ULONG dialogId)
    {
        for (ULONG i = 0; i < 29; i++) {
            if (NotebookOrder[i] == dialogId) {
                return i;
            }
        }
        ADD_FAILURE() << "no page shows dialog " << dialogId;
        return 0;
    }

    static void TurnTo(ULONG index)
    {
        WinSendMsg(Book(), BKM_TURNTOPAGE, MPFROMLONG(PageId(index)), MPVOID());
        PumpMessages();
    }

    static HWND PageWindow(ULONG index)
    {
        return HWNDFROMMP(WinSendMsg(Book(), BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(PageId(index)), MPVOID()));
    }

    // Turns to the page of that dialog; its window.
    static HWND ShowPage(ULONG dialogId)
    {
        // The turn comes first, so the window asked for next is that of the page on top.
        TurnTo(IndexOfDialog(dialogId));
        return PageWindow(IndexOfDialog(dialogId));
    }

    // Sends the frame the command a button would send; the button window itself takes no part.
    static void Press(USHORT button)
    {
        WinSendMsg(ProfileNotebook, WM_COMMAND, MPFROMSHORT(button), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
        PumpMessages();
    }

    static USHORT Checked(HWND page, USHORT id)
    {
        return SHORT1FROMMR(WinSendDlgItemMsg(page, id, BM_QUERYCHECK, MPVOID(), MPVOID()));
    }
    static void Check(HWND page, USHORT id, USHORT state)
    {
        WinSendDlgItemMsg(page, id, BM_SETCHECK, MPFROMSHORT(state), MPVOID());
    }
    static LONG SpinValue(HWND page, USHORT id)
    {
        // A start value beyond every spin limit in the page table, so a query that writes nothing
        // cannot pass for a real value.
        LONG value = 0x7EADBEEF;
        // A buffer length of 0 asks for the number as a LONG instead of text.
        WinSendDlgItemMsg(page, id, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_ALWAYSUPDATE));
        return value;
    }
    static void SetSpin(HWND page, USHORT id, LONG value)
    {
        WinSendDlgItemMsg(page, id, SPBM_SETCURRENTVALUE, MPFROMLONG(static_cast<ULONG>(value)), MPVOID());
    }

    // The value the control shows and the value of its field.
    static LONG ControlValue(HWND page, const ControlCase& c)
    {
        return c.spin ? SpinValue(page, c.id) : Checked(page, c.id);
    }
    // The width must match the field: a LONG for a spin button, a USHORT for a check box. Reading
    // a flag as a LONG would take in the bytes after it.
    static LONG FieldValue(const ControlCase& c)
    {
        const char* base = reinterpret_cast<const char*>(&StudentProfile);
        if (c.spin) {
            LONG value;
            memcpy(&value, base + c.offset, sizeof(value));
            return value;
        }
        USHORT value;
        memcpy(&value, base + c.offset, sizeof(value));
        return value;
    }
    // Writes the record only, and only as many bytes as the field has, so neighbouring fields keep
    // their values.
    static void SetField(const ControlCase& c, LONG value)
    {
        char* base = reinterpret_cast<char*>(&StudentProfile);
        if (c.spin) {
            memcpy(base + c.offset, &value, sizeof(value));
        } else {
            USHORT flag = static_cast<USHORT>(value);
            memcpy(base + c.offset, &flag, sizeof(flag));
        }
    }
    static void SetControl(HWND page, const ControlCase& c, LONG value)
    {
        if (c.spin) {
            SetSpin(page, c.id, value);
        } else {
            Check(page, c.id, static_cast<USHORT>(value));
        }
    }

    // Returns what follows the first '|' of each matching event. The event log is not cleared, so
    // a second call returns the earlier errors again.
    static std::vector<std::string> NotebookErrors()
    {
        std::vector<std::string> errors;
        for (const std::string& event : pmtest::Events()) {
            if (event.find("Notebook Control Sample Program|") != std::string::npos) {
                errors.push_back(event.substr(event.find('|') + 1));
            }
        }
        return errors;
    }
};
