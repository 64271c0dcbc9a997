/*
 * Reads wall time in UTC for now(), and a steady clock for elapsedMs(), which counts from the
 * clock's construction, so values from two instances do not compare. Timers and sleeps rely on a
 * running Qt event loop.
 */
#include "utils/clock.h"

#include <QCoroTimer>
#include <QTimer>

namespace vantoro {

namespace {

class QtTimerHandle final : public TimerHandle {
public:
    QtTimerHandle(std::chrono::milliseconds interval, bool repeating, std::function<void()> callback)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(!repeating);
        m_timer.setInterval(interval);
        // The timer is its own context object, so the connection ends with the handle.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(callback));
        m_timer.start();
    }

private:
    QTimer m_timer;
};

} // namespace

SystemClock::SystemClock()
    : m_origin(std::chrono::steady_clock::now())
{
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

qint64 SystemClock::elapsedMs() const
{
    // The cast truncates: 1.9 ms elapsed reads as 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_origin).count();
}

QCoro::Task<void> SystemClock::sleepFor(std::chrono::milliseconds delay)
{
    co_await QCoro::sleepFor(delay);
}

std::unique_ptr<TimerHandle> SystemClock::startTimer(std::chrono::milliseconds interval, bool repeating,
                                                     std::function<void()> callback)
{
    return std::make_unique<QtTimerHandle>(interval, repeating, std::move(callback));
}

} // namespace vantoro
