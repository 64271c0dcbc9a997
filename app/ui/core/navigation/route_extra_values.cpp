/*
 * Looks at the type a variant stores before reading it, so that QVariant's own conversions never
 * turn the text "5" into a number.
 */
#include "ui/core/navigation/route_extra_values.h"

#include <QJSValue>

namespace vantoro::route_extra {

QVariant fromScript(const QVariant& value)
{
    if (!holds<QJSValue>(value))
        return value;
    return value.value<QJSValue>().toVariant();
}

QObject* asObject(const QVariant& value)
{
    // The flag is set for pointers to any QObject subclass, which an exact comparison with
    // QObject* would miss.
    if (!value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return nullptr;
    return value.value<QObject*>();
}

bool holdsObjectOf(const QVariant& value, const char* className)
{
    const QObject* object = asObject(value);
    return object && object->inherits(className);
}

bool hasValue(const QVariant& value)
{
    return value.isValid() && !value.isNull();
}

std::optional<qint64> asInteger(const QVariant& value)
{
    // Every type listed fits into qint64. An unsigned 64-bit value, a bool and a double such as
    // 3.0 read as none.
    switch (value.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return value.toLongLong();
    default:
        return std::nullopt;
    }
}

QVariant valueOr(const QVariantMap& map, const QString& key, const QString& fallbackKey)
{
    const QVariant value = map.value(key);
    // When neither key is present, the result is an invalid variant.
    return hasValue(value) ? value : map.value(fallbackKey);
}

} // namespace vantoro::route_extra
