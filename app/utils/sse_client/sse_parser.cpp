/*
 * Turns the pieces of a body into events. `feed` cuts out lines, `processLine` checks and unmarks
 * them, `processField` stores their fields, and a blank line makes `dispatchEvent` call the
 * handler before `feed` returns. An unfinished line, a CR that may still get its LF and the fields
 * read so far stay in members between calls; `finish` handles what is left when the body ends.
 */
#include "utils/sse_client/sse_parser.h"

#include "utils/bounded_json.h"

#include <QStringDecoder>

#include <algorithm>

namespace vantoro {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A buffer this small is kept from one event to the next rather than allocated anew.
constexpr qsizetype kKeptBufferBytes = 64 * 1024;

std::string_view bytesOf(QByteArrayView bytes)
{
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

// The first CR or LF in [at, end), or null.
const char* findLineEnd(const char* at, const char* end)
{
    for (; at != end; ++at) {
        if (*at == '\n' || *at == '\r')
            return at;
    }
    return nullptr;
}

// Other characters can share the mark's first byte, such as U+FF01 (EF BC 81), so each hit is
// compared in full before it counts.
std::size_t findByteOrderMark(std::string_view line)
{
    for (std::size_t at = line.find(kByteOrderMark.front()); at != std::string_view::npos;
         at = line.find(kByteOrderMark.front(), at + 1)) {
        if (line.substr(at).starts_with(kByteOrderMark))
            return at;
    }
    return std::string_view::npos;
}

// Text already known to be UTF-8. `QString::fromUtf8` would drop a leading U+FEFF, which
// here belongs to the text.
QString decodeUtf8(std::string_view bytes)
{
    if (!bytes.starts_with(kByteOrderMark))
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

Error notUtf8()
{
    return Error{makeFailure<FormatException>(u"Event stream is not valid UTF-8"_qs)};
}

} // namespace

SseParser::SseParser(EventHandler onEvent)
    : m_onEvent(std::move(onEvent))
{
}

Result<void> SseParser::feed(QByteArrayView bytes)
{
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    // An empty piece leaves the flag set, as the LF may still come in the next one.
    if (m_pendingCarriageReturn && at != end) {
        m_pendingCarriageReturn = false;
        if (*at == '\n')
            ++at; // the LF of a CRLF split across pieces
    }
    while (const char* lineEnd = findLineEnd(at, end)) {
        const QByteArrayView rest(at, lineEnd);
        // Checked before the line is copied or parsed. A total of exactly `kMaxInputBytes` still
        // passes.
        if (eventTooLarge(rest.size()))
            return oversizedInput(u"An event");
        // Only a line that crosses pieces is copied.
        bool processed = false;
        if (m_pending.isEmpty()) {
            processed = processLine(rest);
        } else {
            // The line is a view into `m_pending`, so the buffer is cleared only after processing.
            processed = processLine(m_pending.append(rest));
            m_pending.clear();
        }
        if (!processed)
            return notUtf8();
        at = lineEnd + 1;
        // For `data: a\r` followed by `\ndata: b\n`, the flag makes the next call skip the LF.
        // Otherwise it would read as a blank line and dispatch the event after `a`.
        if (*lineEnd == '\r') {
            if (at == end)
                m_pendingCarriageReturn = true;
            else if (*at == '\n')
                ++at;
        }
    }
    m_pending.append(at, end - at);
    // Checked here as well, so a line that never ends cannot grow from piece to piece without
    // limit.
    if (eventTooLarge(0))
        return oversizedInput(u"An event");
    return Ok{};
}

// Finished name, id, retry and comment lines no longer count; data lines count in full, field name
// included.
bool SseParser::eventTooLarge(qsizetype lineBytes) const
{
    return m_pending.size() + lineBytes + m_eventBytes > kMaxInputBytes;
}

Result<void> SseParser::finish()
{
    if (eventTooLarge(0))
        return oversizedInput(u"An event");
    if (!m_pending.isEmpty() && !processLine(std::exchange(m_pending, {})))
        return notUtf8();
    dispatchEvent();
    return Ok{};
}

// The decoded name stays: it is compared with the name's bytes before use, so it remains right for
// another body.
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

bool SseParser::processLine(QByteArrayView bytes)
{
    // Whole lines are checked, not pieces, so a character split between two pieces is not mistaken
    // for bad UTF-8.
    if (!bytes.isValidUtf8())
        return false;
    // A mark that opens a line is dropped, and one more wherever it stands.
    std::string_view line = bytesOf(bytes);
    if (line.starts_with(kByteOrderMark))
        line.remove_prefix(kByteOrderMark.size());
    if (const std::size_t mark = findByteOrderMark(line); mark != std::string_view::npos) {
        // Cutting from the middle needs a copy. The size passed on is still that of the line as
        // received, marks included.
        std::string unmarked(line);
        unmarked.erase(mark, kByteOrderMark.size());
        processField(unmarked, bytes.size());
    } else {
        processField(line, bytes.size());
    }
    return true;
}

void SseParser::processField(std::string_view line, qsizetype lineBytes)
{
    if (line.empty()) {
        dispatchEvent();
        return;
    }
    if (line.front() == ':')
        return;

    // Without a colon the whole line is the field name and the value is empty.
    const std::size_t colon = line.find(':');
    const std::string_view field = line.substr(0, colon);
    std::string_view value = colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1);
    // Only one space goes: `data:  x` gives ` x`.
    if (value.starts_with(' '))
        value.remove_prefix(1);

    if (field == "data") {
        m_eventBytes += lineBytes;
        // `data: a` and `data: b` give `a\nb\n`, and dispatch drops the last LF. A bare `data`
        // still adds an LF, so its event is delivered with empty text.
        m_data.append(value.data(), static_cast<qsizetype>(value.size())).append('\n');
    } else if (field == "event") {
        m_eventName = value;
    } else if (field == "id") {
        // An id containing NUL is ignored and an earlier one kept; an empty id is stored as empty,
        // not as absent.
        if (value.find('\0') == std::string_view::npos)
            m_lastId = value;
    } else if (field == "retry") {
        // `toLongLong` would also accept a sign, so `+5` is ruled out here. 9223372036854775808
        // overflows, leaves `inRange` false and keeps the previous retry.
        const bool digitsOnly
            = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
        bool inRange = false;
        const qint64 retry
            = digitsOnly ? QByteArrayView(value.data(), static_cast<qsizetype>(value.size())).toLongLong(&inRange) : 0;
        if (inRange)
            m_retry = retry;
    }
}

void SseParser::dispatchEvent()
{
    // Without data lines nothing is delivered, but the name and id are still forgotten below.
    if (!m_data.isEmpty()) {
        if (!m_eventName.empty() && m_eventName != m_decodedNameBytes) {
            m_decodedName = decodeUtf8(m_eventName);
            m_decodedNameBytes = m_eventName;
        }
        m_onEvent(SseEvent{
            .event = m_eventName.empty() ? u"message"_qs : m_decodedName,
            .data = decodeUtf8(bytesOf(m_data).substr(0, m_data.size() - 1)),
            .id = m_lastId ? std::optional(decodeUtf8(*m_lastId)) : std::nullopt,
            .retry = m_retry,
        });
    }
    m_eventName.clear();
    // `clear` frees a large buffer, while `resize(0)` keeps the small one's capacity.
    if (m_data.capacity() > kKeptBufferBytes)
        m_data.clear();
    else
        m_data.resize(0);
    m_eventBytes = 0;
    // The id lasts for one event only, whereas `m_retry` carries over to the following ones.
    m_lastId.reset();
}

} // namespace vantoro
