#include <QFile>
#include <QSettings>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/ini/Profile.h"
#include "platform/pmshl.h"

namespace {

// The settings of one call, or none when there are none to use: another
// profile than the user's, the settings switched off, or names missing.
std::unique_ptr<QSettings> OpenProfile(HINI hini, PCSZ app)
{
    if (hini != HINI_USERPROFILE || app == nullptr || app[0] == '\0')
        return nullptr;
    const QString file = ProgramSettingsFile();
    if (file.isEmpty())
        return nullptr;
    auto settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    // Keys hold their text as given, with no type markers of the toolkit's.
    settings->beginGroup(QString::fromUtf8(app));
    return settings;
}

// A damaged file holds nothing the program can trust. (A file that cannot
// be read holds nothing anyway; one that cannot be written still reads.)
bool Readable(const QSettings& settings)
{
    return settings.status() != QSettings::FormatError;
}

}  // namespace

ULONG PrfQueryProfileString(HINI hini, PCSZ pszApp, PCSZ pszKey, PCSZ pszDefault, PVOID pBuffer, ULONG cchBufferMax)
{
    if (pBuffer == nullptr || cchBufferMax == 0)
        return 0;
    auto* buffer = static_cast<char*>(pBuffer);
    buffer[0] = '\0';
    QByteArray text;
    bool found = false;
    if (pszKey != nullptr) {
        if (std::unique_ptr<QSettings> settings = OpenProfile(hini, pszApp); settings && Readable(*settings)) {
            const QVariant value = settings->value(QString::fromUtf8(pszKey));
            if (value.isValid() && value.canConvert<QString>()) {
                text = value.toString().toUtf8();
                found = true;
            }
        }
    }
    if (!found) {
        if (pszDefault == nullptr)
            return 0;
        text = QByteArray(pszDefault);
    }
    const ULONG length = static_cast<ULONG>(text.size()) < cchBufferMax - 1 ? static_cast<ULONG>(text.size())
                                                                            : cchBufferMax - 1;
    memcpy(buffer, text.constData(), length);
    buffer[length] = '\0';
    return length + 1;
}

BOOL PrfWriteProfileString(HINI hini, PCSZ pszApp, PCSZ pszKey, PCSZ pszData)
{
    std::unique_ptr<QSettings> settings = OpenProfile(hini, pszApp);
    if (!settings)
        return FALSE;
    // A damaged file reads as holding nothing, so the first write starts it afresh.
    if (settings->status() == QSettings::FormatError) {
        const QString file = settings->fileName();
        settings.reset();
        QFile::remove(file);
        settings = OpenProfile(hini, pszApp);
        if (!settings)
            return FALSE;
    }
    // The toolkit keeps a change that could not be written for the next
    // reader of the file; put back what the file holds, so no one sees it.
    QVariantMap before;
    for (const QString& key : settings->childKeys())
        before.insert(key, settings->value(key));
    if (pszKey == nullptr) {
        settings->remove(QString());
    } else if (pszData == nullptr) {
        settings->remove(QString::fromUtf8(pszKey));
    } else {
        settings->setValue(QString::fromUtf8(pszKey), QString::fromUtf8(pszData));
    }
    // Writing also reads the file again; only a refused write is a failure.
    settings->sync();
    if (settings->status() != QSettings::AccessError)
        return TRUE;
    settings->remove(QString());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        settings->setValue(it.key(), it.value());
    return FALSE;
}

LONG PrfQueryProfileInt(HINI hini, PCSZ pszApp, PCSZ pszKey, LONG sDefault)
{
    CHAR text[32];
    if (PrfQueryProfileString(hini, pszApp, pszKey, nullptr, text, sizeof(text)) == 0)
        return sDefault;
    bool ok = false;
    const int value = QByteArray(text).trimmed().toInt(&ok, 10);
    return ok ? static_cast<LONG>(value) : sDefault;
}

BOOL PrfWriteProfileInt(HINI hini, PCSZ pszApp, PCSZ pszKey, LONG lValue)
{
    CHAR text[16];
    snprintf(text, sizeof(text), "%ld", static_cast<long>(lValue));
    return PrfWriteProfileString(hini, pszApp, pszKey, text);
}
