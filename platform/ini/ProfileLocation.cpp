#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <optional>

#include "platform/ini/Profile.h"
#include "platform/pmtest.h"

namespace {

constexpr char OrganisationName[] = "quizzle";
constexpr char ApplicationName[] = "quizzle";

// Set by the test seam: a folder of its own, or an empty text for none at all.
std::optional<QString>& FolderOverride()
{
    static auto* folder = new std::optional<QString>;
    return *folder;
}

}  // namespace

namespace pmtest {

void UseSettingsFolder(const char* folder)
{
    FolderOverride() = folder != nullptr ? QString::fromUtf8(folder) : QString();
}

}  // namespace pmtest

void NameTheProgramForSettings()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(OrganisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationName));
}

// Looked up on every use, so a configuration folder set after the start
// (XDG_CONFIG_HOME in a test) is followed.
QString ProgramSettingsFolder()
{
    const std::optional<QString>& folder = FolderOverride();
    const QString base = folder ? *folder : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return {};
    return base + QLatin1Char('/') + QString::fromLatin1(OrganisationName);
}

QString ProgramSettingsFile()
{
    const QString folder = ProgramSettingsFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QString::fromLatin1(ApplicationName) + QStringLiteral(".conf");
}

void KeepToolkitSettingsWithTheProgram()
{
    QString folder = ProgramSettingsFolder();
    // With the settings off the toolkit's go nowhere that exists.
    if (folder.isEmpty())
        folder = QStringLiteral("/nonexistent/quizzle");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}
