#pragma once

#include "domain/models/interview/written_test_question_image.h"

#include <QByteArray>
#include <QString>

namespace vantoro {

// The picture of a question as the upload sends it.
struct WrittenQuestionV3ImageUploadInput {
    QByteArray bytes{};
    QString contentType{};
    QString fileName{};

    // The content type and "question" with the extension of the image's format.
    [[nodiscard]] static WrittenQuestionV3ImageUploadInput fromImage(const WrittenTestQuestionImage& image);

    friend bool operator==(const WrittenQuestionV3ImageUploadInput&, const WrittenQuestionV3ImageUploadInput&)
        = default;
};

} // namespace vantoro
