#pragma once

#include "screenshot/turn_queue.h"
#include "utils/lifetime_guard.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QScreen>

#include <chrono>
#include <vector>

namespace vantoro {
class Clock;
}

namespace vantoro::host {

class HiddenAroundGrab;
class ScreenGrabber;

// How long the host's hidden windows get to leave the screen before a grab.
inline constexpr std::chrono::milliseconds kGrabSettleDelay(90);

// The two texts that differ between a whole-display capture and a dragged selection.
struct ScreenshotMessages {
    QString emptySelection;
    QString encodeFailed;

    [[nodiscard]] static ScreenshotMessages display();
    [[nodiscard]] static ScreenshotMessages selection();
};

// Turns a rectangle of one screen into a PNG, handed back as a data-URL text. Captures run
// one at a time, so the host's own windows are hidden around exactly one grab at a time.
class ScreenshotCapture final : public QObject {
    Q_OBJECT

public:
    ScreenshotCapture(ScreenGrabber& grabber, Clock& clock, QObject* parent = nullptr);
    ~ScreenshotCapture() override;

    // `window` stays out of every grab; it must outlive this object.
    void hideDuringGrabs(HiddenAroundGrab& window);

    [[nodiscard]] bool canGrab() const;

    // The whole screen as it shows right now, without waiting or hiding anything: what a
    // selection shows under its dimming, since without a compositing manager no window can
    // let the screen show through.
    [[nodiscard]] QImage grabNow(QScreen& screen);

    // `area` is in the screen's logical pixels with the origin at its top-left corner; it is
    // clipped to the screen. Fails with a `ScreenshotError`.
    [[nodiscard]] QCoro::Task<Result<QString>> capture(QPointer<QScreen> screen, QRectF area,
                                                       ScreenshotMessages messages);

signals:
    // A grab succeeded and its image is on its way.
    void captured();

private:
    [[nodiscard]] QCoro::Task<QImage> grabHidden(QPointer<QScreen> screen, QRect area);

    ScreenGrabber& m_grabber;
    Clock& m_clock;
    std::vector<HiddenAroundGrab*> m_hidden;
    TurnQueue m_turns;
    LifetimeGuard m_lifetime;
};

} // namespace vantoro::host
