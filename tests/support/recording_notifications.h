#pragma once

#include "utils/notification/notification.h"

#include <QStringList>

namespace vantoro::test {

// Keeps the toasts as "error: …" or "info: …" and banners as "banner: …" instead of showing them.
class RecordingNotifications final : public NotificationManager {
public:
    void showErrorToast(const QString& message) override { shown.append(u"error: "_qs + message); }
    void showInfoToast(const QString& message) override { shown.append(u"info: "_qs + message); }
    TopSnackBarController showTopSnackBar(std::chrono::seconds /*duration*/, const QString& message,
                                          const QString& /*title*/, std::function<void()> /*onTap*/) override
    {
        shown.append(u"banner: "_qs + message);
        return TopSnackBarController([] {});
    }

    QStringList shown;
};

} // namespace vantoro::test
