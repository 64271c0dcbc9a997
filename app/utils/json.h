#pragma once

#include <nlohmann/json.hpp>

namespace vantoro {

// JSON on the wire and in stored records: keys keep the order they were written in, and
// integers stay apart from reals.
using Json = nlohmann::ordered_json;

} // namespace vantoro
