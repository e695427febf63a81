#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "platform/pmnls.h"

// Until translations are loaded every text is its English source.

PCSZ WinNlsText(PCSZ, PCSZ pszText)
{
    return pszText;
}

PCSZ WinNlsPlural(PCSZ, PCSZ pszText, PCSZ, LONG n)
{
    static std::set<std::string> texts;
    std::string text = pszText ? pszText : "";
    char number[16];
    std::snprintf(number, sizeof number, "%ld", static_cast<long>(n));
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + std::strlen(number)))
        text.replace(at, 2, number);
    return texts.insert(text).first->c_str();
}

APIRET DosQueryCtryInfo(ULONG cb, PCOUNTRYINFO pci, ULONG* pcbActual)
{
    const COUNTRYINFO english = {",", "."};
    const ULONG copied = cb < sizeof english ? cb : static_cast<ULONG>(sizeof english);
    if (pci)
        std::memcpy(pci, &english, copied);
    if (pcbActual)
        *pcbActual = copied;
    return 0;
}
