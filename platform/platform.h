#pragma once
// The window, dialog, graphics, help, file and settings services the program uses.

#include "platform/pmdev.h"
#include "platform/pmdos.h"
#include "platform/pmfiledlg.h"
#include "platform/pmgpi.h"
#include "platform/pmhelp.h"
#include "platform/pmres.h"
#include "platform/pmnls.h"
#include "platform/pmshl.h"
#include "platform/pmtypes.h"
#include "platform/pmwin.h"
