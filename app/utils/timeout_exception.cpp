/*
 * Turns a timeout into text, splitting its limit, when it has one, into clock parts.
 */
#include "utils/timeout_exception.h"

namespace vantoro {

namespace {

// Hours unpadded, then minutes, seconds and microseconds: "0:00:20.000000".
QString formatDuration(std::chrono::microseconds span)
{
    using namespace std::chrono;
    // Each part is what the larger ones leave over: 3725000042 microseconds split into 1 hour, 2
    // minutes, 5 seconds and 42, printed as "1:02:05.000042".
    const auto hoursPart = duration_cast<hours>(span);
    const auto minutesPart = duration_cast<minutes>(span - hoursPart);
    const auto secondsPart = duration_cast<seconds>(span - hoursPart - minutesPart);
    const auto microsPart = span - hoursPart - minutesPart - secondsPart;
    // The padding to six digits keeps the fraction's value, since 42 microseconds unpadded would
    // read as .42.
    return u"%1:%2:%3.%4"_qs.arg(hoursPart.count())
        .arg(minutesPart.count(), 2, 10, QLatin1Char('0'))
        .arg(secondsPart.count(), 2, 10, QLatin1Char('0'))
        .arg(microsPart.count(), 6, 10, QLatin1Char('0'));
}

} // namespace

TimeoutException::TimeoutException(QString message, std::optional<std::chrono::microseconds> limit)
    : m_message(std::move(message))
    , m_limit(limit)
{
}

QString TimeoutException::toString() const
{
    // Tests that a limit is present, not its size, so a limit of zero still prints.
    if (m_limit)
        return u"TimeoutException after "_qs + formatDuration(*m_limit) + u": "_qs + m_message;
    return u"TimeoutException: "_qs + m_message;
}

} // namespace vantoro
