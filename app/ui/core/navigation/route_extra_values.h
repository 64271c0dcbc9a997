#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Strict readers of the plain values a route's extra may hold; a value of another type
// reads as none, never as a converted value.
namespace vantoro::route_extra {

template<typename T>
[[nodiscard]] bool holds(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<T>();
}

template<typename T>
[[nodiscard]] std::optional<T> as(const QVariant& value)
{
    if (!holds<T>(value))
        return std::nullopt;
    return value.value<T>();
}

// An extra handed over by a script, with its objects and arrays as plain maps and lists;
// other values unchanged.
[[nodiscard]] QVariant fromScript(const QVariant& value);
// The object the value points to, of any QObject class; none for other values.
[[nodiscard]] QObject* asObject(const QVariant& value);
// Whether the value points to an object of the class, by its qualified name.
[[nodiscard]] bool holdsObjectOf(const QVariant& value, const char* className);
// False for a missing value and for null.
[[nodiscard]] bool hasValue(const QVariant& value);
[[nodiscard]] std::optional<qint64> asInteger(const QVariant& value);
// The value under `key`, or under `fallbackKey` when `key` is missing or holds no value.
[[nodiscard]] QVariant valueOr(const QVariantMap& map, const QString& key, const QString& fallbackKey);

} // namespace vantoro::route_extra
