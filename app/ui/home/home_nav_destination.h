#pragma once

#include <QList>
#include <QString>

namespace vantoro {

// Whether the entry for `entryPath` stands for `location` (a path without query): "/" only
// for itself, any other path for itself and the locations below it.
[[nodiscard]] bool homeEntryMatches(const QString& entryPath, const QString& location);

// One tab of the bottom navigation.
struct HomeNavDestination {
    QString path;
    QString icon;
    QString selectedIcon;
    // The label's message id.
    const char* labelId = nullptr;

    [[nodiscard]] bool matches(const QString& location) const { return homeEntryMatches(path, location); }
};

// Home, Materials and Profile, in this order.
[[nodiscard]] const QList<HomeNavDestination>& homeNavDestinations();

// The first tab that stands for `location`; Home when none does.
[[nodiscard]] int selectedHomeNavIndex(const QString& location);

} // namespace vantoro
