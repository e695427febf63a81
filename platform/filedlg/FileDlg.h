#pragma once
// File dialog: WinFileDlg as Qt's own dialog (FileDlgWidget.h) run by a
// window of a private class whose messages go to the program's dialog
// procedure. Seam: the tests' modal handler fills the request instead of a
// person.
//
// The file dialog's file name field, both ways. File names are the bytes
// the file system uses (UTF-8 here), as the program's texts are.

#include <QString>
#include <cstddef>

#include "platform/pmdos.h"

struct FileDialogStart {
    QString directory;  // absolute
    QString fileName;   // preselected, or empty
    QString filter;     // "*.prf", or empty for every file
};

// "*.Prf" lists the files matching *.prf (in any case) in currentDirectory;
// a path names the folder to show and the file to preselect, and its
// extension the filter; a folder that does not exist gives way to
// currentDirectory.
FileDialogStart ParseInitialFileName(const char* name, size_t capacity, const QString& currentDirectory);

// Stores path, terminated, if it fits into capacity bytes; a name that does
// not fit is refused rather than cut.
bool StoreFileName(const QString& path, char* dest, size_t capacity);
