#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>

namespace vantoro::web {

// The object a page reaches over its web channel: the texts it is given, and its messages
// passed on to the app as they are; the app checks them.
class PageBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString scriptUrl READ scriptUrl CONSTANT)
    Q_PROPERTY(QString appId READ appId CONSTANT)

public:
    PageBridge(QString scriptUrl, QString appId, QObject* parent = nullptr);

    [[nodiscard]] const QString& scriptUrl() const { return m_scriptUrl; }
    [[nodiscard]] const QString& appId() const { return m_appId; }

    Q_INVOKABLE void postMessage(const QJsonValue& message);

signals:
    void posted(const QJsonValue& message);

private:
    QString m_scriptUrl;
    QString m_appId;
};

} // namespace vantoro::web
