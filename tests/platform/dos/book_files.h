/*
 * Gives a test a folder of its own under the system's temporary one and the helpers to name,
 * write, read and count files in it. Fixtures built on it call its SetUp before their own steps,
 * since the helpers need folder to be set, and its TearDown last.
 */
#pragma once
// A scratch folder for the file service tests, removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/pmtest.h"

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so pattern then holds the real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "quizzle-book-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        pmtest::ClearFailures();
        std::error_code ignored;
        // A test may have left the folder at mode 0500, where nothing can be removed; the owner's
        // rights come back first.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder, ignored);
    }

    std::string Path(const std::string& name) const { return (folder / name).string(); }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    size_t EntryCount() const
    {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }

    static bool Privileged() { return geteuid() == 0; }

    std::filesystem::path folder;
};
