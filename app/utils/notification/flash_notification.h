/*
 * Declares the notification service that C++ code calls through `NotificationManager` and QML
 * reads through properties. Toasts pass to a list model the manager owns, while the banner and the
 * message bar each have one slot of state behind their properties. QML reads a slot again when its
 * change signal arrives, so code that alters a slot must also emit that signal.
 */
#pragma once

#include "utils/clock.h"
#include "utils/notification/notification.h"
#include "utils/notification/toast_queue.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace vantoro {

// The toasts and the top banner of one window, shown by its `NotificationHost`.
class FlashNotificationManager : public QObject, public NotificationManager {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The notification manager is a shared service")
    Q_PROPERTY(vantoro::ToastQueue* toasts READ toasts CONSTANT)
    Q_PROPERTY(bool bannerShown READ bannerShown NOTIFY bannerChanged)
    Q_PROPERTY(QString bannerTitle READ bannerTitle NOTIFY bannerChanged)
    Q_PROPERTY(QString bannerMessage READ bannerMessage NOTIFY bannerChanged)
    Q_PROPERTY(QString messageBarText READ messageBarText NOTIFY messageBarChanged)

public:
    explicit FlashNotificationManager(Clock& clock, QObject* parent = nullptr);
    ~FlashNotificationManager() override;

    Q_INVOKABLE void showErrorToast(const QString& message) override;
    Q_INVOKABLE void showInfoToast(const QString& message) override;
    TopSnackBarController showTopSnackBar(std::chrono::seconds duration, const QString& message, const QString& title,
                                          std::function<void()> onTap = {}) override;
    Q_INVOKABLE void showMessageBar(const QString& message) override;

    // The manager owns the queue and never swaps it, which is why the property can be CONSTANT.
    [[nodiscard]] ToastQueue* toasts() { return &m_toasts; }
    [[nodiscard]] bool bannerShown() const { return m_banner != nullptr; }
    [[nodiscard]] QString bannerTitle() const;
    [[nodiscard]] QString bannerMessage() const;
    // Empty while no message bar shows.
    [[nodiscard]] const QString& messageBarText() const { return m_messageBarText; }

    // From the banner: a tap on it, and a swipe or a tap outside it.
    Q_INVOKABLE void tapBanner();
    Q_INVOKABLE void dismissBanner();
    Q_INVOKABLE void dismissMessageBar();

signals:
    void bannerChanged();
    void messageBarChanged();

private:
    struct Banner {
        // Tells this banner from its successors when a late dismissal arrives.
        quint64 id{};
        QString title;
        QString message;
        // May be empty; a tap then does nothing.
        std::function<void()> onTap;
        std::unique_ptr<TimerHandle> expiry;
    };

    void dismissBanner(quint64 id);

    Clock& m_clock;
    ToastQueue m_toasts;
    // Incremented before use, so the first banner gets id 1.
    quint64 m_nextBannerId = 0;
    // Null while no banner shows.
    std::unique_ptr<Banner> m_banner;
    QString m_messageBarText;
    std::unique_ptr<TimerHandle> m_messageBarExpiry;
};

} // namespace vantoro
