#pragma once
// The program with profile files in a folder of their own, and the bytes of
// profile images.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/pmtest.h"
#include "profile/profile.h"
#include "shell/shell.h"
#include "support/ProgramFixture.h"

inline bool RunningAsRoot() { return geteuid() == 0; }

using Bytes = std::vector<unsigned char>;

inline Bytes ProfileBytes()
{
    const auto* p = reinterpret_cast<const unsigned char*>(&StudentProfile);
    return Bytes(p, p + sizeof(StudentProfile));
}

inline void SetProfileBytes(const Bytes& bytes)
{
    memcpy(&StudentProfile, bytes.data(), std::min(bytes.size(), sizeof(StudentProfile)));
}

// A saved profile: version 2.3 and every range within its page's limits.
inline Bytes ValidProfileImage()
{
    StudentProfileRecord saved = StudentProfile;
    ResetProfile();
    StudentProfile.ProfileVersion = 2.3f;
    Bytes bytes = ProfileBytes();
    StudentProfile = saved;
    return bytes;
}

template <typename T>
void PutAt(Bytes& bytes, size_t offset, T value)
{
    memcpy(bytes.data() + offset, &value, sizeof(value));
}

// Profile files in a folder of their own. The program starts without a
// client size of its own, as a user's window would.
class ProfileTest : public ProgramTest {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quizzle-profile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        InstallModalHandler();
        Start();
        pmtest::Events().clear();
        requests.clear();
    }

    void TearDown() override
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(folder, ignored);
        pmtest::ClearFailures();
    }

public:
    std::string Path(const std::string& name) const { return folder + "/" + name; }

    static void WriteFile(const std::string& path, const Bytes& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static Bytes ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The title with `path` current and unchanged: its name without the folder and the .prf.
    static std::string TitleOf(const std::string& path)
    {
        std::string name = std::filesystem::path(path).filename().string();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".prf") == 0)
            name.resize(name.size() - 4);
        return "Quizzle - " + name;
    }

    static std::string Title()
    {
        CHAR title[ProfilePathSize + 100] = "";
        WinQueryWindowText(WinWindowFromID(MainFrame, FID_TITLEBAR), sizeof(title), title);
        return title;
    }

    std::string folder;
};
