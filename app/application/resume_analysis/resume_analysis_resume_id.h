#pragma once

#include <QStringView>

#include <optional>

namespace vantoro {

// A resume's id as the resume screens hand it over: 1 to 18 ASCII digits and at least 1.
// Signs, white space and other bases are refused rather than guessed at.
[[nodiscard]] std::optional<qint64> parseResumeAnalysisResumeId(QStringView text);

} // namespace vantoro
