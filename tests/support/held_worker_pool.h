#pragma once

#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

namespace vantoro::test {

// Holds Qt's worker pool to one thread and keeps it busy: work handed to the pool waits in
// its queue, in order, until the test lets one hold go. Each `hold` queues one more stop
// behind what is queued already. No real time passes: the pool thread waits on a gate.
class HeldWorkerPool {
public:
    HeldWorkerPool()
        : m_savedThreads(pool().maxThreadCount())
    {
        pool().setMaxThreadCount(1);
        hold();
    }
    ~HeldWorkerPool()
    {
        m_gate.release(m_holds);
        pool().waitForDone();
        pool().setMaxThreadCount(m_savedThreads);
    }
    HeldWorkerPool(const HeldWorkerPool&) = delete;
    HeldWorkerPool& operator=(const HeldWorkerPool&) = delete;

    void hold()
    {
        ++m_holds;
        pool().start(QRunnable::create([this] {
            m_started.release();
            m_gate.acquire();
        }));
    }

    // Waits until the next hold stops the pool: all work queued before it has run.
    void waitUntilHeld() { m_started.acquire(); }

    // Lets the oldest hold go; the work queued behind it runs.
    void releaseOne()
    {
        --m_holds;
        m_gate.release();
    }

private:
    static QThreadPool& pool() { return *QThreadPool::globalInstance(); }

    QSemaphore m_started;
    QSemaphore m_gate;
    int m_holds = 0;
    int m_savedThreads;
};

} // namespace vantoro::test
