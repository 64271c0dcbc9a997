#pragma once

#include <QString>

namespace vantoro {

// A phone number as the sidebar shows it: without "+86" (or, for another country, without
// its "+"), and with all but the first 3 and the last 4 characters hidden behind "****"
// once 7 or more remain.
[[nodiscard]] QString maskPhone(const QString& phone);

} // namespace vantoro
