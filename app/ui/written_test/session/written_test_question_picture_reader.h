#pragma once

#include "utils/result.h"

#include <QImage>
#include <QSize>
#include <QStringView>

namespace vantoro {

// Reads a question page's picture from its text: the content of a data URI, else the Base64
// after the first comma (or of the whole text when it has none), scaled down to fit `bound`.
// An `Error` when the text cannot be decoded; a null image when the bytes are no picture.
[[nodiscard]] Result<QImage> readWrittenTestQuestionPicture(QStringView text, QSize bound);

} // namespace vantoro
