#include "application/resume_analysis/resume_analysis_resume_id.h"

#include <algorithm>

namespace vantoro {

std::optional<qint64> parseResumeAnalysisResumeId(QStringView text)
{
    // 18 digits always fit in 64 bits, so no value can wrap.
    constexpr qsizetype kMaxDigits = 18;
    if (text.isEmpty() || text.size() > kMaxDigits
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    qint64 value = 0;
    for (const QChar digit : text)
        value = value * 10 + (digit.unicode() - u'0');
    if (value < 1)
        return std::nullopt;
    return value;
}

} // namespace vantoro
