#pragma once

#include <QObject>

namespace vantoro {

inline namespace written_test_request_question_type_enums {
Q_NAMESPACE

// How a written-test question is answered.
enum class WrittenTestRequestQuestionType {
    simple,
    algorithm,
};
Q_ENUM_NS(WrittenTestRequestQuestionType)
} // namespace written_test_request_question_type_enums

} // namespace vantoro
