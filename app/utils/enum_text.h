#pragma once

#include <QMetaEnum>
#include <QString>

#include <type_traits>

// Text forms of enumerations read from their meta-object, so that a value's text is its
// declared name and no table restates it. An enumeration of namespace `vantoro` takes
// part by being declared, with Q_ENUM_NS, in an inline namespace of its header that holds
// Q_NAMESPACE (moc gives a namespace one meta-object, so `vantoro` itself cannot).
// Texts that differ from the names (wire values, shown texts) keep tables of their own.
namespace vantoro {

// An enumeration that Q_ENUM or Q_ENUM_NS registered.
template<typename E>
concept MetaEnum = std::is_enum_v<E> && bool(QtPrivate::IsQEnumHelper<E>::Value);

namespace detail {
[[nodiscard]] QString enumName(const QMetaEnum& meta, int value);
[[nodiscard]] QString enumText(const QMetaEnum& meta, int value);
} // namespace detail

// The name the value is declared with ("singleStream"); the number for a value the
// enumeration does not declare.
template<MetaEnum E>
[[nodiscard]] QString name(E value)
{
    return detail::enumName(QMetaEnum::fromType<E>(), static_cast<int>(value));
}

// "Type.value" ("InterviewCopilotSessionMode.singleStream"). An enumeration written for
// QML, `namespace Tone { enum Value { Neutral } }`, reads "Tone.neutral": the namespace
// names the type, and the capital QML asks of the value is not part of its name.
template<MetaEnum E>
[[nodiscard]] QString enumText(E value)
{
    return detail::enumText(QMetaEnum::fromType<E>(), static_cast<int>(value));
}

} // namespace vantoro
