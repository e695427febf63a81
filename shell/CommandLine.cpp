#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "profile/profile.h"
#include "shell/internal.h"
#include "shell/shell.h"

namespace {

constexpr char Usage[] = NLS_TEXT(
    "Command line",
    "Usage: quizzle [OPTION]... [FILE.prf]\n"
    "Mathematics practice for school children: one question at a time, its answer\n"
    "on request, a teacher window, student profiles and a fraction calculator.\n"
    "\n"
    "With FILE, the program starts as usual and then opens that student profile,\n"
    "as File > Open does.\n"
    "\n"
    "  --lang LL    show the texts in language LL (de, fr, es, en) for this run;\n"
    "               Options > Language chooses it for every run\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and licence and exit\n"
    "\n"
    "The toolkit's own options work as well, among them -platform NAME,\n"
    "-style NAME and -reverse.\n");

// The name, version and copyright stand as they are in every language.
constexpr char VersionText[] =
    "Quizzle " QUIZZLE_VERSION "\n"
    "Copyright (C) 2026 The Quizzle developers.\n";

constexpr char LicenceText[] = NLS_TEXT(
    "Command line",
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n");

// The information is printed before the window system starts, in the
// language of --lang or else the desktop's.
void ChooseInformationLanguage(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc && strcmp(argv[i], "--") != 0; i++) {
        if (strcmp(argv[i], "--lang") == 0 && WinNlsSetLanguage(argv[i + 1]))
            return;
    }
    WinNlsSetLanguage("");
}

bool IsOption(const char* argument) { return argument[0] == '-' && argument[1] != '\0'; }

// A text that did not reach its reader (a closed output, a full disk) is a
// failure the caller's script must see.
int PrintInformation(const char* text)
{
    errno = 0;
    if (fputs(text, stdout) == EOF || fflush(stdout) == EOF || ferror(stdout)) {
        const int error = errno;
        fprintf(stderr, WinNlsText("Command line", "quizzle: cannot write to standard output: %s\n"),
                error != 0 ? strerror(error) : WinNlsText("Command line", "write error"));
        return 1;
    }
    return 0;
}

}  // namespace

int ReadInformationOptions(int argc, char** argv)
{
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--") == 0) {
            break;
        }
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            ChooseInformationLanguage(argc, argv);
            return PrintInformation(WinNlsText("Command line", Usage));
        }
        if (strcmp(argv[i], "--version") == 0) {
            ChooseInformationLanguage(argc, argv);
            return PrintInformation((std::string(VersionText) + WinNlsText("Command line", LicenceText)).c_str());
        }
    }
    return -1;
}

// Runs after start-up, once the toolkit has taken its own options out. A
// relative name is made absolute so the title and Save name the same file
// after the working folder is forgotten.
void OpenProfileFromCommandLine(int argc, char** argv)
{
    const char* given = nullptr;
    bool optionsEnded = false;
    for (int i = 1; i < argc; i++) {
        if (!optionsEnded && strcmp(argv[i], "--") == 0) {
            optionsEnded = true;
        } else if (!optionsEnded && strcmp(argv[i], "--lang") == 0) {
            // Taken at start (shell/Language.cpp), with its value.
            i++;
        } else if (!optionsEnded && IsOption(argv[i])) {
            fprintf(stderr, WinNlsText("Command line", "quizzle: unknown option %s ignored (see quizzle --help)\n"), argv[i]);
        } else if (given == nullptr) {
            given = argv[i];
        } else {
            fprintf(stderr, WinNlsText("Command line", "quizzle: one profile at a time; %s ignored\n"), argv[i]);
        }
    }
    if (given == nullptr) {
        return;
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(given, error);
    const std::string name = error ? std::string(given) : absolute.lexically_normal().string();
    if (AskToSaveChanges()) {
        OpenProfileFile(name.c_str());
    }
}
