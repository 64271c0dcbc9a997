#pragma once

#include "utils/exception.h"

#include <QString>

#include <optional>

namespace vantoro {

// The text of a failed reply's "msg", "message" or "error", whichever comes first; none when
// the body is no JSON object or that member is blank or not a text.
[[nodiscard]] std::optional<QString> messageFromApiError(const QString& response);

// What a screen may show of a failure: the service's own message when its reply had one,
// else one fixed English sentence per kind of failure, never a reply's body. The full text
// belongs in the debug log.
[[nodiscard]] QString userMessageForFailure(const Failure& failure);

inline constexpr auto kNetworkFailureMessage = u"The network request failed. Check your connection and try again.";
inline constexpr auto kServiceFailureMessage = u"The service could not complete the request.";
inline constexpr auto kUnreadableReplyMessage = u"The service sent a reply the app could not read.";
inline constexpr auto kRefusedUploadTargetMessage = u"The service named an upload address the app does not accept.";

} // namespace vantoro
