#pragma once

#include "ui/auth/captcha/captcha_page_settings.h"

#include <QJsonValue>
#include <QObject>
#include <QString>

namespace vantoro {

// The one object the captcha page reaches over the web channel. It gives the page the
// service's settings and takes the page's messages; a message that is not text is refused.
class CaptchaJsBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString scriptUrl READ scriptUrl CONSTANT)
    Q_PROPERTY(QString appId READ appId CONSTANT)

public:
    // The name under which the page finds the bridge.
    static constexpr QStringView channelName = u"CaptchaJsBridge";

    explicit CaptchaJsBridge(CaptchaPageSettings settings, QObject* parent = nullptr);

    [[nodiscard]] QString scriptUrl() const { return m_settings.scriptUrl.toString(); }
    [[nodiscard]] const QString& appId() const { return m_settings.appId; }

    Q_INVOKABLE void postMessage(const QJsonValue& message);

signals:
    void received(const QString& text);
    void refused(const QString& reason);

private:
    CaptchaPageSettings m_settings;
};

} // namespace vantoro
