#pragma once

#include "platform/pc_relay/pc_relay_pairing_info.h"
#include "utils/clock.h"
#include "utils/delete_later.h"
#include "utils/result.h"
#include "utils/web_socket_channel.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <memory>

class QWebSocket;

namespace vantoro {

// A socket to a desktop relay that trusts no certificate authority and no host name: the TLS
// handshake goes on only when the desktop's certificate has the pin from the pairing address.
// Any other certificate ends the connection before a byte of the web socket is sent.
[[nodiscard]] std::unique_ptr<QWebSocket, DeleteLater> makePinnedPcRelaySocket(const QString& certificatePin);

// Opens a pinned socket to the relay at `info` within `limit`: a `TimeoutException` when the
// limit passes, the connection's `NetworkException` when it fails or the certificate is not the
// pinned one.
[[nodiscard]] QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>>
openPinnedPcRelayChannel(PcRelayPairingInfo info, Clock& clock, std::chrono::milliseconds limit);

// Whether the open socket's peer presented the pinned certificate.
[[nodiscard]] bool presentsPinnedCertificate(const QWebSocket& socket, const QString& certificatePin);

} // namespace vantoro
