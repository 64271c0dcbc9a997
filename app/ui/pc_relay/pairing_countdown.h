#pragma once

#include "utils/clock.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vantoro {

// The pairing code's remaining life, ticking once a second until it expires.
class PairingCountdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The relay view model makes it")
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(bool expired READ expired NOTIFY changed)

public:
    // `clock` must outlive the countdown.
    explicit PairingCountdown(Clock& clock, QObject* parent = nullptr);
    ~PairingCountdown() override;

    // Starts over for another code; none stops counting.
    void restart(std::optional<QDateTime> expiresAt);

    [[nodiscard]] QString label() const;
    [[nodiscard]] bool expired() const;

    // "短期有效" without an expiry, "已过期" once less than a millisecond is left, else the
    // remaining time rounded up to whole seconds as "mm:ss".
    [[nodiscard]] static QString remainingLabel(const std::optional<QDateTime>& expiresAt, const QDateTime& now);

signals:
    void changed();
    // Once per code, at the first tick at or after its expiry.
    void expiredNow();

private:
    void tick();

    Clock* m_clock;
    std::optional<QDateTime> m_expiresAt;
    QDateTime m_now;
    std::unique_ptr<TimerHandle> m_timer;
};

} // namespace vantoro
