/*
 * Caches the clock's time at each restart and tick, and derives both label and expiry from it, so
 * the two agree between ticks.
 */
#include "ui/pc_relay/pairing_countdown.h"

#include <chrono>

namespace vantoro {

PairingCountdown::PairingCountdown(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(&clock)
    , m_now(clock.now())
{
}

PairingCountdown::~PairingCountdown() = default;

void PairingCountdown::restart(std::optional<QDateTime> expiresAt)
{
    m_timer.reset();
    m_expiresAt = std::move(expiresAt);
    m_now = m_clock->now();
    // A code that has already expired gets no timer, and so no expiredNow.
    if (m_expiresAt && !expired())
        m_timer = m_clock->startTimer(std::chrono::seconds(1), true, [this] { tick(); });
    emit changed();
}

QString PairingCountdown::label() const
{
    return remainingLabel(m_expiresAt, m_now);
}

bool PairingCountdown::expired() const
{
    return m_expiresAt && m_now >= *m_expiresAt;
}

QString PairingCountdown::remainingLabel(const std::optional<QDateTime>& expiresAt, const QDateTime& now)
{
    if (!expiresAt)
        return u"短期有效"_qs;
    const qint64 leftMs = now.msecsTo(*expiresAt);
    if (leftMs < 1)
        return u"已过期"_qs;
    // Adding 999 rounds up: 61001 ms becomes 62 seconds, shown as 01:02.
    const qint64 seconds = (leftMs + 999) / 1000;
    const auto twoDigits = [](qint64 value) { return u"%1"_qs.arg(value, 2, 10, QLatin1Char('0')); };
    return twoDigits(seconds / 60) + u':' + twoDigits(seconds % 60);
}

void PairingCountdown::tick()
{
    m_now = m_clock->now();
    const bool ended = expired();
    // Dropped before the signals, so that a listener calling restart keeps its new timer.
    if (ended)
        m_timer.reset();
    emit changed();
    if (ended)
        emit expiredNow();
}

} // namespace vantoro
