// The school-year presets: each file as its table makes it, opened through
// File > New from preset as a new student, inside Open's limits unchanged,
// and asking only kinds that draw.

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "profile/ProfileFile.h"
#include "profile/profile.h"
#include "resources/presets/Presets.h"
#include "support/ProgramFixture.h"

namespace {

// Finds the preset through the program's own file lookup and returns its bytes. If the lookup
// fails the result is empty, which the callers' size check turns into a failure.
std::vector<char> PresetBytes(int year)
{
    CHAR path[CCHMAXPATH * 4];
    const std::string name = "presets/year-" + std::to_string(year) + ".prf";
    if (DosQueryProgramFile(name.c_str(), path, sizeof(path)) != NO_ERROR)
        return {};
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The kinds whose flag is set in profile; each entry of QuestionKinds points to its flag as a
// member of the record.
std::set<SHORT> EnabledKinds(const StudentProfileRecord& profile)
{
    std::set<SHORT> kinds;
    for (const QuestionKind& kind : QuestionKinds) {
        if (profile.*kind.flag != 0)
            kinds.insert(kind.kind);
    }
    return kinds;
}

// Translates the preset's flags to kind numbers by comparing member pointers. A flag that
// QuestionKinds lacks is left out.
std::set<SHORT> TableKinds(const PresetRecord& preset)
{
    std::set<SHORT> kinds;
    for (int i = 0; i < preset.KindCount; i++) {
        for (const QuestionKind& kind : QuestionKinds) {
            if (kind.flag == preset.Kinds[i])
                kinds.insert(kind.kind);
        }
    }
    return kinds;
}

class PresetTest : public ProgramTest, public ::testing::WithParamInterface<int> {
protected:
    // Years count from 1, the table from 0.
    const PresetRecord& Preset() const { return Presets[GetParam() - 1]; }
};

TEST_P(PresetTest, TheFileIsTheTablesProfile)
{
    const std::vector<char> bytes = PresetBytes(GetParam());
    ASSERT_EQ(bytes.size(), sizeof(StudentProfileRecord));
    // The profile is reset first, so that nothing from the program's start is left in it when the
    // preset is applied. The comparison covers all bytes of the record, padding included.
    ResetProfile();
    MakePresetProfile(Preset(), StudentProfile);
    StudentProfile.ProfileVersion = SavedProfileVersion;
    EXPECT_EQ(std::memcmp(bytes.data(), &StudentProfile, bytes.size()), 0);
}

TEST_P(PresetTest, OpensAsANewStudentWithinOpensLimitsUnchanged)
{
    const std::vector<char> bytes = PresetBytes(GetParam());
    ASSERT_EQ(bytes.size(), sizeof(StudentProfileRecord));
    // Relies on the preset commands having consecutive ids in year order: year 3 is CmdPresetYear1
    // + 2.
    Command(CmdPresetYear1 + GetParam() - 1);
    Pump();
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_STREQ(CurrentFileName, "");
    EXPECT_EQ(std::memcmp(bytes.data(), &StudentProfile, bytes.size()), 0) << "Open changed a range";
    // Clamping the opened profile once more must change nothing, which shows that its values
    // already lie within the limits.
    const StudentProfileRecord opened = StudentProfile;
    ClampProfileRanges();
    EXPECT_EQ(std::memcmp(&opened, &StudentProfile, sizeof(opened)), 0);
    for (int i = 0; i < Preset().RangeCount; i++)
        EXPECT_LE(Preset().Ranges[i].Low, Preset().Ranges[i].High) << "range " << i;
}

TEST_P(PresetTest, EnablesOnlyItsKindsAndEachDraws)
{
    Command(CmdPresetYear1 + GetParam() - 1);
    Pump();
    const std::set<SHORT> enabled = EnabledKinds(StudentProfile);
    EXPECT_EQ(enabled, TableKinds(Preset()));
    // A set drops duplicates, so a kind listed twice in the table leaves fewer enabled kinds than
    // KindCount.
    EXPECT_EQ(enabled.size(), static_cast<size_t>(Preset().KindCount)) << "a kind named twice";
    const StudentProfileRecord preset = StudentProfile;
    for (SHORT kind : enabled) {
        // Each kind starts from the preset as opened, so nothing that asking an earlier kind
        // changed can carry over.
        StudentProfile = preset;
        // Stops before Ask for a kind that has no drawer.
        ASSERT_NE(FindQuestionKind(kind)->drawer, nullptr) << kind;
        Ask(kind, true);
        EXPECT_FALSE(Main("text").empty()) << "kind " << kind << " drew no text";
        EXPECT_NE(ExpectedAnswer.Form, AnswerNone) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Years, PresetTest, ::testing::Range(1, PresetCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

}  // namespace
