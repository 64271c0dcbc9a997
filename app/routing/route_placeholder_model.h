#pragma once

#include "ui/core/navigation/route_state_receiver.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <functional>

namespace vantoro {

class Router;

// Stands in for a screen that is not part of the app yet: the page names the screen, and
// the model keeps what the route would hand it.
class RoutePlaceholderModel : public QObject, public RouteStateReceiver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router")
    Q_PROPERTY(QString screenName READ screenName CONSTANT)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)

public:
    // What a screen is given, read from the location and the extra.
    using ArgumentReader = std::function<QVariant(const RouteState&)>;

    RoutePlaceholderModel(QString screenName, ArgumentReader readArgument, const RouteState& state, Router& router,
                          QObject* parent = nullptr);

    [[nodiscard]] const QString& screenName() const { return m_screenName; }
    // What the route read from its location and extra for the screen.
    [[nodiscard]] const QVariant& argument() const { return m_argument; }
    [[nodiscard]] bool canGoBack() const;
    Q_INVOKABLE void goBack();

    void receiveRouteState(const RouteState& state) override;

signals:
    void canGoBackChanged();

private:
    QString m_screenName;
    ArgumentReader m_readArgument;
    QVariant m_argument;
    // The page may outlive the router while it closes.
    QPointer<Router> m_router;
};

} // namespace vantoro
