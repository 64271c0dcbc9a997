#pragma once

#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "screenshot/desktop_screenshot_service.h"
#include "screenshot/hidden_around_grab.h"
#include "support/pending.h"
#include "support/virtual_clock.h"

#include <QVariant>

namespace vantoro::test {

// The host's screenshot service as the app reaches it over its channel, on the virtual clock,
// grabbing through whatever the test gives it.
class ScreenshotHost {
    // Learns when a grab begins its wait: the host's windows are hidden just before.
    class GrabProbe final : public host::HiddenAroundGrab {
    public:
        void hideForGrab() override { waiting = true; }
        void restoreAfterGrab() override { waiting = false; }
        bool waiting = false;
    };

public:
    explicit ScreenshotHost(host::ScreenGrabber& grabber);

    // A call whose answer is read once it came.
    [[nodiscard]] Pending<Result<QVariant>> call(const QString& method, const QVariant& arguments = {});
    // Runs the event loop until `call`'s answer came; false when it never did.
    [[nodiscard]] static bool answered(const Pending<Result<QVariant>>& call);
    // Once a grab waits for the host's windows to leave, lets that wait pass.
    void settle();

    VirtualClock clock;
    LocalMessengerPair pair;
    host::DesktopScreenshotService service;
    MethodChannel app;

private:
    GrabProbe m_probe;
};

// An answer as one comparable text: "error <code>: <message>", "not implemented", "null", or
// the value's text.
[[nodiscard]] QString answerText(const Result<QVariant>& answer);

// The PNG of a data-URL text or answer, null when it is not one.
[[nodiscard]] QImage answeredImage(const QString& dataUrl);
[[nodiscard]] QImage answeredImage(const Result<QVariant>& answer);

} // namespace vantoro::test
