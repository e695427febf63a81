#include <QSettings>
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

// A damaged or unreadable file holds nothing the program can trust.
bool Readable(const QSettings& settings)
{
    return settings.status() == QSettings::NoError;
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
    if (pszKey == nullptr) {
        settings->remove(QString());
    } else if (pszData == nullptr) {
        settings->remove(QString::fromUtf8(pszKey));
    } else {
        settings->setValue(QString::fromUtf8(pszKey), QString::fromUtf8(pszData));
    }
    settings->sync();
    return settings->status() == QSettings::NoError ? TRUE : FALSE;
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
