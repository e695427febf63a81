/*
 * Derives a sheet's default title from the current profile's path, and a PDF file name from a
 * title, cutting results to the caller's buffer.
 */
#include <cstdio>
#include <cstring>

#include "profile/profile.h"
#include "shell/shell.h"
#include "worksheet/worksheet.h"

void WorksheetDefaultTitle(PSZ title, ULONG size)
{
    if (size == 0)
        return;
    const char* slash = std::strrchr(CurrentFileName, '/');
    const char* base = slash ? slash + 1 : CurrentFileName;
    CHAR name[ProfilePathSize];
    std::snprintf(name, sizeof(name), "%s", base);
    // Only the last extension goes, so "a.b.c" gives "a.b"; a name whose only dot comes first,
    // such as ".abc", stays whole.
    if (char* dot = std::strrchr(name, '.'); dot && dot != name)
        *dot = '\0';
    if (name[0] == '\0') {
        std::snprintf(title, size, "%s", DefaultStudentName);
        return;
    }
    std::snprintf(title, size, "%s", name);
}

void WorksheetFileName(PCSZ title, PSZ name, ULONG size)
{
    if (size == 0)
        return;
    constexpr char Suffix[] = ".pdf";
    CHAR stem[256];
    std::snprintf(stem, sizeof(stem), "%s", title);
    for (char* c = stem; *c != '\0'; ++c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and
        // accented letters would turn into underscores.
        if (*c == '/' || *c == '\\' || (static_cast<unsigned char>(*c) < 0x20))
            *c = '_';
    }
    if (stem[0] == '\0' || std::strcmp(stem, ".") == 0 || std::strcmp(stem, "..") == 0)
        std::snprintf(stem, sizeof(stem), "worksheet");
    std::snprintf(name, size, "%s%s", stem, Suffix);
}
