/*
 * Builds the texts of enumeration values from Qt's meta-object data, the type-qualified text on
 * top of the plain name.
 */
#include "utils/enum_text.h"

namespace vantoro::detail {

QString enumName(const QMetaEnum& meta, int value)
{
    const char* key = meta.valueToKey(value);
    return key ? QString::fromLatin1(key) : QString::number(value);
}

QString enumText(const QMetaEnum& meta, int value)
{
    QString type = QString::fromLatin1(meta.enumName());
    // The last part of the scope replaces it: `vantoro::Tone` gives "Tone".
    if (type == u"Value")
        type = QString::fromLatin1(meta.scope()).section(u"::"_qs, -1);
    QString key = enumName(meta, value);
    // An undeclared value yields its digits, so index 0 exists here too.
    key[0] = key[0].toLower();
    return type + u'.' + key;
}

} // namespace vantoro::detail
