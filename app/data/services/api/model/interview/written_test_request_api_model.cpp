/*
 * Writes the body of the answer-stream request and the wire words for its enum fields. The model
 * itself holds plain texts, so a caller converts a question type or programming language with the
 * converters before filling it in.
 */
#include "data/services/api/model/interview/written_test_request_api_model.h"

#include "utils/text_form.h"

namespace vantoro {

QString WrittenTestRequestQuestionTypeApiConverter::toJson(WrittenTestRequestQuestionType type)
{
    switch (type) {
    case WrittenTestRequestQuestionType::simple:
        return u"simple"_qs;
    case WrittenTestRequestQuestionType::algorithm:
        return u"algo"_qs;
    }
    // Each case returns, so a new question type without a case of its own would end here.
    Q_UNREACHABLE();
}

QString WrittenTestAlgoProgrammingLangApiConverter::toJson(WrittenTestAlgoProgrammingLang lang)
{
    return name(lang);
}

Json WrittenTestRequestApiModel::toJson() const
{
    // Starting from an explicit array makes a request without images send [] instead of null.
    Json refs = Json::array();
    for (const QString& ref : imageRefs)
        refs.push_back(ref.toStdString());
    // Each member is written even when its text is empty; the key set never varies.
    return Json{
        {"question_type", questionType.toStdString()},
        {"text", text.toStdString()},
        {"image_refs", std::move(refs)},
        {"language", language.toStdString()},
        {"simple_question_instruction", simpleQuestionInstruction.toStdString()},
        {"algo_programming_lang", algoProgrammingLang.toStdString()},
        {"request_id", requestId.toStdString()},
    };
}

QString WrittenTestRequestApiModel::toString() const
{
    return textForm("WrittenTestRequestApiModel",
                    {
                        {"questionType", questionType},
                        {"text", text},
                        {"imageRefs", u'[' + imageRefs.join(u", "_qs) + u']'},
                        {"language", language},
                        {"simpleQuestionInstruction", simpleQuestionInstruction},
                        {"algoProgrammingLang", algoProgrammingLang},
                        {"requestId", requestId},
                    });
}

} // namespace vantoro
