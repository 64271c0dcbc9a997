#pragma once

#include "domain/models/interview/written_test_algo_programming_lang.h"
#include "domain/models/interview/written_test_request_question_type.h"
#include "utils/json.h"

#include <QString>
#include <QStringList>

namespace vantoro {

// Wire words: "simple" and "algo".
struct WrittenTestRequestQuestionTypeApiConverter {
    [[nodiscard]] static QString toJson(WrittenTestRequestQuestionType type);
};

// Wire words: the values' names of the language's fixed table.
struct WrittenTestAlgoProgrammingLangApiConverter {
    [[nodiscard]] static QString toJson(WrittenTestAlgoProgrammingLang lang);
};

// The body of the answer-stream request.
struct WrittenTestRequestApiModel {
    QString questionType{};
    QString text{};
    QStringList imageRefs{};
    QString language{};
    QString simpleQuestionInstruction{};
    QString algoProgrammingLang{};
    QString requestId{};

    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const WrittenTestRequestApiModel&, const WrittenTestRequestApiModel&) = default;
};

} // namespace vantoro
