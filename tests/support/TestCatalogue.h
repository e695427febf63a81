#pragma once
// A catalogue of the test's own, compiled with the build's lrelease into a
// temporary folder that the lookup then reads instead of the program's
// catalogues; the folder goes again with the object. QUIZZLE_LRELEASE is
// the tool's path, given to the test programs that use this.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/pmtest.h"

class TestCatalogue {
public:
    // Compiles ts as quizzle_<language>.qm and makes the lookup read it.
    void Install(const char* language, const char* ts)
    {
        if (folder_.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "quizzle-catalogue-XXXXXX").string();
            ASSERT_NE(mkdtemp(pattern.data()), nullptr);
            folder_ = pattern;
        }
        const std::filesystem::path source = folder_ / (std::string("quizzle_") + language + ".ts");
        std::ofstream(source) << ts;
        const std::string command = std::string(QUIZZLE_LRELEASE) + " -silent " + source.string() + " -qm " +
                                    (folder_ / (std::string("quizzle_") + language + ".qm")).string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        pmtest::UseTranslationFolder(folder_.c_str());
    }
    const std::filesystem::path& Folder() const { return folder_; }
    ~TestCatalogue()
    {
        pmtest::UseTranslationFolder(nullptr);
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};
