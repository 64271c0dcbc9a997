/*
 * Writes name and value pairs as query text and merges them into an existing url. Merging drops
 * the url's pairs whose name matches a new item, then appends the new items after the rest.
 */
#include "utils/percent_encoded_query.h"

#include <QStringList>

#include <algorithm>

namespace vantoro {

QString percentEncodedQuery(const QueryParams& items)
{
    QStringList pairs;
    for (const auto& [name, value] : items)
        pairs.append(QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value)));
    return pairs.join(u'&');
}

QUrl withQueryItems(QUrl url, const QueryParams& items)
{
    const auto replaced = [&items](const QString& pair) {
        // Names are compared decoded, so an existing `a%62=1` gives way to an item named `ab`.
        const QString name = QUrl::fromPercentEncoding(pair.section(u'=', 0, 0).toUtf8());
        return std::any_of(items.cbegin(), items.cend(), [&name](const auto& item) { return item.first == name; });
    };
    QStringList pairs;
    for (const QString& pair : url.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts)) {
        if (!replaced(pair))
            pairs.append(pair);
    }
    if (!items.isEmpty())
        pairs.append(percentEncodedQuery(items));
    url.setQuery(pairs.isEmpty() ? QString() : pairs.join(u'&'), QUrl::StrictMode);
    return url;
}

} // namespace vantoro
