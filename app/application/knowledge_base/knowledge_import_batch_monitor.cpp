/*
 * Keeps a list of import batches and polls it with one-shot timers. Each finished refresh plans
 * the next poll, so polling goes on only while monitoring is on and the kept list has an active
 * batch. Single batches loaded or added go into the same list and can set polling going too.
 * Coroutines that resume after a wait check that the monitor still exists before they touch its
 * members.
 */
#include "application/knowledge_base/knowledge_import_batch_monitor.h"

#include "application/knowledge_base/knowledge_import_polling_policy.h"
#include "data/repositories/knowledge/knowledge_repository.h"
#include "utils/detached.h"

#include <algorithm>

namespace vantoro {

KnowledgeImportBatchMonitor::KnowledgeImportBatchMonitor(KnowledgeRepository& repository, Clock& clock,
                                                         QObject* context, KnowledgeImportListener listener)
    : m_repository(repository)
    , m_clock(clock)
    , m_context(context)
    , m_listener(std::move(listener))
{
}

KnowledgeImportBatchMonitor::~KnowledgeImportBatchMonitor()
{
    dispose();
}

bool KnowledgeImportBatchMonitor::hasActiveBatches() const
{
    return std::ranges::any_of(m_batches, [](const KnowledgeImportBatch& batch) { return isActive(batch.status); });
}

// Plans no poll itself: the refresh that the caller makes on true does so once it ends.
bool KnowledgeImportBatchMonitor::start()
{
    if (m_disposed || m_isMonitoring)
        return false;
    m_isMonitoring = true;
    m_listener.changed();
    return true;
}

// Keeps the batches. A list already under way still updates them, but then finds monitoring off
// and plans no further poll.
void KnowledgeImportBatchMonitor::stop()
{
    m_isMonitoring = false;
    m_pollTimer.reset();
    m_pollDelay.reset();
    if (!m_disposed)
        m_listener.changed();
}

// Unlike `stop`, tells the listener nothing, which also makes it fit for the destructor. Calling
// it again changes nothing.
void KnowledgeImportBatchMonitor::dispose()
{
    m_disposed = true;
    m_pollTimer.reset();
    m_pollDelay.reset();
}

void KnowledgeImportBatchMonitor::schedulePollIfNeeded()
{
    // Drops the pending poll first, so at most one is ever planned; calling this again restarts
    // the wait in full.
    m_pollTimer.reset();
    m_pollDelay.reset();
    if (!m_isMonitoring || m_disposed || !hasActiveBatches())
        return;
    const std::chrono::milliseconds delay = KnowledgeImportPollingPolicy::delayAfter(m_consecutiveFailures);
    m_pollDelay = delay;
    m_pollTimer = m_clock.startTimer(delay, false, [this] {
        // The wait is over, so `pollDelay` reads none while the poll runs. If another refresh is
        // under way, this one ends at once and the other plans the next poll.
        m_pollDelay.reset();
        runDetached(m_context, refresh());
    });
}

QCoro::Task<Result<void>> KnowledgeImportBatchMonitor::refresh()
{
    if (m_disposed || m_isRefreshing)
        co_return Ok{};
    m_isRefreshing = true;
    m_listener.changed();

    // Held in the coroutine's own frame, so it can be asked after the wait even when the monitor
    // is gone.
    const LifetimeGuard::Watch self = m_lifetime.watch();
    const QList<KnowledgeImportBatchStatus> statuses{
        KnowledgeImportBatchStatus::queued, KnowledgeImportBatchStatus::running, KnowledgeImportBatchStatus::succeeded,
        KnowledgeImportBatchStatus::failed};
    const Result<QList<KnowledgeImportBatch>> listed = co_await m_repository.listKnowledgeImportBatches(kListLimit, statuses);
    // Not even the refreshing flag may be written here, as it went with the monitor. The disposed
    // case below differs: the object still exists, so its flag is reset, but the listener is not
    // told.
    if (!self.alive())
        co_return Ok{};
    if (m_disposed) {
        m_isRefreshing = false;
        co_return Ok{};
    }
    Result<void> outcome = Ok{};
    if (const Error* error = listed.error()) {
        // The batches of the last good list stay, so an active one among them keeps polling going
        // through failures, at the wait chosen for this count. One good list sets the count back
        // to 0.
        ++m_consecutiveFailures;
        m_listener.showError(error->error->toString());
        outcome = *error;
    } else {
        m_batches = listed.value();
        m_consecutiveFailures = 0;
        m_listener.showError(std::nullopt);
    }
    schedulePollIfNeeded();
    m_isRefreshing = false;
    m_listener.changed();
    co_return outcome;
}

// Works beside a refresh and leaves the failure count alone. The caller gets the answer even when
// the monitor is gone or disposed; only the list and the listener are then left untouched.
QCoro::Task<Result<KnowledgeImportBatch>> KnowledgeImportBatchMonitor::load(qint64 batchId)
{
    const LifetimeGuard::Watch self = m_lifetime.watch();
    const Result<KnowledgeImportBatch> batch = co_await m_repository.getKnowledgeImportBatch(batchId);
    if (!self.alive() || m_disposed)
        co_return batch;
    if (const Error* error = batch.error()) {
        m_listener.showError(error->error->toString());
    } else {
        upsert(batch.value());
        m_listener.showError(std::nullopt);
        // The loaded batch may have begun or ended the need to poll, so the plan is made anew.
        schedulePollIfNeeded();
    }
    m_listener.changed();
    co_return batch;
}

void KnowledgeImportBatchMonitor::add(const KnowledgeImportBatch& batch)
{
    upsert(batch);
    schedulePollIfNeeded();
    if (!m_disposed)
        m_listener.changed();
}

// Matches by id and keeps the place. With ids 9, 7, 3, a batch 7 replaces the second entry, while
// a batch 12 gives 12, 9, 7, 3. The list may so pass `kListLimit` until the next good refresh
// replaces it whole.
void KnowledgeImportBatchMonitor::upsert(const KnowledgeImportBatch& batch)
{
    const auto same
        = std::ranges::find_if(m_batches, [&](const KnowledgeImportBatch& kept) { return kept.id == batch.id; });
    if (same != m_batches.end())
        *same = batch;
    else
        m_batches.prepend(batch);
}

} // namespace vantoro
