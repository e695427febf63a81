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
    {604, &StudentProfileRecord::Flag604, DefaultFont, nullptr},
    {602, &StudentProfileRecord::Flag602, DefaultFont, nullptr},
    {601, &StudentProfileRecord::Flag601, DefaultFont, nullptr},
    {901, &StudentProfileRecord::Flag901, LargeFont, DrawMetricLength},
    {903, &StudentProfileRecord::Flag903, LargeFont, DrawMetricMass},
    {902, &StudentProfileRecord::Flag902, LargeFont, DrawMetricVolume},
    {603, &StudentProfileRecord::Flag603, DefaultFont, nullptr},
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
    {301, &StudentProfileRecord::Flag301, DefaultFont, nullptr},
    {302, &StudentProfileRecord::Flag302, DefaultFont, nullptr},
    {1201, &StudentProfileRecord::Flag1201, DefaultFont, nullptr},
    {1001, &StudentProfileRecord::Flag1001, LargeFont, nullptr},
    {1002, &StudentProfileRecord::Flag1002, LargeFont, nullptr},
    {1003, &StudentProfileRecord::Flag1003, LargeFont, nullptr},
    {1004, &StudentProfileRecord::Flag1004, LargeFont, nullptr},
    {1005, &StudentProfileRecord::Flag1005, LargeFont, nullptr},
    {401, &StudentProfileRecord::Flag401, LargeFont, nullptr},
    {402, &StudentProfileRecord::Flag402, LargeFont, nullptr},
    {403, &StudentProfileRecord::Flag403, LargeFont, nullptr},
    {404, &StudentProfileRecord::Flag404, LargeFont, nullptr},
    {801, &StudentProfileRecord::Flag801, DefaultFont, nullptr},
    {802, &StudentProfileRecord::Flag802, DefaultFont, nullptr},
    {3201, &StudentProfileRecord::Flag3201, DefaultFont, nullptr},
    {3202, &StudentProfileRecord::Flag3202, DefaultFont, nullptr},
    {3203, &StudentProfileRecord::Flag3203, DefaultFont, nullptr},
    {3204, &StudentProfileRecord::Flag3204, DefaultFont, nullptr},
    {3205, &StudentProfileRecord::Flag3205, DefaultFont, nullptr},
    {3301, &StudentProfileRecord::Flag3301, DefaultFont, nullptr},
    {3302, &StudentProfileRecord::Flag3302, DefaultFont, nullptr},
    {3303, &StudentProfileRecord::Flag3303, DefaultFont, nullptr},
    {3304, &StudentProfileRecord::Flag3304, DefaultFont, nullptr},
    {3305, &StudentProfileRecord::Flag3305, DefaultFont, nullptr},
    {3401, &StudentProfileRecord::Flag3401, DefaultFont, nullptr},
    {3402, &StudentProfileRecord::Flag3402, DefaultFont, nullptr},
    {3403, &StudentProfileRecord::Flag3403, DefaultFont, nullptr},
    {3404, &StudentProfileRecord::Flag3404, DefaultFont, nullptr},
    {3405, &StudentProfileRecord::Flag3405, DefaultFont, nullptr},
    {3406, &StudentProfileRecord::Flag3406, DefaultFont, nullptr},
    {3407, &StudentProfileRecord::Flag3407, DefaultFont, nullptr},
    {3408, &StudentProfileRecord::Flag3408, DefaultFont, nullptr},
    {3501, &StudentProfileRecord::Flag3501, DefaultFont, nullptr},
    {3502, &StudentProfileRecord::Flag3502, DefaultFont, nullptr},
    {3503, &StudentProfileRecord::Flag3503, DefaultFont, nullptr},
    {3504, &StudentProfileRecord::Flag3504, DefaultFont, nullptr},
    {3505, &StudentProfileRecord::Flag3505, DefaultFont, nullptr},
    {3506, &StudentProfileRecord::Flag3506, DefaultFont, nullptr},
};

const QuestionKind* FindQuestionKind(SHORT kind)
{
    for (const QuestionKind& entry : QuestionKinds) {
        if (entry.kind == kind)
            return &entry;
    }
    return nullptr;
}
