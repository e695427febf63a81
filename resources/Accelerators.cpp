#include "resources/tables.h"

namespace {

// The editing keys reach the command table and do nothing there; the help
// subtable still explains them.
const ACCEL MainAccelerators[] = {
    {AF_VIRTUALKEY | AF_ALT, VK_BACKSPACE, 2100},
    {AF_VIRTUALKEY | AF_SHIFT, VK_DELETE, 2200},
    {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, 2300},
    {AF_VIRTUALKEY | AF_SHIFT, VK_INSERT, 2400},
    {AF_VIRTUALKEY, VK_DELETE, 2500},
};

}  // namespace

const ACCELTABLE AccelTables[] = {
    {1, 437, MainAccelerators, sizeof(MainAccelerators) / sizeof(MainAccelerators[0])},
};
const ULONG AccelTableCount = 1;
