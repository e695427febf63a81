#include <QLocale>
#include <cstring>

#include "platform/nls/Catalogues.h"
#include "platform/pmnls.h"

namespace {

// A separator of more than one byte (French groups with a narrow no-break
// space) is written as a plain space, which the record has room for.
void CopySeparator(const QString& separator, CHAR (&field)[2], char fallback)
{
    const QByteArray bytes = separator.toUtf8();
    field[0] = bytes.size() == 1 ? bytes[0] : separator.isEmpty() ? fallback : ' ';
    field[1] = '\0';
}

}  // namespace

APIRET DosQueryCtryInfo(ULONG cb, PCOUNTRYINFO pci, ULONG* pcbActual)
{
    COUNTRYINFO info = {",", "."};
    const std::string& language = CurrentCatalogues().language;
    if (language != "en") {
        const QLocale locale(QString::fromStdString(language));
        CopySeparator(locale.groupSeparator(), info.szThousandsSeparator, ',');
        CopySeparator(locale.decimalPoint(), info.szDecimal, '.');
    }
    const ULONG copied = cb < sizeof info ? cb : static_cast<ULONG>(sizeof info);
    if (pci)
        std::memcpy(pci, &info, copied);
    if (pcbActual)
        *pcbActual = copied;
    return 0;
}
