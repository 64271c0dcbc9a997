#pragma once

#include <QString>
#include <QtGlobal>

namespace vantoro {

// The running app's validated version facts, as request headers, analytics and the
// update check report them.
struct AppInfoSnapshot {
    QString version; // trimmed, never empty
    qint64 buildNumber = 0;
    QString buildNumberText; // trimmed, the digits that gave `buildNumber`
    QString platform;
    QString channel;

    friend bool operator==(const AppInfoSnapshot&, const AppInfoSnapshot&) = default;
};

} // namespace vantoro
