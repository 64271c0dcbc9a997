#pragma once

#include "utils/describe.h"
#include "utils/exception.h"

#include <optional>
#include <utility>
#include <variant>

namespace vantoro {

// The successful outcome of an operation. `Ok{}` is the empty value of a void or
// optional result.
template<typename T = void>
struct Ok {
    T value;
};

template<>
struct Ok<void> {
};

// clang-format off: version 14 cannot lay out deduction guides and requires-clauses.
Ok()->Ok<void>;
template<typename T>
Ok(T) -> Ok<T>;
// clang-format on

// The failed outcome of an operation: always an exception value, never empty.
struct Error {
    Failure error;
};

template<typename T>
inline constexpr bool isOptional = false;

template<typename T>
inline constexpr bool isOptional<std::optional<T>> = true;

template<typename T>
class Result {
public:
    using value_type = T;

    Result(Ok<T> ok) // NOLINT(google-explicit-constructor): results read like return values
        : m_kind(std::move(ok))
    {
    }

    // clang-format off
    // `Ok{}` serves as the empty value of an optional result.
    Result(Ok<void>) // NOLINT(google-explicit-constructor)
        requires isOptional<T>
        : m_kind(Ok<T>{})
    {
    }

    Result(Error error) // NOLINT(google-explicit-constructor)
        : m_kind(std::move(error))
    {
        Q_ASSERT(std::get<Error>(m_kind).error);
    }

    [[nodiscard]] const Ok<T>* ok() const { return std::get_if<Ok<T>>(&m_kind); }
    [[nodiscard]] const Error* error() const { return std::get_if<Error>(&m_kind); }

    // The value of an `Ok`; callers check the kind first.
    template<typename U = T>
        requires(!std::is_void_v<U>)
    [[nodiscard]] const U& value() const
    {
        return std::get<Ok<T>>(m_kind).value;
    }

    // Moves the value of an `Ok` out, for values that cannot be copied (an open socket).
    template<typename U = T>
        requires(!std::is_void_v<U>)
    [[nodiscard]] U takeValue() &&
    {
        return std::move(std::get<Ok<T>>(m_kind).value);
    }

    // clang-format on

    // The failure of an `Error`; callers check the kind first.
    [[nodiscard]] const Failure& failure() const { return std::get<Error>(m_kind).error; }

    [[nodiscard]] QString toString() const
    {
        const QString prefix = u"Result<"_qs + typeName<T>() + u">."_qs;
        if (const Error* e = error())
            return prefix + u"error("_qs + e->error->toString() + u')';
        if constexpr (std::is_void_v<T>)
            return prefix + u"ok(null)"_qs;
        else
            return prefix + u"ok("_qs + describe(value()) + u')';
    }

private:
    std::variant<Ok<T>, Error> m_kind;
};

} // namespace vantoro
