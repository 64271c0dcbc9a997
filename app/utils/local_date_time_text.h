#pragma once

#include <QDateTime>
#include <QString>

namespace vantoro {

// A moment in local time as the language writes a short numeric date and a time of day: the
// CLDR skeletons yMd and jm, joined by a space ("2026/12/17 16:05", "12/17/2026 4:05 PM").
// Qt's short formats are other patterns (English gets a two-digit year). `language` is a
// language code ("zh", "en"); the empty text for an invalid moment.
[[nodiscard]] QString localDateTimeText(const QDateTime& moment, const QString& language);

} // namespace vantoro
