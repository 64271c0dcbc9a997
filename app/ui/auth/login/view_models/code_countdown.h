#pragma once

#include "utils/clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

namespace vantoro {

// The seconds a code step waits before a new code may be requested: a chain of one-second
// waits that lowers the value by one each time and ends at 0. At most one chain runs; a
// restart while it runs only sets the value, and the chain goes on from there. It ends with
// its owner.
class CodeCountdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each code step has its own")
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY changed)

public:
    static constexpr int kSeconds = 60;
    static constexpr std::chrono::seconds kStep{1};

    explicit CodeCountdown(Clock& clock, QObject* parent = nullptr);
    ~CodeCountdown() override;
    CodeCountdown(const CodeCountdown&) = delete;
    CodeCountdown& operator=(const CodeCountdown&) = delete;
    CodeCountdown(CodeCountdown&&) = delete;
    CodeCountdown& operator=(CodeCountdown&&) = delete;

    [[nodiscard]] int remainingSeconds() const { return m_remainingSeconds; }
    [[nodiscard]] bool running() const { return m_wait != nullptr; }
    void setRemainingSeconds(int seconds);

    // With `reset`, from 60 again.
    void start(bool reset = false);

signals:
    void changed();

private:
    void waitOneSecond();
    void tick();

    Clock& m_clock;
    int m_remainingSeconds = 0;
    std::unique_ptr<TimerHandle> m_wait;
};

} // namespace vantoro
