/*
 * Keeps the open descriptors in one process-wide vector, where -1 marks a free slot. The lowest
 * free slot is reused before the vector grows: with {5, -1, 7}, adding 9 returns handle 2.
 */
#include "platform/dos/Dos.h"

#include <cstddef>
#include <new>
#include <vector>

namespace {

std::vector<int>& Slots()
{
    static std::vector<int> slots;
    return slots;
}

}  // namespace

HFILE AddDosFile(int fd)
{
    auto& slots = Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] < 0) {
            slots[i] = fd;
            return static_cast<HFILE>(i + 1);
        }
    }
    try {
        slots.push_back(fd);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return static_cast<HFILE>(slots.size());
}

int DosFileDescriptor(HFILE hf)
{
    auto& slots = Slots();
    if (hf == 0 || hf > slots.size())
        return -1;
    return slots[hf - 1];
}

int RemoveDosFile(HFILE hf)
{
    int fd = DosFileDescriptor(hf);
    // A descriptor that is not negative also proves hf is in range.
    if (fd >= 0)
        Slots()[hf - 1] = -1;
    return fd;
}
