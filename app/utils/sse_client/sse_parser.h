#pragma once

#include "utils/result.h"
#include "utils/sse_client/sse_event.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantoro {

// Reads the event-stream format from a body that arrives in pieces. Lines end at LF, CRLF
// or a lone CR, also when a piece ends between CR and LF; each line must be valid UTF-8, and
// an event's data lines together, with the line under way, at most `kMaxInputBytes`.
class SseParser {
public:
    using EventHandler = std::function<void(const SseEvent&)>;

    explicit SseParser(EventHandler onEvent);

    // An `Error` (a line that is not UTF-8, an event too large) ends the stream: feed nothing
    // more after it.
    [[nodiscard]] Result<void> feed(QByteArrayView bytes);
    // The body ended: a last event without its closing blank line is still delivered.
    [[nodiscard]] Result<void> finish();
    // Forgets everything, retry included, for a new connection.
    void reset();

private:
    [[nodiscard]] bool eventTooLarge(qsizetype lineBytes) const;
    // False when the line is not UTF-8.
    [[nodiscard]] bool processLine(QByteArrayView line);
    void processField(std::string_view line, qsizetype lineBytes);
    void dispatchEvent();

    EventHandler m_onEvent;
    QByteArray m_pending; // bytes of a line that began in an earlier piece
    bool m_pendingCarriageReturn = false;
    // The event's fields stay UTF-8 until it is dispatched, so each is decoded once.
    std::string m_eventName;
    QByteArray m_data; // each data line's value followed by LF
    qsizetype m_eventBytes = 0; // of the data lines in `m_data`
    std::optional<std::string> m_lastId;
    // The last event name decoded, as a stream names most of its events alike.
    std::string m_decodedNameBytes;
    QString m_decodedName;
    std::optional<qint64> m_retry;
};

} // namespace vantoro
