#pragma once

#include "utils/notification/notification.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace vantoro::test {

// Keeps the toasts as "error: …" or "info: …", banners as "banner: …" and message bars as
// "bar: …" instead of showing them; each banner also keeps its title and its tap.
class RecordingNotifications final : public NotificationManager {
public:
    struct Banner {
        QString title;
        QString message;
        std::function<void()> onTap;
    };

    void showErrorToast(const QString& message) override { shown.append(u"error: "_qs + message); }
    void showInfoToast(const QString& message) override { shown.append(u"info: "_qs + message); }
    TopSnackBarController showTopSnackBar(std::chrono::seconds /*duration*/, const QString& message,
                                          const QString& title, std::function<void()> onTap) override
    {
        shown.append(u"banner: "_qs + message);
        banners.append({title, message, std::move(onTap)});
        return TopSnackBarController([] {});
    }

    void showMessageBar(const QString& message) override { shown.append(u"bar: "_qs + message); }

    QStringList shown;
    QList<Banner> banners;
};

} // namespace vantoro::test
