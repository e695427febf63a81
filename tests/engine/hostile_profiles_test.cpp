// Every kind of the kind table, painted with and without its answer from
// profiles that no notebook writes: each paint returns, and the integer and
// fraction kinds still show exact answers. Kinds are taken from the table, so
// a drawer is covered as soon as it has its row.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "support/ProgramFixture.h"
#include "profile/ProfilePages.h"
#include "support/ExactAnswers.h"
#include "support/HostileProfiles.h"

namespace {

// How the file's values reach the drawers: through File > Open, or, as a
// program that trusted its files would leave them, unclamped.
enum class Reading { Opened, Unclamped };

struct HostileCase {
    const HostileProfile* profile;
    Reading reading;
};

std::vector<HostileCase> AllCases()
{
    std::vector<HostileCase> cases;
    for (const HostileProfile& profile : HostileProfiles) {
        cases.push_back({&profile, Reading::Opened});
        cases.push_back({&profile, Reading::Unclamped});
    }
    return cases;
}

bool RangesWithinLimits()
{
    for (ULONG p = 0; p < ProfilePageCount; p++) {
        const ProfilePage& page = *ProfilePages[p];
        for (ULONG i = 0; i < page.SpinButtonCount; i++) {
            const LONG value = StudentProfile.*page.SpinButtons[i].Field;
            if (value < page.SpinButtons[i].Lower || value > page.SpinButtons[i].Upper)
                return false;
        }
    }
    return true;
}

class HostileProfileTest : public ProgramTest, public ::testing::WithParamInterface<HostileCase> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        char pattern[] = "/tmp/quizzle-hostile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        path = folder + "/hostile.prf";
        pmtest::SetModalHandler([this](const pmtest::ModalRequest& request) -> ULONG {
            if (request.kind == pmtest::ModalRequest::FileDialog) {
                std::snprintf(request.fileDlg->szFullFile, sizeof(request.fileDlg->szFullFile), "%s", path.c_str());
                return DID_OK;
            }
            return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : DID_OK;
        });
    }

    void TearDown() override
    {
        std::remove(path.c_str());
        rmdir(folder.c_str());
    }

    // Opens the file through the File menu's Open command.
    void Load(const std::vector<unsigned char>& image, Reading reading)
    {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        }
        Command(1200);
        // A version that is no number is no profile: Open refuses the file
        // and keeps the defaults, so only the unclamped reading paints it.
        float version = 0;
        std::memcpy(&version, image.data(), sizeof(version));
        if (std::isfinite(version))
            ASSERT_STREQ(CurrentFileName, path.c_str());
        else
            ASSERT_STREQ(CurrentFileName, "");
        if (reading == Reading::Unclamped)
            std::memcpy(&StudentProfile, image.data(), image.size());
    }

    std::string folder;
    std::string path;
};

constexpr int QuestionsPerKind = 3;

TEST_P(HostileProfileTest, EveryKindPaintsWithAndWithoutItsAnswer)
{
    const HostileCase& c = GetParam();
    const std::vector<unsigned char> image = HostileImage(*c.profile);
    Load(image, c.reading);
    const StudentProfileRecord loaded = StudentProfile;
    const bool fit = RangesWithinLimits();

    for (const QuestionKind& entry : QuestionKinds) {
        for (int question = 0; question < QuestionsPerKind; question++) {
            SCOPED_TRACE("kind " + std::to_string(entry.kind) + ", question " + std::to_string(question));
            StudentProfile = loaded;
            QuizzleSeed(static_cast<uint32_t>(question + 1));
            Ask(entry.kind, false);
            ASSERT_EQ(CurrentKind, entry.kind);
            EXPECT_EQ(ExactAnswerFault(entry.kind, journal, false, fit), "");
            Command(26);
            Paint();
            EXPECT_EQ(ExactAnswerFault(entry.kind, journal, true, fit), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileProfileTest, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    return std::string(info.param.profile->name) + (info.param.reading == Reading::Opened ? "Opened" : "Unclamped");
});

}  // namespace
