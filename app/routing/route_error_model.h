#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

class Router;

// The page of a location that no route shows.
class RouteErrorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router")
    Q_PROPERTY(QString location READ location CONSTANT)

public:
    RouteErrorModel(QString location, Router& router, QObject* parent = nullptr);

    [[nodiscard]] const QString& location() const { return m_location; }
    Q_INVOKABLE void goHome();

private:
    QString m_location;
    // The page may outlive the router while it closes.
    QPointer<Router> m_router;
};

} // namespace vantoro
