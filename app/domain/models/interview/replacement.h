#pragma once

#include <concepts>
#include <utility>

namespace vantoro {

// An argument of a `copyWith` for a field that can be empty (an optional or a pointer):
// either not given, which keeps the current value, or given, which replaces it, also with
// "none". So `{.translateTo = std::nullopt}` clears a field and `{}` keeps it.
template<typename Field>
class Replacement {
public:
    Replacement() = default;

    template<std::convertible_to<Field> Value>
    Replacement(Value value) // NOLINT(google-explicit-constructor): reads like an assignment
        : m_given(true)
        , m_value(std::move(value))
    {
    }

    [[nodiscard]] Field applyTo(const Field& current) const { return m_given ? m_value : current; }

private:
    bool m_given = false;
    Field m_value{};
};

} // namespace vantoro
