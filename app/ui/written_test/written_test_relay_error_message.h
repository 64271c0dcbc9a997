#pragma once

#include <QString>

#include <optional>

namespace vantoro {

// The sentence the phone shows, in the current language, for an error code of the written
// test's relay, the desktop's screenshot service or the phone's own relay client. Codes are
// compared exactly; any other code, or none, gives the network advice.
[[nodiscard]] QString writtenTestRelayErrorMessage(const std::optional<QString>& code);

} // namespace vantoro
