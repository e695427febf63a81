/*
 * Finds the program's folders and copies their names into a caller's buffer, as bytes in the file
 * system's encoding. Both queries build a QString path and leave the check of the buffer to
 * CopyPath, so a result that does not fit is refused whole and the buffer stays as it was.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstring>

#include "platform/pmdos.h"

namespace {

APIRET CopyPath(const QString& path, PSZ pszPath, ULONG cbPath)
{
    const QByteArray bytes = QFile::encodeName(path);
    // The + 1 is for the terminator: a path of 10 bytes needs a cbPath of at least 11.
    if (!pszPath || static_cast<ULONG>(bytes.size()) + 1 > cbPath)
        return ERROR_FILENAME_EXCED_RANGE;
    std::memcpy(pszPath, bytes.constData(), static_cast<size_t>(bytes.size()) + 1);
    return NO_ERROR;
}

QString ProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // applicationDirPath needs an application object; before there is one, the link to the running
    // executable serves. Dropping the last section turns "/opt/q/bin/app" into "/opt/q/bin".
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

}  // namespace

APIRET DosQueryAppDataPath(PSZ pszPath, ULONG cbPath)
{
    // The folder is named by the program, not by whatever application name
    // the process was given, so that every tool finds the same histories.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return ERROR_PATH_NOT_FOUND;
    const QString folder = QDir(base).filePath(QStringLiteral("quizzle"));
    if (!QDir().mkpath(folder))
        return ERROR_PATH_NOT_FOUND;
    return CopyPath(folder + QLatin1Char('/'), pszPath, cbPath);
}

APIRET DosQueryProgramFile(PCSZ pszName, PSZ pszPath, ULONG cbPath)
{
    if (!pszName || !*pszName)
        return ERROR_INVALID_PARAMETER;
    const QString name = QFile::decodeName(pszName);
    const QDir program(ProgramFolder());
    // A file beside the executable wins over one in the share folder. For a program in /usr/bin
    // the second candidate becomes /usr/share/quizzle/ and the name, once cleanPath has folded the
    // "..".
    for (const QString& candidate : {program.filePath(name), program.filePath(QStringLiteral("../share/quizzle/") + name)}) {
        if (QFileInfo(candidate).isFile())
            return CopyPath(QDir::cleanPath(candidate), pszPath, cbPath);
    }
    return ERROR_OPEN_FAILED;
}
