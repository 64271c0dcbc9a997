#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_call.h"
#include "platform/channels/method_result.h"
#include "platform/channels/stream_handler.h"
#include "utils/stream.h"

#include <QString>
#include <QVariant>

namespace vantoro {

// A stream of events from the other side of a named channel. The app listens with the
// method call "listen" and stops with "cancel"; the events come back as messages on the same
// name: a success envelope is an event, an error envelope an error event, an empty message
// the end of the stream. A cheap handle, like `MethodChannel`.
class EventChannel {
public:
    EventChannel(QString name, BinaryMessenger& messenger);

    // Listening starts the stream on the other side; a refused listen ends it with the error.
    // Cancelling the subscription stops it there.
    [[nodiscard]] Stream<QVariant> receiveStream(QVariant arguments = {}) const;

    // An empty `onListen` removes the handler.
    void setStreamHandler(StreamHandler handler);

private:
    struct Host;
    static MethodResult answer(Host& host, const MethodCall& call);

    QString m_name;
    BinaryMessenger* m_messenger;
};

} // namespace vantoro
