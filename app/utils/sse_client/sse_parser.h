#pragma once

#include "utils/result.h"
#include "utils/sse_client/sse_event.h"

#include <QByteArray>

#include <functional>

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
    [[nodiscard]] Result<void> checkEventSize() const;
    [[nodiscard]] Result<void> processLine(QByteArrayView line);
    void dispatchEvent();

    EventHandler m_onEvent;
    QByteArray m_pending; // bytes of a line not yet ended
    bool m_pendingCarriageReturn = false;
    QString m_eventName;
    QString m_data;
    qsizetype m_eventBytes = 0; // of the data lines in `m_data`
    std::optional<QString> m_lastId;
    std::optional<qint64> m_retry;
};

} // namespace vantoro
