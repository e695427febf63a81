/*
 * Holds one row per kind of question and looks a row up by its id. Selection walks the rows and
 * reads StudentProfile through each row's flag pointer, so a kind is switched on by its row and
 * not by code of its own. With only 505 and 501 on, the list is {505, 501}, and a draw of 20000
 * gives 20000 * 2 / 32768 = 1, which is 501. Rows that stop at the fifth value get AnswerNone for
 * alsoAnswer from the header. The row count must match QuestionKindCount: a row too few would
 * leave a null flag pointer for the selection to read through.
 */
#include "engine/QuestionKinds.h"

#include "questions/questions.h"

// The selection tests the kinds in this order, so the order decides which
// kind a given random draw picks. A kind without a drawer yet draws nothing.
// Of the date facts, the month and the trick question are answered by a
// choice, the others by a number.
const QuestionKind QuestionKinds[QuestionKindCount] = {
    {505, &StudentProfileRecord::Flag505, LargeFont, DrawFractionQuestion, AnswerFraction},
    {501, &StudentProfileRecord::Flag501, LargeFont, DrawFractionQuestion, AnswerFraction},
    {510, &StudentProfileRecord::Flag510, LargeFont, DrawFractionQuestion, AnswerFraction},
    {507, &StudentProfileRecord::Flag507, LargeFont, DrawFractionQuestion, AnswerFraction},
    {503, &StudentProfileRecord::Flag503, LargeFont, DrawFractionQuestion, AnswerFraction},
    {509, &StudentProfileRecord::Flag509, LargeFont, DrawFractionQuestion, AnswerFraction},
    {512, &StudentProfileRecord::Flag512, LargeFont, DrawFractionQuestion, AnswerChoice},
    {703, &StudentProfileRecord::Flag703, LargeFont, DrawIntegerQuestion, AnswerWhole},
    {706, &StudentProfileRecord::Flag706, LargeFont, DrawIntegerQuestion, AnswerWhole},
    {705, &StudentProfileRecord::Flag705, LargeFont, DrawIntegerQuestion, AnswerWhole},
    {704, &StudentProfileRecord::Flag704, LargeFont, DrawIntegerQuestion, AnswerRemainder},
    {701, &StudentProfileRecord::Flag701, LargeFont, DrawIntegerQuestion, AnswerWhole},
    {702, &StudentProfileRecord::Flag702, LargeFont, DrawIntegerQuestion, AnswerWhole},
    {604, &StudentProfileRecord::Flag604, DefaultFont, DrawTwoDimensionalShapes, AnswerChoice},
    {602, &StudentProfileRecord::Flag602, DefaultFont, DrawBasicLinesAndAngles, AnswerChoice},
    {601, &StudentProfileRecord::Flag601, DefaultFont, DrawAdvancedLinesAndAngles, AnswerChoice},
    {901, &StudentProfileRecord::Flag901, LargeFont, DrawMetricLength, AnswerDecimal},
    {903, &StudentProfileRecord::Flag903, LargeFont, DrawMetricMass, AnswerDecimal},
    {902, &StudentProfileRecord::Flag902, LargeFont, DrawMetricVolume, AnswerDecimal},
    {603, &StudentProfileRecord::Flag603, DefaultFont, DrawPartsOfCircle, AnswerChoice},
    {205, &StudentProfileRecord::Flag205, DefaultFont, DrawAreaTriangle, AnswerWhole},
    {204, &StudentProfileRecord::Flag204, DefaultFont, DrawAreaSquare, AnswerWhole},
    {203, &StudentProfileRecord::Flag203, DefaultFont, DrawAreaRectangle, AnswerWhole},
    {201, &StudentProfileRecord::Flag201, DefaultFont, DrawAreaCircle, AnswerDecimal},
    {202, &StudentProfileRecord::Flag202, DefaultFont, DrawAreaParallelogram, AnswerWhole},
    {1104, &StudentProfileRecord::Flag1104, DefaultFont, DrawPerimeterSquare, AnswerWhole},
    {1103, &StudentProfileRecord::Flag1103, DefaultFont, DrawPerimeterRectangle, AnswerWhole},
    {1101, &StudentProfileRecord::Flag1101, DefaultFont, DrawPerimeterCircle, AnswerDecimal},
    {1105, &StudentProfileRecord::Flag1105, DefaultFont, DrawPerimeterTriangle, AnswerWhole},
    {1102, &StudentProfileRecord::Flag1102, DefaultFont, DrawPerimeterParallelogram, AnswerWhole},
    {301, &StudentProfileRecord::Flag301, DefaultFont, DrawDateTimeLevel1, AnswerWhole, AnswerChoice},
    {302, &StudentProfileRecord::Flag302, DefaultFont, DrawDateTimeLevel2, AnswerWhole},
    {1201, &StudentProfileRecord::Flag1201, DefaultFont, DrawZingers, AnswerChoice},
    {1001, &StudentProfileRecord::Flag1001, LargeFont, DrawPercentQuestion, AnswerDecimal},
    {1002, &StudentProfileRecord::Flag1002, LargeFont, DrawPercentQuestion, AnswerDecimal},
    {1003, &StudentProfileRecord::Flag1003, LargeFont, DrawPercentQuestion, AnswerDecimal},
    {1004, &StudentProfileRecord::Flag1004, LargeFont, DrawPercentQuestion, AnswerDecimal},
    {1005, &StudentProfileRecord::Flag1005, LargeFont, DrawPercentQuestion, AnswerFraction},
    {401, &StudentProfileRecord::Flag401, LargeFont, DrawFactorQuestion, AnswerList},
    {402, &StudentProfileRecord::Flag402, LargeFont, DrawFactorQuestion, AnswerWhole},
    {403, &StudentProfileRecord::Flag403, LargeFont, DrawFactorQuestion, AnswerWhole},
    {404, &StudentProfileRecord::Flag404, LargeFont, DrawFactorQuestion, AnswerList},
    {801, &StudentProfileRecord::Flag801, DefaultFont, DrawLogicQuestion, AnswerChoice},
    {802, &StudentProfileRecord::Flag802, DefaultFont, DrawLogicQuestion, AnswerChoice},
    {3201, &StudentProfileRecord::Flag3201, DefaultFont, DrawFormulas, AnswerChoice},
    {3202, &StudentProfileRecord::Flag3202, DefaultFont, DrawFormulas, AnswerChoice},
    {3203, &StudentProfileRecord::Flag3203, DefaultFont, DrawFormulas, AnswerChoice},
    {3204, &StudentProfileRecord::Flag3204, DefaultFont, DrawFormulas, AnswerChoice},
    {3205, &StudentProfileRecord::Flag3205, DefaultFont, DrawFormulas, AnswerChoice},
    {3301, &StudentProfileRecord::Flag3301, DefaultFont, DrawFormulas, AnswerChoice},
    {3302, &StudentProfileRecord::Flag3302, DefaultFont, DrawFormulas, AnswerChoice},
    {3303, &StudentProfileRecord::Flag3303, DefaultFont, DrawFormulas, AnswerChoice},
    {3304, &StudentProfileRecord::Flag3304, DefaultFont, DrawFormulas, AnswerChoice},
    {3305, &StudentProfileRecord::Flag3305, DefaultFont, DrawFormulas, AnswerChoice},
    {3401, &StudentProfileRecord::Flag3401, DefaultFont, DrawFormulas, AnswerChoice},
    {3402, &StudentProfileRecord::Flag3402, DefaultFont, DrawFormulas, AnswerChoice},
    {3403, &StudentProfileRecord::Flag3403, DefaultFont, DrawFormulas, AnswerChoice},
    {3404, &StudentProfileRecord::Flag3404, DefaultFont, DrawFormulas, AnswerChoice},
    {3405, &StudentProfileRecord::Flag3405, DefaultFont, DrawFormulas, AnswerChoice},
    {3406, &StudentProfileRecord::Flag3406, DefaultFont, DrawFormulas, AnswerChoice},
    {3407, &StudentProfileRecord::Flag3407, DefaultFont, DrawFormulas, AnswerChoice},
    {3408, &StudentProfileRecord::Flag3408, DefaultFont, DrawFormulas, AnswerChoice},
    {3501, &StudentProfileRecord::Flag3501, DefaultFont, DrawFormulas, AnswerChoice},
    {3502, &StudentProfileRecord::Flag3502, DefaultFont, DrawFormulas, AnswerChoice},
    {3503, &StudentProfileRecord::Flag3503, DefaultFont, DrawFormulas, AnswerChoice},
    {3504, &StudentProfileRecord::Flag3504, DefaultFont, DrawFormulas, AnswerChoice},
    {3505, &StudentProfileRecord::Flag3505, DefaultFont, DrawFormulas, AnswerChoice},
    {3506, &StudentProfileRecord::Flag3506, DefaultFont, DrawFormulas, AnswerChoice},
};

// Searches from the first row on, because the rows stand in selection order and not by id (505
// comes before 501), so a binary search would miss entries. For 501 the first row fails and the
// second is returned. The pointer leads into the constant table itself: it stays valid as long as
// the program runs, and the caller neither frees it nor writes through it. Ids have to be unique,
// since selection passes on the id alone and a second row with the same id could never be reached
// from here.
const QuestionKind* FindQuestionKind(SHORT kind)
{
    // The loop variable has to be a reference. The address returned below is then that of the
    // table's own row; a copy would be gone when the function returns, and the caller would hold a
    // pointer to nothing.
    for (const QuestionKind& entry : QuestionKinds) {
        // The whole id is compared, not a group or a range: 3201 and 3202 share a drawer but are
        // rows of their own. The first match ends the search, and the last row, 3506, is found
        // after 68 comparisons.
        if (entry.kind == kind)
            return &entry;
    }
    // Reached for 0 too, the value SelectQuestion leaves in CurrentKind when no flag is on. A
    // caller that passes CurrentKind therefore has to test the result before it reads the font or
    // the drawer.
    return nullptr;
}
