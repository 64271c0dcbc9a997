#pragma once

#include "domain/models/interview/written_test_algo_programming_lang.h"
#include "domain/models/interview/written_test_question_image.h"
#include "domain/models/interview/written_test_request_question_type.h"

#include <QString>
#include <QStringList>

namespace vantoro {

// One written-test question as the app asks it.
struct WrittenTestRequest {
    WrittenTestRequestQuestionType questionType = WrittenTestRequestQuestionType::simple;
    QString text{};
    QStringList imageRefs{};
    QString language = QStringLiteral("zh-CN");
    // The chosen instruction's description for a simple question, else empty.
    QString simpleQuestionInstruction{};
    WrittenTestAlgoProgrammingLang algoProgrammingLang = WrittenTestAlgoProgrammingLang::python;
    // The question's id; the service recognises a repeat by it.
    QString requestId{};
    WrittenTestQuestionImage image{};

    friend bool operator==(const WrittenTestRequest&, const WrittenTestRequest&) = default;
};

} // namespace vantoro
