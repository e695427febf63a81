/*
 * Moves values between StudentProfile and the controls of one page dialog, driven by the page's
 * layout table. WM_INITDLG loads the fields into the controls, and the notebook's OK broadcast
 * stores them back. A page whose dialog was not created receives no broadcast, so its fields keep
 * their values.
 */
#include "profile/ProfilePages.h"
#include "profile/profile.h"
#include "shell/shell.h"

void LoadProfilePage(HWND page, const ProfilePage& layout)
{
    for (ULONG i = 0; i < layout.CheckBoxCount; i++) {
        const PageCheckBox& box = layout.CheckBoxes[i];
        WinSendDlgItemMsg(page, box.Id, BM_SETCHECK, MPFROMSHORT(StudentProfile.*box.Field), MPVOID());
    }
    for (ULONG i = 0; i < layout.SpinButtonCount; i++) {
        const PageSpinButton& spin = layout.SpinButtons[i];
        // The limits go in before the value, so that the value is judged by this page's range.
        // Upper comes first in the message, and a negative bound such as -10000 travels as its
        // unsigned bit pattern.
        WinSendDlgItemMsg(page, spin.Id, SPBM_SETLIMITS, MPFROMLONG(static_cast<ULONG>(spin.Upper)),
                          MPFROMLONG(static_cast<ULONG>(spin.Lower)));
        WinSendDlgItemMsg(page, spin.Id, SPBM_SETCURRENTVALUE,
                          MPFROMLONG(static_cast<ULONG>(StudentProfile.*spin.Field)), MPVOID());
    }
}

void StoreProfilePage(HWND page, const ProfilePage& layout)
{
    for (ULONG i = 0; i < layout.CheckBoxCount; i++) {
        const PageCheckBox& box = layout.CheckBoxes[i];
        StudentProfile.*box.Field = SHORT1FROMMR(WinSendDlgItemMsg(page, box.Id, BM_QUERYCHECK, MPVOID(), MPVOID()));
    }
    // The spin button writes its value into the field only when it holds a valid one.
    for (ULONG i = 0; i < layout.SpinButtonCount; i++) {
        const PageSpinButton& spin = layout.SpinButtons[i];
        // The control writes straight into the profile field; a buffer size of 0 asks for a number
        // instead of text.
        WinSendDlgItemMsg(page, spin.Id, SPBM_QUERYVALUE, MPFROMP(&(StudentProfile.*spin.Field)),
                          MPFROM2SHORT(0, SPBQ_UPDATEIFVALID));
    }
}

// The four "Mixed" check boxes read alike; a screen reader tells them apart
// by their operation.
struct ControlName {
    ULONG Id;
    PCSZ Name;
};

constexpr ControlName MixedNames[] = {
    {502, "Mixed numbers in addition"},
    {511, "Mixed numbers in subtraction"},
    {508, "Mixed numbers in multiplication"},
    {504, "Mixed numbers in division"},
};

MRESULT ProfilePageProc(const ProfilePage& layout, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_INITDLG:
        if (layout.Centre) {
            CentreWindow(hwnd);
        }
        // Tried on each page dialog; where an id does not exist the handle is null and the name is
        // skipped.
        for (const ControlName& control : MixedNames)
            if (HWND box = WinWindowFromID(hwnd, control.Id))
                WinSetAccessibleName(box, control.Name);
        LoadProfilePage(hwnd, layout);
        return MRFROMLONG(0);
    case WM_CONTROL:
        // The notebook's OK sends first parameter 1; the page's own controls carry their ids.
        if (SHORT1FROMMP(mp1) == 1) {
            StoreProfilePage(hwnd, layout);
        }
        return MRFROMLONG(0);
    case WM_HELP:
        ShowPageHelp(hwnd);
        return MRFROMLONG(0);
    default:
        return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}
