#pragma once

#include "utils/exception.h"

#include <QString>

#include <optional>

namespace vantoro {

// The sentence the phone shows, in the current language, for an error code of the written
// test's relay, the desktop's screenshot service or the phone's own relay client. Codes are
// compared exactly; any other code, or none, gives the network advice.
[[nodiscard]] QString writtenTestRelayErrorMessage(const std::optional<QString>& code);
// What failed when connecting to the computer and what to do: by the relay's code, a new pairing
// when no address is left, else the network advice. The failure's text form is for the log.
[[nodiscard]] QString writtenTestConnectFailureMessage(const Failure& failure);
// Disconnecting always ends the connection; a failure only means it did not close cleanly.
[[nodiscard]] QString writtenTestDisconnectFailureMessage();

} // namespace vantoro
