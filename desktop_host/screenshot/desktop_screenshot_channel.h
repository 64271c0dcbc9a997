#pragma once

#include "platform/channels/method_channel.h"
#include "utils/lifetime_guard.h"

#include <QCoroTask>
#include <QObject>

#include <memory>

namespace vantoro::host {

class ScreenshotCapture;
class ScreenshotSelectionSession;

// The host's screenshot service on the main UI instance's channels: permission checks, a
// capture of the whole primary screen and a dragged selection, one selection at a time.
class DesktopScreenshotChannel final : public QObject {
    Q_OBJECT

public:
    DesktopScreenshotChannel(BinaryMessenger& messenger, ScreenshotCapture& capture, QObject* parent = nullptr);
    // Calls that arrive later go unanswered by this service.
    ~DesktopScreenshotChannel() override;

    [[nodiscard]] static QString channelName();

    // The selection waiting for the user, if any.
    [[nodiscard]] ScreenshotSelectionSession* selection() const { return m_selection.get(); }

private:
    [[nodiscard]] QCoro::Task<MethodResult> handle(MethodCall call);
    [[nodiscard]] QCoro::Task<MethodResult> capturePrimaryDisplay();
    [[nodiscard]] QCoro::Task<MethodResult> captureSelection();
    [[nodiscard]] MethodResult permissionMap() const;

    MethodChannel m_methods;
    ScreenshotCapture& m_capture;
    std::unique_ptr<ScreenshotSelectionSession> m_selection;
    LifetimeGuard m_lifetime;
};

} // namespace vantoro::host
