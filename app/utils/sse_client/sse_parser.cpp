#include "utils/sse_client/sse_parser.h"

#include "utils/bounded_json.h"
#include "utils/strict_utf8.h"

#include <algorithm>

namespace vantoro {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

} // namespace

SseParser::SseParser(EventHandler onEvent)
    : m_onEvent(std::move(onEvent))
{
}

Result<void> SseParser::feed(QByteArrayView bytes)
{
    qsizetype start = 0;
    if (m_pendingCarriageReturn && !bytes.isEmpty()) {
        m_pendingCarriageReturn = false;
        if (bytes.front() == '\n')
            start = 1; // the LF of a CRLF split across pieces
    }
    for (qsizetype i = start; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r')
            continue;
        m_pending.append(bytes.sliced(start, i - start));
        if (auto bounded = checkEventSize(); bounded.error())
            return bounded;
        const QByteArray line = std::exchange(m_pending, {});
        if (auto processed = processLine(line); processed.error())
            return processed;
        if (c == '\r') {
            if (i + 1 == bytes.size())
                m_pendingCarriageReturn = true;
            else if (bytes[i + 1] == '\n')
                ++i;
        }
        start = i + 1;
    }
    m_pending.append(bytes.sliced(start));
    return checkEventSize();
}

Result<void> SseParser::checkEventSize() const
{
    if (m_pending.size() + m_eventBytes > kMaxInputBytes)
        return oversizedInput(u"An event");
    return Ok{};
}

Result<void> SseParser::finish()
{
    if (auto bounded = checkEventSize(); bounded.error())
        return bounded;
    if (!m_pending.isEmpty()) {
        if (auto processed = processLine(std::exchange(m_pending, {})); processed.error())
            return processed;
    }
    dispatchEvent();
    return Ok{};
}

void SseParser::reset()
{
    m_pending.clear();
    m_pendingCarriageReturn = false;
    m_eventName.clear();
    m_data.clear();
    m_eventBytes = 0;
    m_lastId.reset();
    m_retry.reset();
}

Result<void> SseParser::processLine(QByteArrayView bytes)
{
    std::optional<QString> decoded = decodeStrictUtf8(bytes);
    if (!decoded)
        return Error{makeFailure<FormatException>(u"Event stream is not valid UTF-8"_qs)};
    QString line = std::move(*decoded);
    if (const qsizetype bom = line.indexOf(QChar(kByteOrderMark)); bom >= 0)
        line.remove(bom, 1);

    if (line.isEmpty()) {
        dispatchEvent();
        return Ok{};
    }
    if (line.startsWith(u':'))
        return Ok{};

    const qsizetype colon = line.indexOf(u':');
    const QStringView field = colon < 0 ? QStringView(line) : QStringView(line).first(colon);
    QStringView value = colon < 0 ? QStringView() : QStringView(line).sliced(colon + 1);
    if (value.startsWith(u' '))
        value = value.sliced(1);

    if (field == u"event") {
        m_eventName = value.toString();
    } else if (field == u"data") {
        m_eventBytes += bytes.size();
        m_data.append(value);
        m_data.append(u'\n');
    } else if (field == u"id") {
        if (!value.contains(QChar(u'\0')))
            m_lastId = value.toString();
    } else if (field == u"retry") {
        const bool digitsOnly = !value.isEmpty()
            && std::all_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool inRange = false;
        const qint64 retry = digitsOnly ? value.toLongLong(&inRange) : 0;
        if (inRange)
            m_retry = retry;
    }
    return Ok{};
}

void SseParser::dispatchEvent()
{
    if (!m_data.isEmpty()) {
        m_data.chop(1);
        m_onEvent(SseEvent{
            .event = m_eventName.isEmpty() ? u"message"_qs : m_eventName,
            .data = m_data,
            .id = m_lastId,
            .retry = m_retry,
        });
    }
    m_eventName.clear();
    m_data.clear();
    m_eventBytes = 0;
    m_lastId.reset();
}

} // namespace vantoro
