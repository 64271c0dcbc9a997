#pragma once

#include <QByteArray>
#include <QList>

namespace vantoro {

// Wraps raw 16 kHz mono signed 16-bit little-endian samples in one complete WAV file.
class WavPcm16Encoder {
public:
    static constexpr qsizetype kHeaderLength = 44;

    // The chunks are concatenated in list order, unchanged (an odd length included).
    [[nodiscard]] static QByteArray encodeChunks(const QList<QByteArray>& chunks);
};

} // namespace vantoro
