#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <utility>

namespace vantoro {

// Dismisses the banner it came with early; does nothing once that banner is gone.
class TopSnackBarController {
public:
    explicit TopSnackBarController(std::function<void()> dismiss)
        : m_dismiss(std::move(dismiss))
    {
    }

    void dismiss() const { m_dismiss(); }

private:
    std::function<void()> m_dismiss;
};

// The toast service every screen reaches: short messages over the page, and a banner at
// the top of the window. Nothing here fails towards the caller.
class NotificationManager {
public:
    virtual ~NotificationManager() = default;
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;
    NotificationManager(NotificationManager&&) = delete;
    NotificationManager& operator=(NotificationManager&&) = delete;

    virtual void showErrorToast(const QString& message) = 0;
    virtual void showInfoToast(const QString& message) = 0;
    // Stays `duration` unless swiped away, dismissed by a tap outside it, or replaced by
    // the next banner; a tap on it runs `onTap` when one is given.
    virtual TopSnackBarController showTopSnackBar(std::chrono::seconds duration, const QString& message,
                                                  const QString& title, std::function<void()> onTap = {})
        = 0;
    // A one-line bar at the bottom of the window for the outcome of an action taken in a
    // dialog; the next one replaces it.
    virtual void showMessageBar(const QString& message) = 0;

protected:
    NotificationManager() = default;
};

} // namespace vantoro
