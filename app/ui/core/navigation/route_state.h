#pragma once

#include <QString>
#include <QUrlQuery>
#include <QVariant>

#include <optional>

namespace vantoro {

// What a route's guard and builder see of a navigation.
struct RouteState {
    // As navigated to, with its query.
    QString location;
    // The location without its query: what routes are matched against.
    QString path;
    QUrlQuery query;
    // The object handed over by the navigating code; never part of the location.
    QVariant extra;

    [[nodiscard]] static RouteState of(const QString& location, QVariant extra = {});

    // None when the location has no such parameter; an empty text when it is there empty.
    [[nodiscard]] std::optional<QString> queryParameter(const QString& name) const;
};

} // namespace vantoro
