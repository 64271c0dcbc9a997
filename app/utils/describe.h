#pragma once

#include "utils/enum_text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>
#include <type_traits>

namespace vantoro {

// Names and text forms of values for diagnostics such as a Result's text form.
// A type takes part by having `static QString typeName()` and `QString toString() const`;
// an enumeration, by being registered with Q_ENUM or Q_ENUM_NS.

template<typename T>
concept NamedType = requires
{
    {
        T::typeName()
        } -> std::convertible_to<QString>;
};

template<typename T>
concept Printable = requires(const T& value)
{
    {
        value.toString()
        } -> std::convertible_to<QString>;
};

template<typename T>
struct TypeName;

template<NamedType T>
struct TypeName<T> {
    static QString get() { return T::typeName(); }
};

#define VANTORO_TYPE_NAME(Type, Name)                                                                                  \
    template<>                                                                                                         \
    struct TypeName<Type> {                                                                                            \
        static QString get() { return QStringLiteral(Name); }                                                          \
    };

VANTORO_TYPE_NAME(void, "void")
VANTORO_TYPE_NAME(bool, "bool")
VANTORO_TYPE_NAME(int, "int")
VANTORO_TYPE_NAME(qint64, "int")
VANTORO_TYPE_NAME(double, "double")
VANTORO_TYPE_NAME(QString, "String")

#undef VANTORO_TYPE_NAME

template<typename T>
struct TypeName<std::optional<T>> {
    static QString get() { return TypeName<T>::get() + u'?'; }
};

template<typename T>
QString typeName()
{
    return TypeName<T>::get();
}

template<typename T>
QString describe(const T& value)
{
    if constexpr (std::is_same_v<T, QString>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        return QString::number(value);
    } else if constexpr (MetaEnum<T>) {
        return enumText(value);
    } else if constexpr (Printable<T>) {
        return value.toString();
    } else {
        static_assert(Printable<T>, "give the type a toString() const");
    }
}

template<typename T>
QString describe(const std::optional<T>& value)
{
    return value ? describe(*value) : QStringLiteral("null");
}

// Text forms of lists of the app's values, so that a `Result` of a list can show itself.

template<typename T>
struct TypeName<QList<T>> {
    static QString get() { return u"List<"_qs + TypeName<T>::get() + u'>'; }
};

// "[a, b]"; found by `describe` through the element type's namespace.
template<typename T>
QString describe(const QList<T>& items)
{
    QStringList texts;
    texts.reserve(items.size());
    for (const T& item : items)
        texts.append(describe(item));
    return u'[' + texts.join(u", "_qs) + u']';
}

} // namespace vantoro
