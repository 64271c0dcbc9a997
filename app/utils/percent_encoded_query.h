#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

namespace vantoro {

using QueryParams = QList<std::pair<QString, QString>>;

// "name=value&…" with every byte of the UTF-8 names and values percent-encoded except RFC
// 3986's unreserved characters, so a form-decoding server reads back exactly what was sent
// (a "+" that stayed as it is would reach it as a space).
[[nodiscard]] QString percentEncodedQuery(const QueryParams& items);

// `url` with `items` added to its query; its own items of the same names give way, the
// others stay as the url spelled them.
[[nodiscard]] QUrl withQueryItems(QUrl url, const QueryParams& items);

} // namespace vantoro
