#pragma once

#include "fuzz_input.h"
#include "utils/bounded_json.h"

#include <optional>

namespace vantoro::fuzz {

// The bytes as the app reads a reply or a stored record: through its one bounded JSON parser.
[[nodiscard]] inline std::optional<Json> jsonOf(const std::uint8_t* data, std::size_t size)
{
    Result<Json> json = parseBoundedJson(QByteArrayView(data, static_cast<qsizetype>(size)), u"The input");
    if (!json.ok())
        return std::nullopt;
    return std::move(json.value());
}

// What the app writes back it must read back the same: a stored copy or a cache never loses
// or changes what it held. `T::fromJson(value.toJson())` equals `value`.
template<typename T>
void expectRoundTrip(const T& value)
{
    const Result<T> again = T::fromJson(value.toJson());
    if (!again.ok() || !(again.value() == value))
        __builtin_trap();
}

} // namespace vantoro::fuzz
