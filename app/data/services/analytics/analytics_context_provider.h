#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

namespace vantoro {

// Which screen is showing, as the router and tracked pages report it, for analytics events
// and the analytics headers of service requests.
class AnalyticsContextProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString screen READ screenName NOTIFY screenChanged)

public:
    explicit AnalyticsContextProvider(QObject* parent = nullptr);

    // The screen name of a route location (its query ignored), or none for locations that
    // are not screens of their own.
    [[nodiscard]] static std::optional<QString> screenForRoute(const QString& location);

    [[nodiscard]] const std::optional<QString>& screen() const { return m_screen; }
    // The screen, or an empty text while none is known.
    [[nodiscard]] QString screenName() const { return m_screen.value_or(QString()); }

    // The location's screen when it becomes the current one; none when the location has no
    // screen or it is already current.
    std::optional<QString> updateRoute(const QString& location);
    // Makes `name` current and yields the screen that was current before.
    std::optional<QString> enterScreen(const QString& name);

    [[nodiscard]] QMap<QString, QString> requestHeaders() const;

signals:
    void screenChanged();

private:
    std::optional<QString> m_screen;
};

} // namespace vantoro
