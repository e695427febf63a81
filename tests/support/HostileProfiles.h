#pragma once
// Profile files that no notebook writes but that a damaged or hand-made file
// can bring: every flag set, range fields at the ends of their type, Min
// above Max, files too short, versions that are no number.

#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/QuestionKinds.h"
#include "profile/ProfilePages.h"
#include "profile/StudentProfile.h"
#include "profile/profile.h"

struct HostileProfile {
    const char* name;
    LONG min;  // every Min field of every page
    LONG max;  // every Max field of every page
    USHORT flag;  // every enable and option flag
    float version;
    size_t length;  // bytes of the file; the rest of the record keeps what it held
    bool randomBytes;  // every byte after the version drawn from a fixed seed instead
};

inline const HostileProfile HostileProfiles[] = {
    {"AllFlagsWidestRanges", INT_MIN, INT_MAX, 1, 2.3f, sizeof(StudentProfileRecord), false},
    {"MinAboveMax", INT_MAX, INT_MIN, 1, 2.3f, sizeof(StudentProfileRecord), false},
    {"AllLargest", INT_MAX, INT_MAX, 0xFFFF, 2.3f, sizeof(StudentProfileRecord), false},
    {"AllSmallest", INT_MIN, INT_MIN, 1, 2.3f, sizeof(StudentProfileRecord), false},
    {"AllZero", 0, 0, 1, 2.3f, sizeof(StudentProfileRecord), false},
    {"AllMinusOne", -1, -1, 1, 2.3f, sizeof(StudentProfileRecord), false},
    {"MinusOneAboveMinimum", -1, INT_MIN, 1, 2.3f, sizeof(StudentProfileRecord), false},
    {"HundredByteFile", INT_MIN, INT_MAX, 1, 2.3f, 100, false},
    {"NaNVersion", INT_MAX, INT_MIN, 1, NAN, sizeof(StudentProfileRecord), false},
    {"InfiniteVersion", INT_MIN, INT_MAX, 1, INFINITY, sizeof(StudentProfileRecord), false},
    {"RandomBytes", 0, 0, 0, 2.3f, sizeof(StudentProfileRecord), true},
};

// The pages list their range fields in Min and Max pairs of one operand; in
// the record the Max field of an operand comes first and its Min follows.
inline bool IsMinField(const ProfilePage& page, ULONG index)
{
    const StudentProfileRecord& r = StudentProfile;
    const auto offset = [&r](LONG StudentProfileRecord::*field) {
        return reinterpret_cast<const char*>(&(r.*field)) - reinterpret_cast<const char*>(&r);
    };
    return offset(page.SpinButtons[index].Field) > offset(page.SpinButtons[index ^ 1].Field);
}

inline std::vector<unsigned char> HostileImage(const HostileProfile& hostile)
{
    const StudentProfileRecord saved = StudentProfile;
    ResetProfile();
    StudentProfileRecord record = StudentProfile;
    StudentProfile = saved;
    record.ProfileVersion = hostile.version;
    for (ULONG p = 0; p < ProfilePageCount; p++) {
        const ProfilePage& page = *ProfilePages[p];
        for (ULONG i = 0; i < page.CheckBoxCount; i++)
            record.*page.CheckBoxes[i].Field = hostile.flag;
        for (ULONG i = 0; i < page.SpinButtonCount; i++)
            record.*page.SpinButtons[i].Field = IsMinField(page, i) ? hostile.min : hostile.max;
    }
    for (const QuestionKind& kind : QuestionKinds)
        record.*kind.flag = hostile.flag;
    std::vector<unsigned char> bytes(sizeof(record));
    std::memcpy(bytes.data(), &record, sizeof(record));
    if (hostile.randomBytes) {
        std::mt19937 random(17);
        for (size_t i = sizeof(record.ProfileVersion); i < bytes.size(); i++)
            bytes[i] = static_cast<unsigned char>(random());
    }
    bytes.resize(hostile.length);
    return bytes;
}
