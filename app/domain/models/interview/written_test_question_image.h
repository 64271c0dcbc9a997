#pragma once

#include <QByteArray>
#include <QObject>

namespace vantoro {

inline namespace written_test_question_image_format_enums {
Q_NAMESPACE

enum class WrittenTestQuestionImageFormat {
    png,
    jpeg,
    webp,
    gif,
};
Q_ENUM_NS(WrittenTestQuestionImageFormat)
} // namespace written_test_question_image_format_enums

// The picture of one written-test question, as decoded bytes.
struct WrittenTestQuestionImage {
    QByteArray bytes{};
    WrittenTestQuestionImageFormat format = WrittenTestQuestionImageFormat::png;

    friend bool operator==(const WrittenTestQuestionImage&, const WrittenTestQuestionImage&) = default;
};

} // namespace vantoro
