#pragma once

#include "platform/overlay/overlay_content.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QString>

#include <functional>

namespace vantoro {

// The app's side of the desktop host's floating answer card: what the card shows, the hot
// key that toggles it, and the previous/next commands the user gives with the hot keys.
class DesktopOverlayClient {
public:
    // Receives "prev" or "next".
    using CommandHandler = std::function<void(const QString& action)>;

    virtual ~DesktopOverlayClient() = default;
    DesktopOverlayClient(const DesktopOverlayClient&) = delete;
    DesktopOverlayClient& operator=(const DesktopOverlayClient&) = delete;

    // Both complete when the host has replied.
    [[nodiscard]] virtual QCoro::Task<Result<void>> updateContent(OverlayContent content) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> setHotkeyEnabled(bool enabled) = 0;
    // An empty handler stops listening to the host's commands.
    virtual void setCommandHandler(CommandHandler handler) = 0;

protected:
    DesktopOverlayClient() = default;
};

} // namespace vantoro
