#pragma once

#include <QString>

#include <functional>

namespace vantoro {

// What the floating answer card shows.
struct OverlayContent {
    int index = -1;
    int total = 0;
    QString question{};
    // Markdown.
    QString answer{};
    // The card shows the newest question.
    bool isLive = false;

    friend bool operator==(const OverlayContent&, const OverlayContent&) = default;
};

// The desktop host's floating answer card, as the running session drives it. Calls are not
// awaited: the host answers nothing, and a failed call changes nothing in the app.
class DesktopOverlayClient {
public:
    using CommandHandler = std::function<void(const QString& action)>;

    virtual ~DesktopOverlayClient() = default;
    DesktopOverlayClient(const DesktopOverlayClient&) = delete;
    DesktopOverlayClient& operator=(const DesktopOverlayClient&) = delete;

    virtual void updateContent(const OverlayContent& content) = 0;
    virtual void setHotkeyEnabled(bool enabled) = 0;
    // None stops the host's commands from reaching anything.
    virtual void setCommandHandler(CommandHandler handler) = 0;

protected:
    DesktopOverlayClient() = default;
};

} // namespace vantoro
