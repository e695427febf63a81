/*
 * Translates between the request's fixed-size name field and Qt's paths. Reading splits the field
 * into a folder, a name and a filter, starting from the current directory and replacing it only by
 * a folder that exists; writing stores a whole path or nothing.
 */
#include "platform/filedlg/FileDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

FileDialogStart ParseInitialFileName(const char* name, size_t capacity, const QString& currentDirectory)
{
    FileDialogStart start;
    start.directory = QDir(currentDirectory).absolutePath();
    if (!name)
        return start;
    // strnlen stops at the capacity, so a field without a terminator is not read past its end.
    const QString text = QFile::decodeName(QByteArray(name, static_cast<qsizetype>(strnlen(name, capacity))));
    if (text.isEmpty())
        return start;
    const QString full = QDir(start.directory).absoluteFilePath(text);
    if (QFileInfo(full).isDir()) {
        start.directory = QDir::cleanPath(full);
        return start;
    }
    const qsizetype slash = full.lastIndexOf('/');
    // For "/x.prf" the slash is at 0 and left(0) would be empty, so the root is named outright.
    const QString folder = slash <= 0 ? QStringLiteral("/") : full.left(slash);
    const QString last = full.mid(slash + 1);
    if (QFileInfo(folder).isDir())
        start.directory = QDir::cleanPath(folder);
    if (last.contains('*') || last.contains('?')) {
        start.filter = last.toLower();
    } else {
        start.fileName = last;
        // A starting name keeps the list to files like it.
        const qsizetype dot = last.lastIndexOf('.');
        // "anna.Prf" gives "*.prf"; ".profile" and "anna." have no usable extension and give no
        // filter.
        if (dot > 0 && dot + 1 < last.size())
            start.filter = QStringLiteral("*") + last.mid(dot).toLower();
    }
    return start;
}

bool StoreFileName(const QString& path, char* dest, size_t capacity)
{
    const QByteArray bytes = QFile::encodeName(path);
    // With >= a byte remains for the terminator: 259 bytes fit a capacity of 260, 260 do not.
    if (capacity == 0 || static_cast<size_t>(bytes.size()) >= capacity || bytes.contains('\0'))
        return false;
    memcpy(dest, bytes.constData(), static_cast<size_t>(bytes.size()));
    dest[bytes.size()] = '\0';
    return true;
}
