#pragma once

#include <QString>
#include <QUrl>

namespace vantoro {

// An address fit for error texts and logs: its query, user info and fragment can carry
// secrets, so they are dropped.
[[nodiscard]] QString addressWithoutQuery(const QUrl& url);

} // namespace vantoro
