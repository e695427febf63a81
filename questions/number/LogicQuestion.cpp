#include <cstdio>

#include "engine/engine.h"
#include "questions/DrawerKit.h"
#include "questions/number/RandomOtherThan.h"
#include "questions/number/number.h"

LogicQuestionRecord LogicQuestionState;

namespace {

// The names and activities fill the sentences below; a language may give
// names its children know. The activities are what a person "can" do, as
// the sentences take them.
constexpr PCSZ LogicPeople[] = {
    //: A first name; use one common in your language if you like.
    NLS_TEXT("Logic", "Bill"),    NLS_TEXT("Logic", "Sam"),    NLS_TEXT("Logic", "Rob"),
    NLS_TEXT("Logic", "Sue"),     NLS_TEXT("Logic", "Carmen"), NLS_TEXT("Logic", "Lucas"),
    NLS_TEXT("Logic", "Crystal"), NLS_TEXT("Logic", "Joann"),  NLS_TEXT("Logic", "Ryan"),
    NLS_TEXT("Logic", "Tom"),     NLS_TEXT("Logic", "Greg"),   NLS_TEXT("Logic", "Cassandra")};
constexpr PCSZ LogicActivities[] = {
    //: What someone can do: fills "If %s can %s ...", "Can %s %s?".
    NLS_TEXT("Logic", "go"),         NLS_TEXT("Logic", "run"),
    NLS_TEXT("Logic", "go sailing"), NLS_TEXT("Logic", "play the computer"),
    NLS_TEXT("Logic", "eat"),        NLS_TEXT("Logic", "play"),
    NLS_TEXT("Logic", "ride"),       NLS_TEXT("Logic", "go skiing"),
    NLS_TEXT("Logic", "fight"),      NLS_TEXT("Logic", "climb the hill"),
    NLS_TEXT("Logic", "stay home"),  NLS_TEXT("Logic", "stay out late")};
// A fact or the answer: the person, then the activity.
constexpr PCSZ AbilitySentences[] = {NLS_TEXT("Logic", "%s can't %s."), NLS_TEXT("Logic", "%s can %s.")};
constexpr PCSZ TeacherWords[] = {NLS_TEXT("Logic", "No"), NLS_TEXT("Logic", "Yes")};
// The choices offered, in this order whatever the answer.
constexpr PCSZ AnswerWords[] = {NLS_TEXT("Logic", "Yes"), NLS_TEXT("Logic", "No")};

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
    return WinNlsText("Logic", LogicPeople[Clamp(index, 0, LastPerson)]);
}

PCSZ Word(const PCSZ (&words)[2], LONG truth)
{
    return WinNlsText("Logic", words[truth != 0 ? 1 : 0]);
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
    const PCSZ x = WinNlsText("Logic", LogicActivities[Clamp(q.LogicActivity, 0, LastActivity)]);
    const LONG answer = LogicAnswer(q);

    ShowTeacherLine(Word(TeacherWords, answer));
    ExpectedAnswer = LookedUpChoiceAnswer("Logic", AnswerWords, 2, answer != 0 ? 0 : 1);

    const LONG left = 100;
    LONG y = PaintRect.yTop / 2;
    CHAR line[160];
    GpiSetColor(hps, CLR_BLACK);
    std::snprintf(line, sizeof(line),
                  CurrentKind == 802 ? WinNlsText("Logic", "If %s can %s or %s can %s")
                                     : WinNlsText("Logic", "If %s can %s and %s can %s"),
                  a, x, b, x);
    DrawTextAt(hps, left, y, line);
    // The rule says what happens either way, so that "can't" follows from
    // it as well as "can".
    y -= CharHeight;
    std::snprintf(line, sizeof(line), WinNlsText("Logic", "then %s can %s, otherwise %s can't."), c, x, c);
    DrawTextAt(hps, left, y, line);
    y -= 2 * CharHeight;
    std::snprintf(line, sizeof(line), Word(AbilitySentences, q.LogicFactA), a, x);
    DrawTextAt(hps, left, y, line);
    y -= CharHeight;
    std::snprintf(line, sizeof(line), Word(AbilitySentences, q.LogicFactB), b, x);
    DrawTextAt(hps, left, y, line);
    y -= 2 * CharHeight;
    std::snprintf(line, sizeof(line), WinNlsText("Logic", "Can %s %s?"), c, x);
    DrawTextAt(hps, left, y, line);

    if (ShowAnswer) {
        y -= 2 * CharHeight;
        GpiSetColor(hps, CLR_RED);
        std::snprintf(line, sizeof(line), Word(AbilitySentences, answer), c, x);
        DrawTextAt(hps, left, y, line);
    }
    return 0;
}
