/*
 * Defines dialog templates without controls, one for each of a series of page ids. Every template
 * has the same form: its id, an empty title, a size of 100 by 100 at the origin, no style or frame
 * flags, and a null control table with a count of 0.
 */
#include "resources/dialogs.h"

// Placeholder page templates; each page gets its controls with the notebook pages.
const DLGTEMPLATE Dialog200 = {200, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
// The number in the name repeats the id in the first field, and the two have to stay equal for a
// page to be found under its name. The null table and the count of 0 belong together: a count
// above 0 would send a reader through a null pointer.
const DLGTEMPLATE Dialog300 = {300, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog400 = {400, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog500 = {500, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog600 = {600, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog700 = {700, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog800 = {800, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog900 = {900, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog1000 = {1000, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog1100 = {1100, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog1200 = {1200, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
// The series jumps from 1200 to 1500 here; 1400 is the id of the notebook dialog itself.
const DLGTEMPLATE Dialog1500 = {1500, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog1600 = {1600, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog1700 = {1700, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog1800 = {1800, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog1900 = {1900, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog2000 = {2000, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog2100 = {2100, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog2200 = {2200, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog2300 = {2300, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog2400 = {2400, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog2500 = {2500, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog2800 = {2800, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog2900 = {2900, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
// Style 0 lacks WS_VISIBLE, so a window made from such a template starts hidden.
const DLGTEMPLATE Dialog3200 = {3200, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog3300 = {3300, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog3400 = {3400, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
const DLGTEMPLATE Dialog3500 = {3500, "", 0, 0, 100, 100, 0, 0, nullptr, 0, {}};
