#pragma once

#include "screenshot/hidden_around_grab.h"

#include <QRasterWindow>

#include <chrono>
#include <memory>

namespace vantoro {
class Clock;
class TimerHandle;
} // namespace vantoro

namespace vantoro::host {

// Tells whoever sits at the computer that a screenshot was just taken: a small window at the
// top of the primary screen for a few seconds. It never takes the focus or a click.
class ScreenshotNotice final : public QRasterWindow, public HiddenAroundGrab {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kShownFor{3000};

    explicit ScreenshotNotice(Clock& clock);
    ~ScreenshotNotice() override;

    // Shows the notice, or keeps it up for another full while.
    void announce();

    void hideForGrab() override;
    void restoreAfterGrab() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeOnPrimaryScreen();

    Clock& m_clock;
    std::unique_ptr<TimerHandle> m_expiry;
    bool m_hiddenForGrab = false;
};

} // namespace vantoro::host
