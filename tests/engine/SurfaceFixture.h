/*
 * Gives each test a fresh 640 by 480 surface, a device context on it and a presentation space on
 * that, built in this order and destroyed in reverse. What a test draws through hps is recorded in
 * journal, which Entries filters by operation and colour.
 */
#pragma once
// A presentation space on a bare surface, journalled as "main": for the
// drawing helpers that need no window.

#include <gtest/gtest.h>

#include "platform/gpi/Surface.h"
#include "support/ProgramFixture.h"

class SurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        anchor = WinInitialize(0);
        ASSERT_NE(anchor, NULLHANDLE);
        surface.Resize(640, 480, 1.0);
        dc = CreateSurfaceDC(&surface);
        SIZEL size = {0, 0};
        hps = GpiCreatePS(anchor, dc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
        ASSERT_NE(hps, NULLHANDLE);
        pmtest::AttachJournal(hps, "main", &journal);
    }

    void TearDown() override
    {
        // Detached while hps still exists, so nothing keeps a pointer to the journal member.
        pmtest::AttachJournal(hps, "main", nullptr);
        GpiDestroyPS(hps);
        DestroySurfaceDC(dc);
    }

    std::vector<JournalEntry> Entries(const std::string& op, const std::string& color = "") const
    {
        return Select(journal, "main", op, color);
    }

    LONG Advance(const char* text) const
    {
        // TXTBOX_CONCAT is where a following string would start, so this measures the advance, not
        // the ink.
        POINTL box[TXTBOX_COUNT] = {};
        GpiQueryTextBox(hps, static_cast<LONG>(std::strlen(text)), text, TXTBOX_COUNT, box);
        return box[TXTBOX_CONCAT].x;
    }

    HAB anchor = NULLHANDLE;
    Surface surface;
    HDC dc = NULLHANDLE;
    HPS hps = NULLHANDLE;
    pmtest::Journal journal;
};
