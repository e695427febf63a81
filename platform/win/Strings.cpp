/*
 * Copies a string or message resource, found by id and passed through WinNlsText, into the
 * caller's buffer. Both entry points share LoadText and differ in the table, the translation
 * context and the name by which a test makes the call fail.
 */
#include <cstring>
#include <string_view>

#include "platform/pmnls.h"
#include "platform/pmtest.h"
#include "platform/pmwin.h"
#include "platform/win/ActiveResources.h"
#include "platform/win/Window.h"

namespace {

LONG LoadText(std::string_view call, PCSZ context, const STRINGRESOURCE* table, ULONG count, ULONG id, LONG cchMax, PSZ buffer)
{
    if (!buffer || cchMax < 1) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return 0;
    }
    // From here on a failing call leaves an empty string, not stale text.
    buffer[0] = '\0';
    if (pmtest::ShouldFail(call)) {
        SetLastError(PMERR_RESOURCE_NOT_FOUND);
        return 0;
    }
    for (ULONG i = 0; table && i < count; ++i) {
        if (table[i].id != id || !table[i].pszText)
            continue;
        const PCSZ text = WinNlsText(context, table[i].pszText);
        const size_t length = std::strlen(text);
        // One byte is kept for the terminator: with cchMax 8, a text of 12 bytes gives 7 bytes and
        // returns 7.
        const size_t copied = std::min(length, static_cast<size_t>(cchMax) - 1);
        std::memcpy(buffer, text, copied);
        buffer[copied] = '\0';
        return static_cast<LONG>(copied);
    }
    SetLastError(PMERR_RESOURCE_NOT_FOUND);
    return 0;
}

}  // namespace

LONG WinLoadString(HAB, HMODULE, ULONG id, LONG cchMax, PSZ pchBuffer)
{
    return LoadText("WinLoadString", "Strings", ActiveResources().pStrings, ActiveResources().cStrings, id, cchMax, pchBuffer);
}

LONG WinLoadMessage(HAB, HMODULE, ULONG id, LONG cchMax, PSZ pchBuffer)
{
    return LoadText("WinLoadMessage", "Messages", ActiveResources().pMessages, ActiveResources().cMessages, id, cchMax, pchBuffer);
}
