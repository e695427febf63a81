#pragma once
// The 28 page dialogs of the Student Profile notebook, described as data:
// which control edits which profile field, and the limits of each spin button.

#include "platform/platform.h"
#include "profile/StudentProfile.h"

struct PageCheckBox {
    USHORT Id;
    USHORT StudentProfileRecord::*Field;
};

struct PageSpinButton {
    USHORT Id;
    LONG StudentProfileRecord::*Field;
    LONG Lower;
    LONG Upper;
};

struct ProfilePage {
    USHORT DialogId;
    BOOL Centre;  // the integer pages stay where the notebook puts them
    const PageCheckBox* CheckBoxes;
    ULONG CheckBoxCount;
    const PageSpinButton* SpinButtons;
    ULONG SpinButtonCount;
};

extern const ProfilePage* const ProfilePages[];
extern const ULONG ProfilePageCount;

// Loads every control of the page from its field, or stores it back.
void LoadProfilePage(HWND page, const ProfilePage& layout);
void StoreProfilePage(HWND page, const ProfilePage& layout);
// The procedure all page dialogs share, given the page they show.
MRESULT ProfilePageProc(const ProfilePage& layout, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

MRESULT AreaSetupProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT DateTimeProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT FactorsProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT FractionSetupProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT GeometrySetupProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT IntegerSetupProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT LogicProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT MetricSetupProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT PercentProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT PerimeterSetupProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT ZingersProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT AreaFormulas2DProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT AreaFormulas3DProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT PerimeterFormulasProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT VolumeFormulasProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT IntegerAddProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT IntegerSubtractProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT IntegerMultiplyProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT IntegerDivideProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT PowersProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT RootsProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EquivalentProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT OfFractionsProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT FractionAdditionProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT FractionMultiplicationProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT FractionSubtractionProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT FractionDivisionProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT FractionCompareProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
