/*
 * Ties the controls of the page dialogs to fields of StudentProfile. Each control array pairs a
 * control id with a member pointer, BoxPage or SpinPage wraps the array into a ProfilePage, and a
 * small dialog procedure hands that page to ProfilePageProc to load and store. ProfilePages lists
 * the same pages for ClampProfileRanges, so one limit governs both what a spin button offers and
 * what a loaded file may bring. A new page needs an array, a ProfilePage, a place in ProfilePages,
 * a procedure and a row in the notebook's tables.
 */
#include "profile/ProfilePages.h"

#include <iterator>

namespace {

// Limits of the spin buttons, as the pages offer them.
constexpr LONG FractionLower = 1;
// Fraction fields run from 1 to 99, so ClampProfileRanges turns a loaded 0 into 1 and a loaded 250
// into 99.
constexpr LONG FractionUpper = 99;
// The one range here that admits negative values; a loaded -20000 becomes -10000.
constexpr LONG IntegerLower = -10000;
// 0 lies inside this range, on the divide page too, so a clamped integer field can still be zero.
constexpr LONG IntegerUpper = 10000;
constexpr LONG BaseLower = 0;
// Shared by the A fields of the powers and roots pages; changing it moves both.
constexpr LONG BaseUpper = 1000;
constexpr LONG ExponentLower = 0;
// Applies to the X fields of the same two pages. At the top of both ranges, 1000 to the power 10
// is 10^30, more than a 64-bit integer holds.
constexpr LONG ExponentUpper = 10;

using R = StudentProfileRecord;

// Check-box pages: the boxes top to bottom.
const PageCheckBox AreaSetupBoxes[] = {
    {203, &R::Flag203}, {204, &R::Flag204}, {201, &R::Flag201}, {205, &R::Flag205}, {202, &R::Flag202},
};
// Loading and storing address controls by id, so the order of rows does not affect the values. The
// pairing within a row does: a wrong field would be read and written alike, without any error.
const PageCheckBox DateTimeBoxes[] = {
    {301, &R::Flag301}, {302, &R::Flag302},
};
// The first row's control, here 402, is the one NotebookPages names for the focus.
const PageCheckBox FactorsBoxes[] = {
    {402, &R::Flag402}, {404, &R::Flag404}, {403, &R::Flag403}, {401, &R::Flag401},
};
// Rows with two entries pair a flag with an option of the same line. Controls 502, 511, 508 and
// 504 are the ones that ProfilePageProc gives spoken names, so renumbering them means changing
// MixedNames as well.
const PageCheckBox FractionSetupBoxes[] = {
    {505, &R::Flag505}, {506, &R::FracEqvImproper},
    {501, &R::Flag501}, {502, &R::FracAddMixed},
    {510, &R::Flag510}, {511, &R::FracSubMixed},
    {509, &R::Flag509},
    {512, &R::Flag512},
    {507, &R::Flag507}, {508, &R::FracMulMixed},
    {503, &R::Flag503}, {504, &R::FracDivMixed},
};
const PageCheckBox GeometrySetupBoxes[] = {
    {604, &R::Flag604}, {602, &R::Flag602}, {601, &R::Flag601}, {603, &R::Flag603},
};
const PageCheckBox IntegerSetupBoxes[] = {
    {703, &R::Flag703}, {706, &R::Flag706}, {705, &R::Flag705},
    {704, &R::Flag704}, {701, &R::Flag701}, {702, &R::Flag702},
};
const PageCheckBox LogicBoxes[] = {
    {801, &R::Flag801}, {802, &R::Flag802},
};
const PageCheckBox MetricSetupBoxes[] = {
    {901, &R::Flag901}, {903, &R::Flag903}, {902, &R::Flag902},
};
const PageCheckBox PercentBoxes[] = {
    {1002, &R::Flag1002}, {1005, &R::Flag1005}, {1001, &R::Flag1001}, {1004, &R::Flag1004}, {1003, &R::Flag1003},
};
const PageCheckBox PerimeterSetupBoxes[] = {
    {1103, &R::Flag1103}, {1104, &R::Flag1104}, {1101, &R::Flag1101}, {1105, &R::Flag1105}, {1102, &R::Flag1102},
};
const PageCheckBox ZingersBoxes[] = {
    {1201, &R::Flag1201},
};
// One of four pages under the Formulas tab, which has no dialog and therefore no array of its own.
const PageCheckBox AreaFormulas2DBoxes[] = {
    {3201, &R::Flag3201}, {3202, &R::Flag3202}, {3203, &R::Flag3203}, {3204, &R::Flag3204}, {3205, &R::Flag3205},
};
const PageCheckBox PerimeterFormulasBoxes[] = {
    {3301, &R::Flag3301}, {3302, &R::Flag3302}, {3303, &R::Flag3303}, {3304, &R::Flag3304}, {3305, &R::Flag3305},
};
// The ids do not rise steadily here: 3404 down to 3401 come first, then 3405 up to 3408. Sorting
// the rows by id would break the match with the focus control, 3404.
const PageCheckBox VolumeFormulasBoxes[] = {
    {3404, &R::Flag3404}, {3403, &R::Flag3403}, {3402, &R::Flag3402}, {3401, &R::Flag3401},
    {3405, &R::Flag3405}, {3406, &R::Flag3406}, {3407, &R::Flag3407}, {3408, &R::Flag3408},
};
const PageCheckBox AreaFormulas3DBoxes[] = {
    {3501, &R::Flag3501}, {3502, &R::Flag3502}, {3503, &R::Flag3503},
    {3504, &R::Flag3504}, {3505, &R::Flag3505}, {3506, &R::Flag3506},
};

// Range pages: one row per letter, the Min control first.
const PageSpinButton IntegerAddSpins[] = {
    {1502, &R::IntAddMinA, IntegerLower, IntegerUpper}, {1501, &R::IntAddMaxA, IntegerLower, IntegerUpper},
    {1504, &R::IntAddMinB, IntegerLower, IntegerUpper}, {1503, &R::IntAddMaxB, IntegerLower, IntegerUpper},
};
// On the integer pages the Min control has the higher id of its pair: 1602 edits the minimum of A
// and 1601 the maximum.
const PageSpinButton IntegerSubtractSpins[] = {
    {1602, &R::IntSubMinA, IntegerLower, IntegerUpper}, {1601, &R::IntSubMaxA, IntegerLower, IntegerUpper},
    {1604, &R::IntSubMinB, IntegerLower, IntegerUpper}, {1603, &R::IntSubMaxB, IntegerLower, IntegerUpper},
};
// Min and Max of a letter carry the same limits and nothing in the rows relates them, so a Min of
// 50 with a Max of 20 passes as valid.
const PageSpinButton IntegerMultiplySpins[] = {
    {1702, &R::IntMulMinA, IntegerLower, IntegerUpper}, {1701, &R::IntMulMaxA, IntegerLower, IntegerUpper},
    {1704, &R::IntMulMinB, IntegerLower, IntegerUpper}, {1703, &R::IntMulMaxB, IntegerLower, IntegerUpper},
};
const PageSpinButton IntegerDivideSpins[] = {
    {1802, &R::IntDivMinA, IntegerLower, IntegerUpper}, {1801, &R::IntDivMaxA, IntegerLower, IntegerUpper},
    {1804, &R::IntDivMinB, IntegerLower, IntegerUpper}, {1803, &R::IntDivMaxB, IntegerLower, IntegerUpper},
};
// Unlike the integer pages, the ids rise with Min first: 2901 is the minimum of A and 2902 the
// maximum. The two letters have different limits.
const PageSpinButton PowersSpins[] = {
    {2901, &R::PowersMinA, BaseLower, BaseUpper}, {2902, &R::PowersMaxA, BaseLower, BaseUpper},
    {2903, &R::PowersMinX, ExponentLower, ExponentUpper}, {2904, &R::PowersMaxX, ExponentLower, ExponentUpper},
};
// X may be 0 here as well, because roots share the exponent limits with powers; a different range
// for roots needs constants of its own.
const PageSpinButton RootsSpins[] = {
    {2801, &R::RootsMinA, BaseLower, BaseUpper}, {2802, &R::RootsMaxA, BaseLower, BaseUpper},
    {2803, &R::RootsMinX, ExponentLower, ExponentUpper}, {2804, &R::RootsMaxX, ExponentLower, ExponentUpper},
};
// The matching option FracEqvImproper is a check box on the fraction setup page, not on this one.
const PageSpinButton EquivalentSpins[] = {
    {1902, &R::FracEqvMinA, FractionLower, FractionUpper}, {1901, &R::FracEqvMaxA, FractionLower, FractionUpper},
    {1904, &R::FracEqvMinB, FractionLower, FractionUpper}, {1903, &R::FracEqvMaxB, FractionLower, FractionUpper},
};
// Three letters, so six rows; the row count reaches the page through std::size and needs no edit
// elsewhere.
const PageSpinButton OfFractionsSpins[] = {
    {2002, &R::FracOfMinA, FractionLower, FractionUpper}, {2001, &R::FracOfMaxA, FractionLower, FractionUpper},
    {2004, &R::FracOfMinB, FractionLower, FractionUpper}, {2003, &R::FracOfMaxB, FractionLower, FractionUpper},
    {2006, &R::FracOfMinC, FractionLower, FractionUpper}, {2005, &R::FracOfMaxC, FractionLower, FractionUpper},
};
// Four letters, so eight rows. A file that brings 120 for FracAddMaxD has it clamped to 99, which
// control 2107 then shows.
const PageSpinButton FractionAdditionSpins[] = {
    {2102, &R::FracAddMinA, FractionLower, FractionUpper}, {2101, &R::FracAddMaxA, FractionLower, FractionUpper},
    {2104, &R::FracAddMinB, FractionLower, FractionUpper}, {2103, &R::FracAddMaxB, FractionLower, FractionUpper},
    {2106, &R::FracAddMinC, FractionLower, FractionUpper}, {2105, &R::FracAddMaxC, FractionLower, FractionUpper},
    {2108, &R::FracAddMinD, FractionLower, FractionUpper}, {2107, &R::FracAddMaxD, FractionLower, FractionUpper},
};
const PageSpinButton FractionMultiplicationSpins[] = {
    {2202, &R::FracMulMinA, FractionLower, FractionUpper}, {2201, &R::FracMulMaxA, FractionLower, FractionUpper},
    {2204, &R::FracMulMinB, FractionLower, FractionUpper}, {2203, &R::FracMulMaxB, FractionLower, FractionUpper},
    {2206, &R::FracMulMinC, FractionLower, FractionUpper}, {2205, &R::FracMulMaxC, FractionLower, FractionUpper},
    {2208, &R::FracMulMinD, FractionLower, FractionUpper}, {2207, &R::FracMulMaxD, FractionLower, FractionUpper},
};
// Ids do not follow the tabs: multiplication has the 2200s and subtraction the 2300s, yet the
// notebook shows subtraction first.
const PageSpinButton FractionSubtractionSpins[] = {
    {2302, &R::FracSubMinA, FractionLower, FractionUpper}, {2301, &R::FracSubMaxA, FractionLower, FractionUpper},
    {2304, &R::FracSubMinB, FractionLower, FractionUpper}, {2303, &R::FracSubMaxB, FractionLower, FractionUpper},
    {2306, &R::FracSubMinC, FractionLower, FractionUpper}, {2305, &R::FracSubMaxC, FractionLower, FractionUpper},
    {2308, &R::FracSubMinD, FractionLower, FractionUpper}, {2307, &R::FracSubMaxD, FractionLower, FractionUpper},
};
// The lower limit of 1 on all eight rows keeps a zero out of the division's ranges.
const PageSpinButton FractionDivisionSpins[] = {
    {2402, &R::FracDivMinA, FractionLower, FractionUpper}, {2401, &R::FracDivMaxA, FractionLower, FractionUpper},
    {2404, &R::FracDivMinB, FractionLower, FractionUpper}, {2403, &R::FracDivMaxB, FractionLower, FractionUpper},
    {2406, &R::FracDivMinC, FractionLower, FractionUpper}, {2405, &R::FracDivMaxC, FractionLower, FractionUpper},
    {2408, &R::FracDivMinD, FractionLower, FractionUpper}, {2407, &R::FracDivMaxD, FractionLower, FractionUpper},
};
const PageSpinButton FractionCompareSpins[] = {
    {2502, &R::FracCmpMinA, FractionLower, FractionUpper}, {2501, &R::FracCmpMaxA, FractionLower, FractionUpper},
    {2504, &R::FracCmpMinB, FractionLower, FractionUpper}, {2503, &R::FracCmpMaxB, FractionLower, FractionUpper},
    {2506, &R::FracCmpMinC, FractionLower, FractionUpper}, {2505, &R::FracCmpMaxC, FractionLower, FractionUpper},
    {2508, &R::FracCmpMinD, FractionLower, FractionUpper}, {2507, &R::FracCmpMaxD, FractionLower, FractionUpper},
};

// The spin half is left null with a count of 0, so the spin loops that load, store and clamp run
// no rounds and do not touch the null pointer.
constexpr ProfilePage BoxPage(USHORT id, BOOL centre, const PageCheckBox* boxes, ULONG count)
{
    return {id, centre, boxes, count, nullptr, 0};
}
// The mirror case, with no check boxes. The initialiser is positional, so it must follow the
// member order of ProfilePage.
constexpr ProfilePage SpinPage(USHORT id, BOOL centre, const PageSpinButton* spins, ULONG count)
{
    return {id, centre, nullptr, 0, spins, count};
}
// Expands to two arguments, the array and its length, which keeps the count in step with the rows.
// It needs a true array; std::size does not compile for a pointer.
#define BOXES(a) a, std::size(a)
#define SPINS(a) a, std::size(a)

// The id repeats the dialog id of the page's row in NotebookPages. TRUE makes ProfilePageProc
// centre the dialog when it is initialised.
const ProfilePage AreaSetupPage = BoxPage(200, TRUE, BOXES(AreaSetupBoxes));
const ProfilePage DateTimePage = BoxPage(300, TRUE, BOXES(DateTimeBoxes));
const ProfilePage FactorsPage = BoxPage(400, TRUE, BOXES(FactorsBoxes));
const ProfilePage FractionSetupPage = BoxPage(500, TRUE, BOXES(FractionSetupBoxes));
const ProfilePage GeometrySetupPage = BoxPage(600, TRUE, BOXES(GeometrySetupBoxes));
// The only check-box page that is not centred.
const ProfilePage IntegerSetupPage = BoxPage(700, FALSE, BOXES(IntegerSetupBoxes));
const ProfilePage LogicPage = BoxPage(800, TRUE, BOXES(LogicBoxes));
const ProfilePage MetricSetupPage = BoxPage(900, TRUE, BOXES(MetricSetupBoxes));
const ProfilePage PercentPage = BoxPage(1000, TRUE, BOXES(PercentBoxes));
const ProfilePage PerimeterSetupPage = BoxPage(1100, TRUE, BOXES(PerimeterSetupBoxes));
const ProfilePage ZingersPage = BoxPage(1200, TRUE, BOXES(ZingersBoxes));
const ProfilePage AreaFormulas2DPage = BoxPage(3200, TRUE, BOXES(AreaFormulas2DBoxes));
const ProfilePage PerimeterFormulasPage = BoxPage(3300, TRUE, BOXES(PerimeterFormulasBoxes));
const ProfilePage VolumeFormulasPage = BoxPage(3400, TRUE, BOXES(VolumeFormulasBoxes));
const ProfilePage AreaFormulas3DPage = BoxPage(3500, TRUE, BOXES(AreaFormulas3DBoxes));
// The integer, powers and roots pages are not centred; the fraction range pages further down are.
const ProfilePage IntegerAddPage = SpinPage(1500, FALSE, SPINS(IntegerAddSpins));
const ProfilePage IntegerSubtractPage = SpinPage(1600, FALSE, SPINS(IntegerSubtractSpins));
const ProfilePage IntegerMultiplyPage = SpinPage(1700, FALSE, SPINS(IntegerMultiplySpins));
const ProfilePage IntegerDividePage = SpinPage(1800, FALSE, SPINS(IntegerDivideSpins));
const ProfilePage PowersPage = SpinPage(2900, FALSE, SPINS(PowersSpins));
const ProfilePage RootsPage = SpinPage(2800, FALSE, SPINS(RootsSpins));
const ProfilePage EquivalentPage = SpinPage(1900, TRUE, SPINS(EquivalentSpins));
const ProfilePage OfFractionsPage = SpinPage(2000, TRUE, SPINS(OfFractionsSpins));
const ProfilePage FractionAdditionPage = SpinPage(2100, TRUE, SPINS(FractionAdditionSpins));
const ProfilePage FractionMultiplicationPage = SpinPage(2200, TRUE, SPINS(FractionMultiplicationSpins));
const ProfilePage FractionSubtractionPage = SpinPage(2300, TRUE, SPINS(FractionSubtractionSpins));
const ProfilePage FractionDivisionPage = SpinPage(2400, TRUE, SPINS(FractionDivisionSpins));
const ProfilePage FractionComparePage = SpinPage(2500, TRUE, SPINS(FractionCompareSpins));

#undef BOXES
#undef SPINS

}  // namespace

// Holds 28 pages against 29 notebook entries, because Formulas has no dialog. The order does not
// matter to ClampProfileRanges, which visits each page and finds no spin buttons on the check-box
// ones. A range page left out would still load and store, but values from a file would go
// unclamped.
const ProfilePage* const ProfilePages[] = {
    &AreaSetupPage, &DateTimePage, &FactorsPage, &FractionSetupPage, &GeometrySetupPage,
    &IntegerSetupPage, &LogicPage, &MetricSetupPage, &PercentPage, &PerimeterSetupPage,
    &ZingersPage, &AreaFormulas2DPage, &PerimeterFormulasPage, &VolumeFormulasPage, &AreaFormulas3DPage,
    &IntegerAddPage, &IntegerSubtractPage, &IntegerMultiplyPage, &IntegerDividePage, &PowersPage,
    &RootsPage, &EquivalentPage, &OfFractionsPage, &FractionAdditionPage, &FractionMultiplicationPage,
    &FractionSubtractionPage, &FractionDivisionPage, &FractionComparePage,
};
// Derived from the table, so an added page is counted without a second edit.
const ULONG ProfilePageCount = std::size(ProfilePages);

// One procedure per page dialog; they differ only in the page they edit.
MRESULT AreaSetupProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(AreaSetupPage, hwnd, msg, mp1, mp2); }
// A window procedure's fixed signature has no room for a layout, so each function binds one page.
MRESULT DateTimeProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(DateTimePage, hwnd, msg, mp1, mp2); }
// These stay outside the unnamed namespace because the notebook's table in another file takes
// their addresses, while the pages themselves remain private here.
MRESULT FactorsProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(FactorsPage, hwnd, msg, mp1, mp2); }
MRESULT FractionSetupProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(FractionSetupPage, hwnd, msg, mp1, mp2); }
MRESULT GeometrySetupProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(GeometrySetupPage, hwnd, msg, mp1, mp2); }
MRESULT IntegerSetupProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(IntegerSetupPage, hwnd, msg, mp1, mp2); }
MRESULT LogicProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(LogicPage, hwnd, msg, mp1, mp2); }
MRESULT MetricSetupProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(MetricSetupPage, hwnd, msg, mp1, mp2); }
MRESULT PercentProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(PercentPage, hwnd, msg, mp1, mp2); }
MRESULT PerimeterSetupProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(PerimeterSetupPage, hwnd, msg, mp1, mp2); }
MRESULT ZingersProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(ZingersPage, hwnd, msg, mp1, mp2); }
MRESULT AreaFormulas2DProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(AreaFormulas2DPage, hwnd, msg, mp1, mp2); }
// All pages share one type, so binding the wrong one compiles; the messages would then go to
// control ids that belong to another dialog.
MRESULT AreaFormulas3DProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(AreaFormulas3DPage, hwnd, msg, mp1, mp2); }
MRESULT PerimeterFormulasProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(PerimeterFormulasPage, hwnd, msg, mp1, mp2); }
MRESULT VolumeFormulasProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(VolumeFormulasPage, hwnd, msg, mp1, mp2); }
// When OK sends its broadcast, this page asks controls 1502, 1501, 1504 and 1503 in turn, and each
// valid value lands in its IntAdd field.
MRESULT IntegerAddProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(IntegerAddPage, hwnd, msg, mp1, mp2); }
MRESULT IntegerSubtractProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(IntegerSubtractPage, hwnd, msg, mp1, mp2); }
MRESULT IntegerMultiplyProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(IntegerMultiplyPage, hwnd, msg, mp1, mp2); }
MRESULT IntegerDivideProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(IntegerDividePage, hwnd, msg, mp1, mp2); }
MRESULT PowersProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(PowersPage, hwnd, msg, mp1, mp2); }
MRESULT RootsProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(RootsPage, hwnd, msg, mp1, mp2); }
MRESULT EquivalentProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(EquivalentPage, hwnd, msg, mp1, mp2); }
MRESULT OfFractionsProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(OfFractionsPage, hwnd, msg, mp1, mp2); }
MRESULT FractionAdditionProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(FractionAdditionPage, hwnd, msg, mp1, mp2); }
MRESULT FractionMultiplicationProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(FractionMultiplicationPage, hwnd, msg, mp1, mp2); }
MRESULT FractionSubtractionProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(FractionSubtractionPage, hwnd, msg, mp1, mp2); }
MRESULT FractionDivisionProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(FractionDivisionPage, hwnd, msg, mp1, mp2); }
MRESULT FractionCompareProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return ProfilePageProc(FractionComparePage, hwnd, msg, mp1, mp2); }
