#pragma once

#include "domain/models/interview/written_test_question_image.h"
#include "utils/result.h"

#include <QString>

#include <optional>

namespace vantoro {

// The format of a media type ("IMAGE/JPG; q=1" is JPEG); none for a type the service does not take.
[[nodiscard]] std::optional<WrittenTestQuestionImageFormat> writtenTestQuestionImageFormat(const QString& mediaType);
// A Base64 data URI, or bare Base64 read as PNG; a format `Error` ("invalid image data",
// "unsupported image type") otherwise.
[[nodiscard]] Result<WrittenTestQuestionImage> writtenTestQuestionImageFromData(const QString& data);

} // namespace vantoro
