#pragma once

#include <QByteArray>

namespace vantoro {

// The inner frames' built-in cipher key, vector and scrambling shift, shared by both ends. TLS
// protects the relay; these only keep the frames in the shape both ends read.
struct PcRelayFrameSettings {
    QByteArray audioKey = QByteArrayLiteral("qerfotin5184wazy");
    QByteArray audioIv = QByteArrayLiteral("tobrekusilvanpoz");
    // From 1 to 255; up to 5 keeps every Base64 character below 128, one UTF-8 byte each.
    int screenshotShift = 5;
};

} // namespace vantoro
