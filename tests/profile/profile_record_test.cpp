/*
 * Pins the byte layout of StudentProfileRecord and the defaults that ResetProfile stores. The
 * Fields table gives the expected offset, size and default of each field beside what the compiler
 * reports, and Reserved lists the bytes between them; the tests walk both tables. Together with
 * the version at offset 0 they must cover all 536 bytes exactly once. The reset tests work on the
 * global StudentProfile, while the layout tests use constants or local records.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/QuestionKinds.h"
#include "profile/StudentProfile.h"

namespace {

// The file layout, field by field: name, offset and size in the file,
// default, and where the record holds it.
struct FieldRow {
    const char* name;
    // Offset and size are written out by hand as the file format demands; declaredOffset and
    // declaredSize come from the compiler, so a moved or retyped member makes the two pairs
    // differ.
    size_t offset;
    size_t size;
    long defaultValue;
    size_t declaredOffset;
    size_t declaredSize;
    // Finds the field in a given record, which lets one table serve both the global profile and
    // local records.
    const unsigned char* (*address)(const StudentProfileRecord&);
};

// The member name is used as text, in offsetof and sizeof, and in the accessor, so a row cannot
// mix two members. The lambda captures nothing and therefore converts to the plain function
// pointer in FieldRow.
#define FIELD(name, offset, size, value)                                                                    \
    FieldRow{#name, offset, size, value, offsetof(StudentProfileRecord, name), sizeof(StudentProfileRecord::name), \
             [](const StudentProfileRecord& r) { return reinterpret_cast<const unsigned char*>(&r.name); }}

// ProfileVersion has no row because it is a float, which ReadField cannot return; the tests check
// it separately. A new field needs a row here, and any reserved bytes it takes must leave
// Reserved. Among the two-byte rows only Flag703 defaults to 1.
const FieldRow Fields[] = {
    FIELD(Flag201, 4, 2, 0),
    FIELD(Flag203, 6, 2, 0),
    FIELD(Flag204, 8, 2, 0),
    FIELD(Flag205, 10, 2, 0),
    FIELD(Flag603, 12, 2, 0),
    FIELD(Flag301, 14, 2, 0),
    FIELD(Flag302, 16, 2, 0),
    FIELD(FracAddMaxA, 20, 4, 9),
    FIELD(FracAddMinA, 24, 4, 1),
    FIELD(FracAddMaxB, 28, 4, 9),
    FIELD(FracAddMinB, 32, 4, 1),
    FIELD(FracAddMaxC, 36, 4, 9),
    FIELD(FracAddMinC, 40, 4, 1),
    FIELD(FracAddMaxD, 44, 4, 9),
    FIELD(FracAddMinD, 48, 4, 1),
    FIELD(FracAddMixed, 52, 2, 0),
    FIELD(Flag501, 54, 2, 0),
    FIELD(FracDivMaxA, 56, 4, 9),
    FIELD(FracDivMinA, 60, 4, 1),
    FIELD(FracDivMaxB, 64, 4, 9),
    FIELD(FracDivMinB, 68, 4, 1),
    FIELD(FracDivMaxC, 72, 4, 9),
    FIELD(FracDivMinC, 76, 4, 1),
    FIELD(FracDivMaxD, 80, 4, 9),
    FIELD(FracDivMinD, 84, 4, 1),
    FIELD(FracDivMixed, 88, 2, 0),
    FIELD(Flag503, 90, 2, 0),
    FIELD(FracEqvMaxA, 92, 4, 9),
    FIELD(FracEqvMinA, 96, 4, 1),
    FIELD(FracEqvMaxB, 100, 4, 9),
    FIELD(FracEqvMinB, 104, 4, 1),
    FIELD(FracEqvImproper, 108, 2, 0),
    FIELD(Flag505, 110, 2, 0),
    FIELD(FracMulMaxA, 112, 4, 9),
    FIELD(FracMulMinA, 116, 4, 1),
    FIELD(FracMulMaxB, 120, 4, 9),
    FIELD(FracMulMinB, 124, 4, 1),
    FIELD(FracMulMaxC, 128, 4, 9),
    FIELD(FracMulMinC, 132, 4, 1),
    FIELD(FracMulMaxD, 136, 4, 9),
    FIELD(FracMulMinD, 140, 4, 1),
    FIELD(FracMulMixed, 144, 2, 0),
    FIELD(Flag507, 146, 2, 0),
    FIELD(Flag509, 148, 2, 0),
    FIELD(FracOfMaxA, 152, 4, 9),
    FIELD(FracOfMinA, 156, 4, 1),
    FIELD(FracOfMaxB, 160, 4, 9),
    FIELD(FracOfMinB, 164, 4, 1),
    FIELD(FracOfMaxC, 168, 4, 9),
    FIELD(FracOfMinC, 172, 4, 1),
    FIELD(FracSubMaxA, 176, 4, 9),
    FIELD(FracSubMinA, 180, 4, 1),
    FIELD(FracSubMaxB, 184, 4, 9),
    FIELD(FracSubMinB, 188, 4, 1),
    FIELD(FracSubMaxC, 192, 4, 9),
    FIELD(FracSubMinC, 196, 4, 1),
    FIELD(FracSubMaxD, 200, 4, 9),
    FIELD(FracSubMinD, 204, 4, 1),
    FIELD(FracSubMixed, 208, 2, 0),
    FIELD(Flag510, 210, 2, 0),
    FIELD(IntAddMaxA, 212, 4, 9),
    FIELD(IntAddMinA, 216, 4, 1),
    FIELD(IntAddMaxB, 220, 4, 9),
    FIELD(IntAddMinB, 224, 4, 1),
    FIELD(Flag703, 228, 2, 1),
    FIELD(IntDivMaxA, 232, 4, 9),
    FIELD(IntDivMinA, 236, 4, 1),
    FIELD(IntDivMaxB, 240, 4, 9),
    FIELD(IntDivMinB, 244, 4, 1),
    FIELD(Flag704, 248, 2, 0),
    FIELD(IntMulMaxA, 252, 4, 9),
    FIELD(IntMulMinA, 256, 4, 1),
    FIELD(IntMulMaxB, 260, 4, 9),
    FIELD(IntMulMinB, 264, 4, 1),
    FIELD(Flag705, 268, 2, 0),
    FIELD(IntSubMaxA, 272, 4, 9),
    FIELD(IntSubMinA, 276, 4, 1),
    FIELD(IntSubMaxB, 280, 4, 9),
    FIELD(IntSubMinB, 284, 4, 1),
    FIELD(Flag706, 288, 2, 0),
    FIELD(Flag601, 362, 2, 0),
    FIELD(Flag602, 364, 2, 0),
    FIELD(Flag801, 366, 2, 0),
    FIELD(Flag802, 368, 2, 0),
    FIELD(Flag901, 370, 2, 0),
    FIELD(Flag902, 372, 2, 0),
    FIELD(Flag903, 374, 2, 0),
    FIELD(Flag1101, 376, 2, 0),
    FIELD(Flag1103, 378, 2, 0),
    FIELD(Flag1104, 380, 2, 0),
    FIELD(Flag1105, 382, 2, 0),
    FIELD(Flag1201, 384, 2, 0),
    FIELD(Flag604, 386, 2, 0),
    FIELD(Flag1001, 390, 2, 0),
    FIELD(Flag1002, 392, 2, 0),
    FIELD(Flag1003, 394, 2, 0),
    FIELD(Flag1004, 396, 2, 0),
    FIELD(Flag1005, 398, 2, 0),
    FIELD(Flag401, 400, 2, 0),
    FIELD(Flag402, 402, 2, 0),
    FIELD(Flag403, 404, 2, 0),
    FIELD(Flag404, 406, 2, 0),
    FIELD(Flag1102, 408, 2, 0),
    FIELD(Flag202, 410, 2, 0),
    FIELD(FracCmpMaxA, 412, 4, 9),
    FIELD(FracCmpMinA, 416, 4, 1),
    FIELD(FracCmpMaxB, 420, 4, 9),
    FIELD(FracCmpMinB, 424, 4, 1),
    FIELD(FracCmpMaxC, 428, 4, 9),
    FIELD(FracCmpMinC, 432, 4, 1),
    FIELD(FracCmpMaxD, 436, 4, 9),
    FIELD(FracCmpMinD, 440, 4, 1),
    FIELD(Flag512, 446, 2, 0),
    FIELD(PowersMaxA, 448, 4, 12),
    FIELD(PowersMinA, 452, 4, 1),
    FIELD(PowersMaxX, 456, 4, 2),
    FIELD(PowersMinX, 460, 4, 2),
    FIELD(Flag701, 464, 2, 0),
    FIELD(RootsMaxA, 468, 4, 12),
    FIELD(RootsMinA, 472, 4, 1),
    FIELD(RootsMaxX, 476, 4, 2),
    FIELD(RootsMinX, 480, 4, 2),
    FIELD(Flag702, 484, 2, 0),
    FIELD(Flag3402, 486, 2, 0),
    FIELD(Flag3401, 488, 2, 0),
    FIELD(Flag3403, 490, 2, 0),
    FIELD(Flag3404, 492, 2, 0),
    FIELD(Flag3405, 494, 2, 0),
    FIELD(Flag3406, 496, 2, 0),
    FIELD(Flag3407, 498, 2, 0),
    FIELD(Flag3408, 500, 2, 0),
    FIELD(Flag3301, 502, 2, 0),
    FIELD(Flag3302, 504, 2, 0),
    FIELD(Flag3303, 506, 2, 0),
    FIELD(Flag3304, 508, 2, 0),
    FIELD(Flag3305, 510, 2, 0),
    FIELD(Flag3201, 512, 2, 0),
    FIELD(Flag3202, 514, 2, 0),
    FIELD(Flag3203, 516, 2, 0),
    FIELD(Flag3204, 518, 2, 0),
    FIELD(Flag3205, 520, 2, 0),
    FIELD(Flag3501, 522, 2, 0),
    FIELD(Flag3502, 524, 2, 0),
    FIELD(Flag3503, 526, 2, 0),
    FIELD(Flag3504, 528, 2, 0),
    FIELD(Flag3505, 530, 2, 0),
    FIELD(Flag3506, 532, 2, 0),
};

// Widens a field to long so that both sizes compare with defaultValue. Every row is 2 or 4 bytes
// long, and anything other than 2 is read as 4. Two-byte fields are read as unsigned, so a field
// still filled with 0xA5 gives 42405, which matches no default.
long ReadField(const StudentProfileRecord& record, const FieldRow& row)
{
    if (row.size == 2) {
        uint16_t v;
        std::memcpy(&v, row.address(record), 2);
        return v;
    }
    int32_t v;
    std::memcpy(&v, row.address(record), 4);
    return v;
}

// Reserved bytes: offset, length, and whether ResetProfile clears them.
struct ReservedRow {
    size_t offset;
    size_t length;
    // When false, ResetProfile must leave the bytes as they were, not merely avoid relying on
    // them.
    bool cleared;
};
// Runs such as those at 18 and 150 bring the next four-byte field to a multiple of 4: Flag302 ends
// at 18 and FracAddMaxA starts at 20. The runs at 388 and 444 are the ones that ResetProfile
// zeroes.
const ReservedRow Reserved[] = {
    {18, 2, false}, {150, 2, false}, {230, 2, false}, {250, 2, false}, {270, 2, false},
    {290, 72, false}, {388, 2, true}, {444, 2, true}, {466, 2, false}, {534, 2, false},
};

}  // namespace

// Saved files begin with the record's bytes unchanged, so a different size would shift or cut what
// is stored.
TEST(StudentProfileRecord, IsTheFileImageOf536Bytes)
{
    EXPECT_EQ(sizeof(StudentProfileRecord), 536u);
    EXPECT_EQ(offsetof(StudentProfileRecord, ProfileVersion), 0u);
    EXPECT_EQ(sizeof(StudentProfileRecord::ProfileVersion), 4u);
}

TEST(StudentProfileRecord, EveryFieldLiesAtItsFileOffset)
{
    for (const FieldRow& row : Fields) {
        EXPECT_EQ(row.declaredOffset, row.offset) << row.name;
        EXPECT_EQ(row.declaredSize, row.size) << row.name;
    }
}

TEST(StudentProfileRecord, FieldsAndReservedBytesTileTheRecord)
{
    // Every byte belongs to exactly one field or reserved run.
    int owners[536] = {};
    // The four bytes of ProfileVersion are counted by hand, as it is in neither table.
    for (int i = 0; i < 4; i++)
        owners[i]++;
    for (const FieldRow& row : Fields) {
        // Stops the test before a row that reaches past the record could write outside owners.
        ASSERT_LE(row.offset + row.size, 536u) << row.name;
        for (size_t i = 0; i < row.size; i++)
            owners[row.offset + i]++;
    }
    for (const ReservedRow& row : Reserved) {
        for (size_t i = 0; i < row.length; i++)
            owners[row.offset + i]++;
    }
    // A count of 0 marks a gap and 2 an overlap. Flag302, for example, owns bytes 16 and 17, the
    // reserved run owns 18 and 19, and FracAddMaxA begins at 20.
    for (int i = 0; i < 536; i++)
        EXPECT_EQ(owners[i], 1) << "byte " << i;
}

TEST(StudentProfileRecord, ThereIsAnEnableFlagForEveryKind)
{
    // The field name is built from the kind's number, so kind 703 must have a row called Flag703.
    for (const QuestionKind& kind : QuestionKinds) {
        const std::string name = "Flag" + std::to_string(kind.kind);
        bool found = false;
        for (const FieldRow& row : Fields) {
            if (name == row.name) {
                found = true;
                StudentProfileRecord record = {};
                // Sets the field through the table and reads it back through the kind's member
                // pointer, so a pointer to another field would read 0. Writing 1 to the first byte
                // makes the value 1 because the low byte comes first. The cast is allowed since
                // the local record is not const.
                const_cast<unsigned char*>(row.address(record))[0] = 1;
                EXPECT_EQ(record.*kind.flag, 1) << name << " is not the flag of kind " << kind.kind;
            }
        }
        EXPECT_TRUE(found) << name;
    }
}

TEST(ResetProfile, StoresEveryDefault)
{
    // A nonzero fill exposes a store that is left out; with zeroed memory a missing store of 0
    // would pass unnoticed.
    std::memset(&StudentProfile, 0xA5, sizeof(StudentProfile));
    ResetProfile();
    EXPECT_FLOAT_EQ(StudentProfile.ProfileVersion, 2.4f);
    for (const FieldRow& row : Fields)
        EXPECT_EQ(ReadField(StudentProfile, row), row.defaultValue) << row.name;
}

TEST(ResetProfile, ClearsTwoReservedWordsAndLeavesTheOtherReservedBytes)
{
    std::memset(&StudentProfile, 0xA5, sizeof(StudentProfile));
    ResetProfile();
    // Unsigned bytes matter here: as a signed char, 0xA5 would turn negative and never equal the
    // expected 165.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&StudentProfile);
    for (const ReservedRow& row : Reserved) {
        for (size_t i = 0; i < row.length; i++)
            EXPECT_EQ(bytes[row.offset + i], row.cleared ? 0x00 : 0xA5) << "byte " << row.offset + i;
    }
}

TEST(ResetProfile, EnablesIntegerAdditionAlone)
{
    ResetProfile();
    // Walks the kinds instead of the Fields table, so it reads each flag through the same pointer
    // as users of QuestionKinds.
    for (const QuestionKind& kind : QuestionKinds)
        EXPECT_EQ(StudentProfile.*kind.flag, kind.kind == 703 ? 1 : 0) << kind.kind;
    EXPECT_EQ(StudentProfile.IntAddMaxA, 9);
    EXPECT_EQ(StudentProfile.IntAddMinA, 1);
    EXPECT_EQ(StudentProfile.IntAddMaxB, 9);
    EXPECT_EQ(StudentProfile.IntAddMinB, 1);
}

TEST(ResetProfile, AfterAnOpenedProfileWithOtherKindsLeavesOnlyAddition)
{
    ResetProfile();
    // Imitates an opened profile with other kinds enabled and 703 disabled; the reset must turn
    // flags off as well as on.
    StudentProfile.Flag801 = 1;
    StudentProfile.Flag3506 = 1;
    StudentProfile.Flag703 = 0;
    ResetProfile();
    EXPECT_EQ(StudentProfile.Flag801, 0);
    EXPECT_EQ(StudentProfile.Flag3506, 0);
    EXPECT_EQ(StudentProfile.Flag703, 1);
}

// Needs a StudentProfile that nothing has written to yet. GoogleTest by default runs a suite's
// tests together, in the order the suites first appear, so this runs before the ResetProfile tests
// above it.
TEST(StudentProfileRecord, IsZeroBeforeTheFirstReset)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&StudentProfile);
    for (size_t i = 0; i < sizeof(StudentProfile); i++)
        ASSERT_EQ(bytes[i], 0) << "byte " << i;
}

TEST(StudentProfileRecord, VersionIsALittleEndianSingleFloat)
{
    StudentProfileRecord record = {};
    record.ProfileVersion = 2.3f;
    // As an IEEE single, 2.3f is 0x40133333, stored low byte first. The version lies at offset 0,
    // so the record's own address can be compared.
    const unsigned char expected[4] = {0x33, 0x33, 0x13, 0x40};
    EXPECT_EQ(std::memcmp(&record, expected, 4), 0);
}
