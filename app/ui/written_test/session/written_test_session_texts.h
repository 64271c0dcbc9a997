#pragma once

#include "domain/models/interview/written_test_request_question_type.h"
#include "utils/exception.h"

#include <QString>

#include <optional>

namespace vantoro {

// A message the session screen shows in its top bar.
struct WrittenTestBanner {
    QString title;
    QString message;

    friend bool operator==(const WrittenTestBanner&, const WrittenTestBanner&) = default;
};

// "算法模式" / "Algorithm" or "通用模式" / "General".
[[nodiscard]] QString writtenTestModeLabel(WrittenTestRequestQuestionType mode);
// The status pill: the mode, then the connection while there is no question, else the page
// shown of all pages.
[[nodiscard]] QString writtenTestStatusText(WrittenTestRequestQuestionType mode, bool connected, int questionCount,
                                            int currentIndex);
// The top bar for a failed screenshot request: why it failed, for the user.
[[nodiscard]] WrittenTestBanner writtenTestScreenshotErrorBanner(const Failure& failure);
// The top bar for the view model's pending error; `message` is none when it has no text.
[[nodiscard]] WrittenTestBanner writtenTestErrorBanner(qint64 code, const std::optional<QString>& message,
                                                       const std::optional<QString>& relayCode);

} // namespace vantoro
