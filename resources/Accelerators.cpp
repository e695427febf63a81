#include "resources/ids.h"
#include "resources/tables.h"

namespace {

// The editing keys reach the command table and do nothing there; the help
// subtable still explains them.
const ACCEL MainAccelerators[] = {
    {AF_VIRTUALKEY | AF_ALT, VK_BACKSPACE, CmdUndo},
    {AF_VIRTUALKEY | AF_SHIFT, VK_DELETE, CmdCut},
    {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, CmdCopy},
    {AF_VIRTUALKEY | AF_SHIFT, VK_INSERT, CmdPaste},
    {AF_VIRTUALKEY, VK_DELETE, CmdClear},
    {AF_CHAR | AF_CONTROL, 'q', CmdExit},
};

}  // namespace

const ACCELTABLE AccelTables[] = {
    {1, 437, MainAccelerators, sizeof(MainAccelerators) / sizeof(MainAccelerators[0])},
};
const ULONG AccelTableCount = 1;
