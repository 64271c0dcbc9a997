#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

class QJSEngine;

namespace vantoro {

// Ends a JS engine's run that outlasts its time: a watcher thread interrupts the engine once the
// run's deadline has passed. `stop` ends the run in progress and refuses every later one, from
// any thread, so whoever quits never waits for a script.
class ScriptDeadline {
public:
    ScriptDeadline();
    ScriptDeadline(const ScriptDeadline&) = delete;
    ScriptDeadline& operator=(const ScriptDeadline&) = delete;

    // Runs `work`, which uses the engine, on the calling thread. False when the run was
    // interrupted, or not started because the deadline was stopped; the engine then runs again
    // only after a later run, and never after `stop`.
    bool run(QJSEngine& engine, std::chrono::milliseconds limit, const std::function<void()>& work);
    void stop();

private:
    void watch(const std::stop_token& stopping);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    // The run in progress, all under m_mutex.
    QJSEngine* m_engine = nullptr;
    std::chrono::steady_clock::time_point m_deadline;
    unsigned long long m_run = 0;
    bool m_interrupted = false;
    bool m_stopped = false;
    // Last, so it starts once the rest exists, and is stopped and joined before the rest goes.
    std::jthread m_watcher;
};

} // namespace vantoro
