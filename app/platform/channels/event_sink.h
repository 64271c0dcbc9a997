#pragma once

#include "platform/channels/binary_messenger.h"
#include "utils/generation.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace vantoro {

// The host's end of one event stream, handed to `StreamHandler::onListen`. Copies share the
// stream; once it ended (end of stream, the app's cancel, a new listen) every call is ignored.
class EventSink {
public:
    void success(const QVariant& event) const;
    void error(const QString& code, const std::optional<QString>& message = std::nullopt,
               const QVariant& details = {}) const;
    void endOfStream() const;

    [[nodiscard]] bool isActive() const;

private:
    friend class EventChannel;
    // `streams` counts the channel's streams: starting a sink ends the ones before it.
    EventSink(BinaryMessenger& messenger, QString channel, std::shared_ptr<Generation> streams);

    BinaryMessenger* m_messenger;
    QString m_channel;
    std::shared_ptr<Generation> m_streams;
    quint64 m_stream;
};

} // namespace vantoro
