/*
 * Describes school years 1 to 8 as data and applies one of them to a student profile. Each year
 * has a list of pointers to the flags it turns on and a list of ranges, each range naming the two
 * profile fields for its limits and their values. The Presets table ties the lists to their year,
 * and MakePresetProfile writes them through the member pointers into a record that already holds
 * the defaults. The year lists do not build on one another: a kind wanted in two years stands in
 * both.
 */
#include "resources/presets/Presets.h"

#include <iterator>

namespace {

using R = StudentProfileRecord;

// Sums and differences start from the larger number, so "to 100" is an
// addition of numbers to 50 and a subtraction of numbers to 100.
constexpr USHORT R::*Year1Kinds[] = {&R::Flag703, &R::Flag706, &R::Flag604};
// Both addends run from 0 to 10, so the largest sum is 10 + 10 = 20.
constexpr PresetRange Year1Ranges[] = {
    {&R::IntAddMinA, &R::IntAddMaxA, 0, 10}, {&R::IntAddMinB, &R::IntAddMaxB, 0, 10},
    {&R::IntSubMinA, &R::IntSubMaxA, 0, 10}, {&R::IntSubMinB, &R::IntSubMaxB, 0, 10},
};

constexpr USHORT R::*Year2Kinds[] = {&R::Flag703, &R::Flag706, &R::Flag705, &R::Flag301, &R::Flag604};
// The largest sum is 50 + 50 = 100, the same limit the subtraction has.
constexpr PresetRange Year2Ranges[] = {
    {&R::IntAddMinA, &R::IntAddMaxA, 1, 50}, {&R::IntAddMinB, &R::IntAddMaxB, 1, 50},
    {&R::IntSubMinA, &R::IntSubMaxA, 1, 100}, {&R::IntSubMinB, &R::IntSubMaxB, 1, 100},
    {&R::IntMulMinA, &R::IntMulMaxA, 1, 10}, {&R::IntMulMinB, &R::IntMulMaxB, 2, 5},
};

constexpr USHORT R::*Year3Kinds[] = {&R::Flag703, &R::Flag706, &R::Flag705, &R::Flag704, &R::Flag301, &R::Flag1103, &R::Flag1104, &R::Flag602};
// The addends stop at 500, so sums reach 1000 at most, which is also the upper limit of the
// subtraction.
constexpr PresetRange Year3Ranges[] = {
    {&R::IntAddMinA, &R::IntAddMaxA, 10, 500}, {&R::IntAddMinB, &R::IntAddMaxB, 10, 500},
    {&R::IntSubMinA, &R::IntSubMaxA, 10, 1000}, {&R::IntSubMinB, &R::IntSubMaxB, 10, 1000},
    {&R::IntMulMinA, &R::IntMulMaxA, 1, 10}, {&R::IntMulMinB, &R::IntMulMaxB, 1, 10},
    {&R::IntDivMinA, &R::IntDivMaxA, 2, 100}, {&R::IntDivMinB, &R::IntDivMaxB, 2, 10},
};

constexpr USHORT R::*Year4Kinds[] = {&R::Flag703, &R::Flag706, &R::Flag705, &R::Flag704, &R::Flag505, &R::Flag203, &R::Flag204, &R::Flag1103, &R::Flag1104, &R::Flag901, &R::Flag302, &R::Flag604};
// The same halving as in the years before: 5000 + 5000 = 10000, the upper limit of the
// subtraction.
constexpr PresetRange Year4Ranges[] = {
    {&R::IntAddMinA, &R::IntAddMaxA, 100, 5000}, {&R::IntAddMinB, &R::IntAddMaxB, 100, 5000},
    {&R::IntSubMinA, &R::IntSubMaxA, 100, 10000}, {&R::IntSubMinB, &R::IntSubMaxB, 100, 10000},
    {&R::IntMulMinA, &R::IntMulMaxA, 1, 12}, {&R::IntMulMinB, &R::IntMulMaxB, 1, 12},
    {&R::IntDivMinA, &R::IntDivMaxA, 10, 999}, {&R::IntDivMinB, &R::IntDivMaxB, 2, 12},
    {&R::FracEqvMinA, &R::FracEqvMaxA, 1, 9}, {&R::FracEqvMinB, &R::FracEqvMaxB, 2, 12},
};

// Like denominators: both fractions are tenths.
constexpr USHORT R::*Year5Kinds[] = {&R::Flag501, &R::Flag510, &R::Flag505, &R::Flag705, &R::Flag704, &R::Flag203, &R::Flag204, &R::Flag1103, &R::Flag1104, &R::Flag901, &R::Flag903, &R::Flag401};
// Low and High are both 10 for B and D, which pins the two denominators, while the numerators run
// from 1 to 9. A sum can therefore pass one whole: 9/10 + 9/10 = 18/10.
constexpr PresetRange Year5Ranges[] = {
    {&R::FracAddMinA, &R::FracAddMaxA, 1, 9}, {&R::FracAddMinB, &R::FracAddMaxB, 10, 10},
    {&R::FracAddMinC, &R::FracAddMaxC, 1, 9}, {&R::FracAddMinD, &R::FracAddMaxD, 10, 10},
    {&R::FracSubMinA, &R::FracSubMaxA, 1, 9}, {&R::FracSubMinB, &R::FracSubMaxB, 10, 10},
    {&R::FracSubMinC, &R::FracSubMaxC, 1, 9}, {&R::FracSubMinD, &R::FracSubMaxD, 10, 10},
    {&R::FracEqvMinA, &R::FracEqvMaxA, 1, 9}, {&R::FracEqvMinB, &R::FracEqvMaxB, 2, 12},
    {&R::IntMulMinA, &R::IntMulMaxA, 10, 999}, {&R::IntMulMinB, &R::IntMulMaxB, 2, 12},
    {&R::IntDivMinA, &R::IntDivMaxA, 100, 9999}, {&R::IntDivMinB, &R::IntDivMaxB, 2, 12},
};

// Flag703 is in the lists of years 1 to 4 only, so from year 5 on integer addition stays off.
constexpr USHORT R::*Year6Kinds[] = {&R::Flag501, &R::Flag510, &R::Flag507, &R::Flag509, &R::Flag1001, &R::Flag1004, &R::Flag1003, &R::Flag205, &R::Flag202, &R::Flag701, &R::Flag401, &R::Flag402, &R::Flag403, &R::Flag404, &R::Flag902};
// The denominators have ranges of their own here, 2 to 12, so the two fractions of a question may
// differ in them.
constexpr PresetRange Year6Ranges[] = {
    {&R::FracAddMinA, &R::FracAddMaxA, 1, 9}, {&R::FracAddMinB, &R::FracAddMaxB, 2, 12},
    {&R::FracAddMinC, &R::FracAddMaxC, 1, 9}, {&R::FracAddMinD, &R::FracAddMaxD, 2, 12},
    {&R::FracSubMinA, &R::FracSubMaxA, 1, 9}, {&R::FracSubMinB, &R::FracSubMaxB, 2, 12},
    {&R::FracSubMinC, &R::FracSubMaxC, 1, 9}, {&R::FracSubMinD, &R::FracSubMaxD, 2, 12},
    {&R::FracMulMinA, &R::FracMulMaxA, 1, 9}, {&R::FracMulMinB, &R::FracMulMaxB, 2, 12},
    {&R::FracMulMinC, &R::FracMulMaxC, 1, 9}, {&R::FracMulMinD, &R::FracMulMaxD, 2, 12},
    {&R::PowersMinA, &R::PowersMaxA, 1, 12}, {&R::PowersMinX, &R::PowersMaxX, 2, 3},
};

constexpr USHORT R::*Year7Kinds[] = {&R::Flag503, &R::Flag512, &R::Flag1002, &R::Flag1005, &R::Flag201, &R::Flag1101, &R::Flag1102, &R::Flag1105, &R::Flag701, &R::Flag702, &R::Flag601, &R::Flag603, &R::Flag801, &R::Flag802, &R::Flag3201, &R::Flag3202, &R::Flag3203, &R::Flag3204, &R::Flag3205, &R::Flag3301, &R::Flag3302, &R::Flag3303, &R::Flag3304, &R::Flag3305};
// Equal limits hold the X of the roots at 2; year 8 lets it reach 3. The upper limit of the
// powers' X grows by one a year, from 3 in year 6 to 5 in year 8.
constexpr PresetRange Year7Ranges[] = {
    {&R::FracDivMinA, &R::FracDivMaxA, 1, 9}, {&R::FracDivMinB, &R::FracDivMaxB, 2, 12},
    {&R::FracDivMinC, &R::FracDivMaxC, 1, 9}, {&R::FracDivMinD, &R::FracDivMaxD, 2, 12},
    {&R::PowersMinA, &R::PowersMaxA, 1, 12}, {&R::PowersMinX, &R::PowersMaxX, 2, 4},
    {&R::RootsMinA, &R::RootsMaxA, 1, 12}, {&R::RootsMinX, &R::RootsMaxX, 2, 2},
};

constexpr USHORT R::*Year8Kinds[] = {&R::Flag3201, &R::Flag3202, &R::Flag3203, &R::Flag3204, &R::Flag3205, &R::Flag3501, &R::Flag3502, &R::Flag3503, &R::Flag3504, &R::Flag3505, &R::Flag3506, &R::Flag3301, &R::Flag3302, &R::Flag3303, &R::Flag3304, &R::Flag3305, &R::Flag3401, &R::Flag3402, &R::Flag3403, &R::Flag3404, &R::Flag3405, &R::Flag3406, &R::Flag3407, &R::Flag3408, &R::Flag1001, &R::Flag1002, &R::Flag1003, &R::Flag1004, &R::Flag1005, &R::Flag402, &R::Flag403, &R::Flag404, &R::Flag701, &R::Flag702, &R::Flag1201};
constexpr PresetRange Year8Ranges[] = {
    {&R::PowersMinA, &R::PowersMaxA, 1, 20}, {&R::PowersMinX, &R::PowersMaxX, 2, 5},
    {&R::RootsMinA, &R::RootsMaxA, 1, 20}, {&R::RootsMinX, &R::RootsMaxX, 2, 3},
};

// The arguments must be the arrays themselves: std::size takes the count from the array type,
// which a pointer no longer carries. The counts thus follow the lists when entries are added.
#define PRESET(year, kinds, ranges) \
    {year, kinds, static_cast<int>(std::size(kinds)), ranges, static_cast<int>(std::size(ranges))}

}  // namespace

// Year n stands at index n - 1. The array has PresetCount elements whatever is listed: a ninth
// entry would not compile, and a missing one would leave an element with null lists and zero
// counts.
const PresetRecord Presets[PresetCount] = {
    PRESET(1, Year1Kinds, Year1Ranges), PRESET(2, Year2Kinds, Year2Ranges), PRESET(3, Year3Kinds, Year3Ranges),
    PRESET(4, Year4Kinds, Year4Ranges), PRESET(5, Year5Kinds, Year5Ranges), PRESET(6, Year6Kinds, Year6Ranges),
    PRESET(7, Year7Kinds, Year7Ranges), PRESET(8, Year8Kinds, Year8Ranges),
};

void MakePresetProfile(const PresetRecord& preset, StudentProfileRecord& profile)
{
    // The defaults turn on integer addition alone.
    profile.Flag703 = 0;
    // Runs after Flag703 is cleared, so a year that lists Flag703 gets it back.
    for (int i = 0; i < preset.KindCount; i++)
        profile.*preset.Kinds[i] = 1;
    // Both limits are overwritten together. For the first range of year 2, IntAddMinA becomes 1
    // and IntAddMaxA becomes 50.
    for (int i = 0; i < preset.RangeCount; i++) {
        profile.*preset.Ranges[i].Min = preset.Ranges[i].Low;
        profile.*preset.Ranges[i].Max = preset.Ranges[i].High;
    }
}
