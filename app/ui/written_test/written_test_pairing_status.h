#pragma once

#include <QObject>

namespace vantoro {

inline namespace written_test_pairing_enums {
Q_NAMESPACE

// Where the phone stands with the desktop relay.
enum class WrittenTestPairingStatus {
    idle,
    // An address is applied and may be connected to.
    ready,
    connecting,
    connected,
    failed,
};
Q_ENUM_NS(WrittenTestPairingStatus)

enum class WrittenTestPairingSource {
    scan,
    paste,
};
Q_ENUM_NS(WrittenTestPairingSource)

enum class WrittenTestScreenshotRequestFailure {
    timeout,
    disconnected,
    sendFailed,
};
Q_ENUM_NS(WrittenTestScreenshotRequestFailure)
} // namespace written_test_pairing_enums

} // namespace vantoro
