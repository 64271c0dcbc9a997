#pragma once

#include "application/knowledge_base/knowledge_import_listener.h"
#include "domain/models/knowledge/knowledge_import.h"
#include "utils/clock.h"
#include "utils/lifetime_guard.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace vantoro {

class KnowledgeRepository;

// Keeps the recent import batches current: lists them on request and, while monitoring and
// some batch is still extracting, again after a wait that grows with failed lists in a row.
class KnowledgeImportBatchMonitor {
public:
    static constexpr int kListLimit = 20;

    // `repository` and `clock` must outlive the monitor; polls run detached on `context`.
    KnowledgeImportBatchMonitor(KnowledgeRepository& repository, Clock& clock, QObject* context,
                                KnowledgeImportListener listener);
    ~KnowledgeImportBatchMonitor();
    KnowledgeImportBatchMonitor(const KnowledgeImportBatchMonitor&) = delete;
    KnowledgeImportBatchMonitor& operator=(const KnowledgeImportBatchMonitor&) = delete;

    // In the service's order.
    [[nodiscard]] const QList<KnowledgeImportBatch>& batches() const { return m_batches; }
    [[nodiscard]] bool hasActiveBatches() const;
    [[nodiscard]] bool isRefreshing() const { return m_isRefreshing; }
    [[nodiscard]] bool isMonitoring() const { return m_isMonitoring; }
    [[nodiscard]] int consecutiveFailures() const { return m_consecutiveFailures; }
    // The wait before the next poll; none when no poll is due.
    [[nodiscard]] std::optional<std::chrono::milliseconds> pollDelay() const { return m_pollDelay; }

    // Polls from now on while some batch is active. True when it was not polling yet: the
    // caller then lists the batches at once.
    bool start();
    void stop();
    // One list at a time: a refresh during another ends at once.
    QCoro::Task<Result<void>> refresh();
    // Reloads one batch into the list.
    QCoro::Task<Result<KnowledgeImportBatch>> load(qint64 batchId);
    // Puts a batch the app made or reloaded in its place, or first when new.
    void add(const KnowledgeImportBatch& batch);
    // Ends all work; nobody is told anything afterwards.
    void dispose();

private:
    void upsert(const KnowledgeImportBatch& batch);
    void schedulePollIfNeeded();

    KnowledgeRepository& m_repository;
    Clock& m_clock;
    QObject* m_context;
    KnowledgeImportListener m_listener;
    QList<KnowledgeImportBatch> m_batches;
    bool m_isRefreshing = false;
    bool m_isMonitoring = false;
    bool m_disposed = false;
    int m_consecutiveFailures = 0;
    std::unique_ptr<TimerHandle> m_pollTimer;
    std::optional<std::chrono::milliseconds> m_pollDelay;
    // Last, so it goes first: a list that answers after the monitor went touches nothing.
    LifetimeGuard m_lifetime;
};

} // namespace vantoro
