/*
 * Counts how the session's questions ended in one shared record and writes those counts out as a
 * single line of text.
 */
#include <cstdio>

#include "shell/internal.h"

ScoreRecord SessionScore = {};

void ScoreRight(LONG wrongTries)
{
    if (wrongTries == 0)
        SessionScore.FirstTry++;
    else
        SessionScore.AfterRetry++;
    // A right answer after a retry lengthens the streak too; wrong tries alone do not break it.
    SessionScore.Streak++;
}

void ScoreShown()
{
    SessionScore.Shown++;
    // The streak restarts here, so right, right, shown, right leaves it at 1.
    SessionScore.Streak = 0;
}

void ScoreSkipped()
{
    SessionScore.Skipped++;
    SessionScore.Streak = 0;
}

void ResetScore()
{
    SessionScore = {};
}

void FormatScore(PSZ text, ULONG size, BOOL brief)
{
    const ScoreRecord& s = SessionScore;
    //: The score line, short where the window is narrow. Shown: the answers shown after two wrong tries.
    const char* format = brief ? WinNlsText("Answer box", "First try %ld  Retry %ld  Shown %ld  Skipped %ld  In a row %ld")
                               : WinNlsText("Answer box", "Right at the first try: %ld   After a retry: %ld   Shown: %ld   "
                                                          "Skipped: %ld   In a row: %ld");
    // Both formats take the five figures in this order; text too long for size is cut.
    std::snprintf(text, size, format, static_cast<long>(s.FirstTry), static_cast<long>(s.AfterRetry),
                  static_cast<long>(s.Shown), static_cast<long>(s.Skipped), static_cast<long>(s.Streak));
}
