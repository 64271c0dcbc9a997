#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QByteArrayView>
#include <QStringView>

namespace vantoro {

// How large one outside input (a reply, an event, a frame, a stored record) may be: generous
// for legitimate data, small enough that no input can exhaust memory or hold up the UI thread.
inline constexpr qsizetype kMaxInputBytes = 16 * 1024 * 1024;
// Arrays and objects nested deeper than this are refused before any of them is built, so no
// later copy, comparison or text form can exhaust the stack.
inline constexpr int kMaxJsonDepth = 64;

// The one way outside bytes become `Json`: in time linear in their size, or a format `Error`
// whose message names `subject` ("The reply") and says why (too large, not UTF-8, not JSON,
// too deep, more than two million keys and values), with `source` as the error's source. Object keys
// keep their order; a repeated key keeps its first place and its last value.
[[nodiscard]] Result<Json> parseBoundedJson(QByteArrayView utf8, QStringView subject, QStringView source = {});

// The format `Error` of an input that passed `kMaxInputBytes`.
[[nodiscard]] Error oversizedInput(QStringView subject);

} // namespace vantoro
