#pragma once

#include "support/cpu_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

namespace vantoro::bench {

// The GUI thread's CPU time for one change of a window's items: from the change through the
// item's own work, polishing and handing the scene to the renderer, up to the end of the
// synchronisation. Drawing is left out: it runs on the render thread on a desktop.
class FrameCpuMeter {
public:
    explicit FrameCpuMeter(QQuickWindow& window)
        : m_window(window)
    {
        QObject::connect(
            &window, &QQuickWindow::afterSynchronizing, &window,
            [this] {
                if (m_synced < 0 && m_shown && m_shown())
                    m_synced = threadCpuMs();
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [this] { m_swapped = m_synced >= 0; }, Qt::DirectConnection);
    }

    // `shown` tells when the change has reached the items (it may travel through channels first).
    double measure(const std::function<void()>& change, std::function<bool()> shown)
    {
        settle();
        m_shown = std::move(shown);
        m_synced = -1;
        m_swapped = false;
        const double start = threadCpuMs();
        change();
        waitForFrame();
        m_shown = nullptr;
        return m_synced < 0 ? 0 : m_synced - start;
    }

    // Lets the last change finish drawing and its queued work run, so the next starts alone.
    void settle()
    {
        m_shown = [] { return true; };
        m_synced = -1;
        m_swapped = false;
        m_window.update();
        waitForFrame();
        QCoreApplication::processEvents();
    }

private:
    // Sleeps between events: a loop polling for them would count as the GUI's work.
    void waitForFrame()
    {
        QElapsedTimer limit;
        limit.start();
        QTimer wake;
        wake.start(100);
        while (!m_swapped && limit.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }

    QQuickWindow& m_window;
    std::function<bool()> m_shown;
    double m_synced = -1;
    bool m_swapped = false;
};

} // namespace vantoro::bench
