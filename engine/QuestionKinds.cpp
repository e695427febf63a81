#include "engine/QuestionKinds.h"

#include "questions/questions.h"

// The selection tests the kinds in this order, so the order decides which
// kind a given random draw picks. A kind without a drawer yet draws nothing.
const QuestionKind QuestionKinds[QuestionKindCount] = {
    {505, &StudentProfileRecord::Flag505, LargeFont, DrawFractionQuestion},
    {501, &StudentProfileRecord::Flag501, LargeFont, DrawFractionQuestion},
    {510, &StudentProfileRecord::Flag510, LargeFont, DrawFractionQuestion},
    {507, &StudentProfileRecord::Flag507, LargeFont, DrawFractionQuestion},
    {503, &StudentProfileRecord::Flag503, LargeFont, DrawFractionQuestion},
    {509, &StudentProfileRecord::Flag509, LargeFont, DrawFractionQuestion},
    {512, &StudentProfileRecord::Flag512, LargeFont, DrawFractionQuestion},
    {703, &StudentProfileRecord::Flag703, LargeFont, DrawIntegerQuestion},
    {706, &StudentProfileRecord::Flag706, LargeFont, DrawIntegerQuestion},
    {705, &StudentProfileRecord::Flag705, LargeFont, DrawIntegerQuestion},
    {704, &StudentProfileRecord::Flag704, LargeFont, DrawIntegerQuestion},
    {701, &StudentProfileRecord::Flag701, LargeFont, DrawIntegerQuestion},
    {702, &StudentProfileRecord::Flag702, LargeFont, DrawIntegerQuestion},
    {604, &StudentProfileRecord::Flag604, DefaultFont, DrawTwoDimensionalShapes},
    {602, &StudentProfileRecord::Flag602, DefaultFont, DrawBasicLinesAndAngles},
    {601, &StudentProfileRecord::Flag601, DefaultFont, DrawAdvancedLinesAndAngles},
    {901, &StudentProfileRecord::Flag901, LargeFont, DrawMetricLength},
    {903, &StudentProfileRecord::Flag903, LargeFont, DrawMetricMass},
    {902, &StudentProfileRecord::Flag902, LargeFont, DrawMetricVolume},
    {603, &StudentProfileRecord::Flag603, DefaultFont, DrawPartsOfCircle},
    {205, &StudentProfileRecord::Flag205, DefaultFont, DrawAreaTriangle},
    {204, &StudentProfileRecord::Flag204, DefaultFont, DrawAreaSquare},
    {203, &StudentProfileRecord::Flag203, DefaultFont, DrawAreaRectangle},
    {201, &StudentProfileRecord::Flag201, DefaultFont, DrawAreaCircle},
    {202, &StudentProfileRecord::Flag202, DefaultFont, DrawAreaParallelogram},
    {1104, &StudentProfileRecord::Flag1104, DefaultFont, DrawPerimeterSquare},
    {1103, &StudentProfileRecord::Flag1103, DefaultFont, DrawPerimeterRectangle},
    {1101, &StudentProfileRecord::Flag1101, DefaultFont, DrawPerimeterCircle},
    {1105, &StudentProfileRecord::Flag1105, DefaultFont, DrawPerimeterTriangle},
    {1102, &StudentProfileRecord::Flag1102, DefaultFont, DrawPerimeterParallelogram},
    {301, &StudentProfileRecord::Flag301, DefaultFont, DrawDateTimeLevel1},
    {302, &StudentProfileRecord::Flag302, DefaultFont, DrawDateTimeLevel2},
    {1201, &StudentProfileRecord::Flag1201, DefaultFont, DrawZingers},
    {1001, &StudentProfileRecord::Flag1001, LargeFont, DrawPercentQuestion},
    {1002, &StudentProfileRecord::Flag1002, LargeFont, DrawPercentQuestion},
    {1003, &StudentProfileRecord::Flag1003, LargeFont, DrawPercentQuestion},
    {1004, &StudentProfileRecord::Flag1004, LargeFont, DrawPercentQuestion},
    {1005, &StudentProfileRecord::Flag1005, LargeFont, DrawPercentQuestion},
    {401, &StudentProfileRecord::Flag401, LargeFont, DrawFactorQuestion},
    {402, &StudentProfileRecord::Flag402, LargeFont, DrawFactorQuestion},
    {403, &StudentProfileRecord::Flag403, LargeFont, DrawFactorQuestion},
    {404, &StudentProfileRecord::Flag404, LargeFont, DrawFactorQuestion},
    {801, &StudentProfileRecord::Flag801, DefaultFont, DrawLogicQuestion},
    {802, &StudentProfileRecord::Flag802, DefaultFont, DrawLogicQuestion},
    {3201, &StudentProfileRecord::Flag3201, DefaultFont, DrawFormulas},
    {3202, &StudentProfileRecord::Flag3202, DefaultFont, DrawFormulas},
    {3203, &StudentProfileRecord::Flag3203, DefaultFont, DrawFormulas},
    {3204, &StudentProfileRecord::Flag3204, DefaultFont, DrawFormulas},
    {3205, &StudentProfileRecord::Flag3205, DefaultFont, DrawFormulas},
    {3301, &StudentProfileRecord::Flag3301, DefaultFont, DrawFormulas},
    {3302, &StudentProfileRecord::Flag3302, DefaultFont, DrawFormulas},
    {3303, &StudentProfileRecord::Flag3303, DefaultFont, DrawFormulas},
    {3304, &StudentProfileRecord::Flag3304, DefaultFont, DrawFormulas},
    {3305, &StudentProfileRecord::Flag3305, DefaultFont, DrawFormulas},
    {3401, &StudentProfileRecord::Flag3401, DefaultFont, DrawFormulas},
    {3402, &StudentProfileRecord::Flag3402, DefaultFont, DrawFormulas},
    {3403, &StudentProfileRecord::Flag3403, DefaultFont, DrawFormulas},
    {3404, &StudentProfileRecord::Flag3404, DefaultFont, DrawFormulas},
    {3405, &StudentProfileRecord::Flag3405, DefaultFont, DrawFormulas},
    {3406, &StudentProfileRecord::Flag3406, DefaultFont, DrawFormulas},
    {3407, &StudentProfileRecord::Flag3407, DefaultFont, DrawFormulas},
    {3408, &StudentProfileRecord::Flag3408, DefaultFont, DrawFormulas},
    {3501, &StudentProfileRecord::Flag3501, DefaultFont, DrawFormulas},
    {3502, &StudentProfileRecord::Flag3502, DefaultFont, DrawFormulas},
    {3503, &StudentProfileRecord::Flag3503, DefaultFont, DrawFormulas},
    {3504, &StudentProfileRecord::Flag3504, DefaultFont, DrawFormulas},
    {3505, &StudentProfileRecord::Flag3505, DefaultFont, DrawFormulas},
    {3506, &StudentProfileRecord::Flag3506, DefaultFont, DrawFormulas},
};

const QuestionKind* FindQuestionKind(SHORT kind)
{
    for (const QuestionKind& entry : QuestionKinds) {
        if (entry.kind == kind)
            return &entry;
    }
    return nullptr;
}
