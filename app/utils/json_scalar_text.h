#pragma once

#include "utils/json.h"

#include <QString>

namespace vantoro {

// A text as it is; a number or a boolean as its JSON text; the empty text for null. Arrays and
// objects read as the empty text too: a text is made from one scalar only, never by walking a
// structure the sender chose.
[[nodiscard]] QString jsonScalarText(const Json& value);

} // namespace vantoro
