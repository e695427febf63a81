// Writes the profiles of school years 1 to 8 into a folder as year-1.prf to
// year-8.prf: the defaults with only the year's kinds on, and its ranges.

#include <cstdio>

#include "profile/ProfileFile.h"
#include "resources/presets/Presets.h"

namespace {

bool WritePreset(const char* folder, const PresetRecord& preset)
{
    ResetProfile();
    MakePresetProfile(preset, StudentProfile);
    StudentProfile.ProfileVersion = SavedProfileVersion;
    char path[4096];
    std::snprintf(path, sizeof(path), "%s/year-%d.prf", folder, preset.Year);
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(&StudentProfile, sizeof(StudentProfile), 1, file) == 1;
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quizzle-presets FOLDER\n");
        return 2;
    }
    for (const PresetRecord& preset : Presets) {
        if (!WritePreset(argv[1], preset)) {
            std::fprintf(stderr, "quizzle-presets: cannot write year %d into %s\n", preset.Year, argv[1]);
            return 1;
        }
    }
    return 0;
}
