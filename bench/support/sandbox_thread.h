#pragma once

#include "sandbox_service.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <cstddef>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace vantoro::bench {

// The sandbox made, run and ended on a thread of its own, so that what the service does for
// the app is not counted as the app's work; the threads its HTTP server starts are its own too.
class SandboxThread final : public QThread {
public:
    // Returns once the service answers.
    SandboxThread();
    ~SandboxThread() override;
    SandboxThread(const SandboxThread&) = delete;
    SandboxThread& operator=(const SandboxThread&) = delete;

    // Only what is safe from another thread: the addresses, the account, the settings.
    [[nodiscard]] const sandbox::SandboxService& service() const { return *m_service; }
    // The CPU time of the sandbox's threads so far.
    [[nodiscard]] double cpuMs() const;
    [[nodiscard]] std::size_t threadCount() const { return m_threads.size(); }
    // The audio its sessions received so far.
    [[nodiscard]] qint64 audioBytes() const { return m_audioBytes; }

protected:
    void run() override;

private:
    QSemaphore m_ready;
    std::optional<sandbox::SandboxService> m_service;
    std::vector<pid_t> m_threads;
    std::atomic<qint64> m_audioBytes = 0;
};

} // namespace vantoro::bench
