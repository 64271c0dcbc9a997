/*
 * Splits a raw query before decoding it, so an escaped `%26` or `%3D` stays inside its name or
 * value; repeated names are kept in order.
 */
#include "support/form_decoded_query.h"

namespace vantoro::test {

namespace {

QString formDecoded(QByteArray encoded)
{
    // Plus signs go first; otherwise `%2B` would decode to `+` and then turn into a space.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded.replace('+', ' ')));
}

} // namespace

QList<std::pair<QString, QString>> formDecodedQuery(const QByteArray& encodedQuery)
{
    QList<std::pair<QString, QString>> items;
    for (const QByteArray& pair : encodedQuery.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            items.append({formDecoded(pair), QString()});
        else
            items.append({formDecoded(pair.left(equals)), formDecoded(pair.mid(equals + 1))});
    }
    return items;
}

} // namespace vantoro::test
