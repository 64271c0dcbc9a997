#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>

namespace vantoro {

// Where the captcha page's messages arrive, as the page posted them on its channel object of
// this name; a message that is not text is refused.
class CaptchaJsBridge : public QObject {
    Q_OBJECT

public:
    // The name under which the page finds its channel object.
    static constexpr QStringView channelName = u"CaptchaJsBridge";

    using QObject::QObject;

    void postMessage(const QJsonValue& message);

signals:
    void received(const QString& text);
    void refused(const QString& reason);
};

} // namespace vantoro
