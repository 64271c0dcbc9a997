#pragma once

#include "platform/channels/binary_messenger.h"

#include <QHash>
#include <QObject>

#include <memory>

namespace vantoro {

// The two ends of the channels between one UI instance and the host inside one process.
// A message sent on one end reaches the handler registered on the other end, always on a
// later turn of the event loop, as it would across a real platform boundary.
class LocalMessengerPair {
public:
    LocalMessengerPair();
    ~LocalMessengerPair();
    LocalMessengerPair(const LocalMessengerPair&) = delete;
    LocalMessengerPair& operator=(const LocalMessengerPair&) = delete;

    [[nodiscard]] BinaryMessenger& appSide();
    [[nodiscard]] BinaryMessenger& hostSide();

private:
    class End;
    std::unique_ptr<End> m_app;
    std::unique_ptr<End> m_host;
};

} // namespace vantoro
