#include "profile/ProfileFile.h"
#include "profile/ProfilePages.h"

// A hand-made or damaged file may bring any LONG; the question drawers rely on
// the ranges the pages allow. Min above Max is left for the drawers to absorb.
void ClampProfileRanges()
{
    for (ULONG p = 0; p < ProfilePageCount; p++) {
        const ProfilePage& page = *ProfilePages[p];
        for (ULONG i = 0; i < page.SpinButtonCount; i++) {
            const PageSpinButton& spin = page.SpinButtons[i];
            LONG& field = StudentProfile.*spin.Field;
            if (field < spin.Lower) {
                field = spin.Lower;
            } else if (field > spin.Upper) {
                field = spin.Upper;
            }
        }
    }
}
