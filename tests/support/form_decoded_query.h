#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace vantoro::test {

// A query as a server's form decoder reads it: pairs split at "&" and the first "=", "+" read
// as a space, then percent-escapes as UTF-8 bytes.
[[nodiscard]] QList<std::pair<QString, QString>> formDecodedQuery(const QByteArray& encodedQuery);

} // namespace vantoro::test
