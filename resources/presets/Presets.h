#pragma once
// The profiles of school years 1 to 8 that File > New from preset opens:
// which kinds each year asks and from which number ranges. The build writes
// them as profile files (tools/presets) beside the help library.

#include "profile/StudentProfile.h"

constexpr int PresetCount = 8;

struct PresetRange {
    LONG StudentProfileRecord::*Min;
    LONG StudentProfileRecord::*Max;
    LONG Low;
    LONG High;
};

struct PresetRecord {
    int Year;
    // The enable flags of the kinds turned on (Flag703 enables kind 703);
    // every other kind is off.
    USHORT StudentProfileRecord::* const* Kinds;
    int KindCount;
    const PresetRange* Ranges;  // every other range keeps its default
    int RangeCount;
};

extern const PresetRecord Presets[PresetCount];

// The record a preset file holds, from a profile that holds the defaults:
// only the year's kinds on, and its ranges.
void MakePresetProfile(const PresetRecord& preset, StudentProfileRecord& profile);
