/*
 * Builds the readable text of channel errors. The details of a platform error may nest lists and
 * maps, so variantText calls itself for the items and bracketed joins each level. The
 * missing-plugin text is put together once, in the constructor, and toString only wraps it.
 */
#include "platform/channels/platform_exception.h"

#include "utils/describe.h"

#include <QLocale>
#include <QStringList>

namespace vantoro {

namespace {

QString bracketed(const QStringList& parts, QChar open, QChar close)
{
    return open + parts.join(u", "_qs) + close;
}

// The same text whatever codec carried the value, so messages read alike on every side.
QString variantText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return u"null"_qs;
    case QMetaType::Bool:
        return value.toBool() ? u"true"_qs : u"false"_qs;
    case QMetaType::Float:
    case QMetaType::Double:
        // The shortest digits that read back as the same double: 0.1 prints as 0.1, without a tail
        // of rounding digits.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QByteArray: {
        QStringList parts;
        // Without the cast, a byte such as 0xff would print as -1 where char is signed; here it
        // prints as 255.
        for (const char byte : value.toByteArray())
            parts << QString::number(static_cast<quint8>(byte));
        return bracketed(parts, u'[', u']');
    }
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QStringList parts;
        // toList also converts a QStringList, so both list types share this branch.
        for (const QVariant& item : value.toList())
            parts << variantText(item);
        return bracketed(parts, u'[', u']');
    }
    case QMetaType::QVariantMap: {
        QStringList parts;
        // A QVariantMap iterates in key order, so the text does not depend on the order of
        // insertion: b = null and a = true give {a: true, b: null}.
        const QVariantMap entries = value.toMap();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            parts << it.key() + u": "_qs + variantText(it.value());
        return bracketed(parts, u'{', u'}');
    }
    default:
        // A type that has no conversion to text yields an empty string here.
        return value.toString();
    }
}

} // namespace

PlatformException::PlatformException(QString code, std::optional<QString> message, QVariant details)
    : m_code(std::move(code))
    , m_message(std::move(message))
    , m_details(std::move(details))
{
}

QString PlatformException::toString() const
{
    return u"PlatformException("_qs + m_code + u", "_qs + describe(m_message) + u", "_qs + variantText(m_details)
        + u')';
}

MissingPluginException::MissingPluginException(const QString& method, const QString& channel)
    : m_message(u"No implementation found for method "_qs + method + u" on channel "_qs + channel)
{
}

QString MissingPluginException::toString() const
{
    return u"MissingPluginException("_qs + m_message + u')';
}

} // namespace vantoro
