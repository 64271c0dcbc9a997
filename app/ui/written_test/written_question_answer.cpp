/*
 * Renders a question page as JSON, passing each text through jsonText, and as plain text with both
 * fields in full.
 */
#include "ui/written_test/written_question_answer.h"

#include "domain/models/interview/json_values.h"

namespace vantoro {

Json WrittenQuestionAnswer::toJson() const
{
    return Json{{"question_img", jsonText(questionImg)}, {"answer", jsonText(answer)}};
}

QString WrittenQuestionAnswer::toString() const
{
    return u"WrittenQuestionAnswer(questionImg: "_qs + questionImg + u", answer: "_qs + answer + u')';
}

} // namespace vantoro
