/*
 * Interrupts a script that runs past its time limit, from a watcher thread beside the one doing
 * the work. run, stop and the watcher share the engine pointer, the deadline and the flags under
 * m_mutex. A stop is final: it interrupts the current work, and later runs return false without
 * calling theirs.
 */
#include "ui/math/script_deadline.h"

#include <QJSEngine>

namespace vantoro {

ScriptDeadline::ScriptDeadline()
    : m_watcher([this](const std::stop_token& stopping) { watch(stopping); })
{
}

bool ScriptDeadline::run(QJSEngine& engine, std::chrono::milliseconds limit, const std::function<void()>& work)
{
    {
        // The lock ends before the work starts; held through it, neither the watcher nor stop
        // could get in to interrupt the script.
        const std::lock_guard lock(m_mutex);
        if (m_stopped)
            return false;
        m_engine = &engine;
        m_deadline = std::chrono::steady_clock::now() + limit;
        m_interrupted = false;
        // Lets the watcher tell runs apart: if one ends and another starts before it wakes, it has
        // to take up the new deadline.
        ++m_run;
    }
    m_changed.notify_all();
    work();
    const std::lock_guard lock(m_mutex);
    m_engine = nullptr;
    // Cleared so that the engine can run scripts again; after stop it stays interrupted.
    if (m_interrupted && !m_stopped)
        engine.setInterrupted(false);
    return !m_interrupted;
}

void ScriptDeadline::stop()
{
    const std::lock_guard lock(m_mutex);
    m_stopped = true;
    if (m_engine && !m_interrupted) {
        m_interrupted = true;
        m_engine->setInterrupted(true);
    }
}

void ScriptDeadline::watch(const std::stop_token& stopping)
{
    std::unique_lock lock(m_mutex);
    while (!stopping.stop_requested()) {
        if (!m_engine || m_interrupted) {
            m_changed.wait(lock, stopping, [this] { return m_engine && !m_interrupted; });
            continue;
        }
        // Woken early when the run ends or another one starts.
        const auto watched = m_run;
        const auto deadline = m_deadline;
        const bool ended = m_changed.wait_until(lock, stopping, deadline, [&] {
            return !m_engine || m_run != watched || m_interrupted;
        });
        if (!ended && !stopping.stop_requested()) {
            m_interrupted = true;
            m_engine->setInterrupted(true);
        }
    }
}

} // namespace vantoro
