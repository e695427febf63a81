#include <cstdio>

#include "engine/engine.h"
#include "questions/DrawerKit.h"
#include "questions/number/RandomOtherThan.h"
#include "questions/number/number.h"

LogicQuestionRecord LogicQuestionState;

namespace {

constexpr PCSZ LogicPeople[] = {"Bill",    "Sam",   "Rob",   "Sue",  "Carmen", "Lucas",
                                "Crystal", "Joann", "Ryan",  "Tom",  "Greg",   "Cassandra"};
constexpr PCSZ LogicActivities[] = {"go",   "run",  "go sailing", "play the computer", "eat",       "play",
                                    "ride", "go skiing", "fight", "climb the hill", "stay home", "stay out late"};
constexpr PCSZ AbilityWords[] = {"can't", "can"};
constexpr PCSZ TeacherWords[] = {"No", "Yes"};
// The choices offered, in this order whatever the answer.
constexpr PCSZ AnswerWords[] = {"Yes", "No"};

constexpr LONG LastPerson = sizeof(LogicPeople) / sizeof(LogicPeople[0]) - 1;
constexpr LONG LastActivity = sizeof(LogicActivities) / sizeof(LogicActivities[0]) - 1;

// Whether person C can: both facts for "and" (801), either for "or" (802).
LONG LogicAnswer(const LogicQuestionRecord& q)
{
    if (CurrentKind == 802)
        return q.LogicFactA || q.LogicFactB ? 1 : 0;
    return q.LogicFactA && q.LogicFactB ? 1 : 0;
}

void GenerateLogicQuestion()
{
    LogicQuestionRecord& q = LogicQuestionState;
    q.LogicPersonA = RandomInRange(0, LastPerson);
    q.LogicPersonB = RandomOtherThan(0, LastPerson, &q.LogicPersonA, 1);
    const LONG taken[2] = {q.LogicPersonA, q.LogicPersonB};
    q.LogicPersonC = RandomOtherThan(0, LastPerson, taken, 2);
    q.LogicActivity = RandomInRange(0, LastActivity);
    q.LogicFactA = RandomInRange(0, 1);
    q.LogicFactB = RandomInRange(0, 1);
    AnswerValue.numerator = LogicAnswer(q);
}

// Indexes a test left outside the tables show their nearest entry.
PCSZ Person(LONG index)
{
    return LogicPeople[Clamp(index, 0, LastPerson)];
}

PCSZ Word(const PCSZ (&words)[2], LONG truth)
{
    return words[truth != 0 ? 1 : 0];
}

}  // namespace

LONG DrawLogicQuestion(HPS hps)
{
    if (NewQuestion) {
        GenerateLogicQuestion();
        NewQuestion = 0;
    }
    const LogicQuestionRecord& q = LogicQuestionState;
    const PCSZ a = Person(q.LogicPersonA);
    const PCSZ b = Person(q.LogicPersonB);
    const PCSZ c = Person(q.LogicPersonC);
    const PCSZ x = LogicActivities[Clamp(q.LogicActivity, 0, LastActivity)];
    const LONG answer = LogicAnswer(q);

    ShowTeacherLine(Word(TeacherWords, answer));
    ExpectedAnswer = ChoiceAnswer(AnswerWords, 2, answer != 0 ? 0 : 1);

    const LONG left = 100;
    LONG y = PaintRect.yTop / 2;
    CHAR line[160];
    GpiSetColor(hps, CLR_BLACK);
    std::snprintf(line, sizeof(line), CurrentKind == 802 ? "If %s can %s or %s can %s" : "If %s can %s and %s can %s",
                  a, x, b, x);
    DrawTextAt(hps, left, y, line);
    // The rule says what happens either way, so that "can't" follows from
    // it as well as "can".
    y -= CharHeight;
    std::snprintf(line, sizeof(line), "then %s can %s, otherwise %s can't.", c, x, c);
    DrawTextAt(hps, left, y, line);
    y -= 2 * CharHeight;
    std::snprintf(line, sizeof(line), "%s %s %s.", a, Word(AbilityWords, q.LogicFactA), x);
    DrawTextAt(hps, left, y, line);
    y -= CharHeight;
    std::snprintf(line, sizeof(line), "%s %s %s.", b, Word(AbilityWords, q.LogicFactB), x);
    DrawTextAt(hps, left, y, line);
    y -= 2 * CharHeight;
    std::snprintf(line, sizeof(line), "Can %s %s?", c, x);
    DrawTextAt(hps, left, y, line);

    if (ShowAnswer) {
        y -= 2 * CharHeight;
        GpiSetColor(hps, CLR_RED);
        std::snprintf(line, sizeof(line), "%s %s %s.", c, Word(AbilityWords, answer), x);
        DrawTextAt(hps, left, y, line);
    }
    return 0;
}
