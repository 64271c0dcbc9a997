#pragma once

#include "application/knowledge_base/knowledge_import_batch_monitor.h"
#include "application/knowledge_base/knowledge_import_pdf_importer.h"
#include "application/knowledge_base/knowledge_import_polling_policy.h"
#include "application/knowledge_base/knowledge_import_saver.h"
#include "application/knowledge_base/knowledge_import_upload_stage.h"
#include "application/request_id_source.h"
#include "domain/models/knowledge/knowledge_import.h"
#include "knowledge_import_batch_list_model.h"
#include "knowledge_import_dismissed_ids.h"
#include "utils/clock.h"
#include "utils/result.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace vantoro {

class KnowledgeRepository;
class PreferenceStore;

// The screens' one contact with knowledge import: one PDF import at a time through its
// stages with progress and cancel; the recent batches kept current while a screen shows
// them, polling slower after failures; batches the user hid, remembered on the device; one
// batch loaded for review; and saving reviewed candidates so that pressing Save again never
// stores them twice. Time is the clock's: waits are its timers, owned by the engines here.
class KnowledgeImportViewModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The knowledge base routes make it")
    Q_PROPERTY(vantoro::KnowledgeImportBatchListModel* batches READ batchList CONSTANT)
    Q_PROPERTY(bool hasActiveBatches READ hasActiveBatches NOTIFY changed)
    Q_PROPERTY(vantoro::KnowledgeImportUploadStage uploadStage READ uploadStage NOTIFY changed)
    Q_PROPERTY(double uploadProgress READ uploadProgress NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorTextOrEmpty NOTIFY changed)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY changed)
    Q_PROPERTY(bool isMonitoring READ isMonitoring NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)

public:
    using RequestIdSource = vantoro::RequestIdSource;

    static constexpr std::chrono::milliseconds kPollInterval = KnowledgeImportPollingPolicy::kInterval;
    static constexpr std::chrono::milliseconds kSaveTimeout = KnowledgeImportSaver::kTimeout;
    static constexpr int kListLimit = KnowledgeImportBatchMonitor::kListLimit;

    struct Dependencies {
        KnowledgeRepository& repository;
        PreferenceStore& preferences;
        Clock& clock;
        // Version 4 UUID texts; the system's when not given.
        RequestIdSource newRequestId{};
    };

    explicit KnowledgeImportViewModel(Dependencies dependencies, QObject* parent = nullptr);
    ~KnowledgeImportViewModel() override;

    // The stored batches but the dismissed ones, in stored order.
    [[nodiscard]] const QList<KnowledgeImportBatch>& batches() const { return m_visible.batches(); }
    [[nodiscard]] KnowledgeImportBatchListModel* batchList() { return &m_visible; }
    [[nodiscard]] const QList<KnowledgeImportBatch>& storedBatches() const { return m_monitor.batches(); }
    // Dismissed batches count too: their extraction still runs.
    [[nodiscard]] bool hasActiveBatches() const { return m_monitor.hasActiveBatches(); }
    [[nodiscard]] KnowledgeImportUploadStage uploadStage() const { return m_importer.stage(); }
    [[nodiscard]] double uploadProgress() const { return m_importer.progress(); }
    [[nodiscard]] const std::optional<QString>& errorText() const { return m_errorText; }
    [[nodiscard]] bool hasError() const { return m_errorText.has_value(); }
    [[nodiscard]] QString errorTextOrEmpty() const { return m_errorText.value_or(QString()); }
    [[nodiscard]] bool isRefreshing() const { return m_monitor.isRefreshing(); }
    [[nodiscard]] bool isMonitoring() const { return m_monitor.isMonitoring(); }
    [[nodiscard]] bool isSaving() const { return m_isSaving; }
    [[nodiscard]] const QSet<qint64>& dismissedBatchIds() const { return m_dismissed; }
    [[nodiscard]] int consecutiveFailures() const { return m_monitor.consecutiveFailures(); }
    // The delay of the armed poll timer; none when no timer is armed.
    [[nodiscard]] std::optional<std::chrono::milliseconds> pollDelay() const { return m_monitor.pollDelay(); }
    [[nodiscard]] static std::chrono::milliseconds backoffDuration(int failures);

    Q_INVOKABLE void startMonitoring();
    Q_INVOKABLE void stopMonitoring();
    QCoro::Task<Result<void>> refreshBatches();
    QCoro::Task<Result<KnowledgeImportBatch>> importPdf(KnowledgeImportFile file);
    // Stops the import while it prepares or uploads; a batch being created is left to finish.
    Q_INVOKABLE void cancelUpload();
    QCoro::Task<Result<KnowledgeImportBatch>> loadBatch(qint64 batchId);
    Q_INVOKABLE void dismissBatch(qint64 batchId);
    // Stores `candidates` through one save attempt per distinct snapshot of them; the number
    // of items stored.
    QCoro::Task<Result<qint64>> saveCandidates(QList<KnowledgeImportCandidate> candidates, QString scopeKey);

    // Ends all work: a running save ends unreported, nobody is told anything afterwards.
    Q_INVOKABLE void dispose();

signals:
    void changed();

private:
    void notify();
    void showError(std::optional<QString> errorText);
    void ensureDismissedLoaded();
    void persistDismissed();
    void showStored();

    Dependencies m_dependencies;
    KnowledgeImportDismissedIds m_dismissedStore;
    KnowledgeImportBatchListModel m_visible;
    QSet<qint64> m_dismissed;
    bool m_dismissedLoaded = false;
    std::optional<QString> m_errorText;
    bool m_isSaving = false;
    bool m_disposed = false;
    KnowledgeImportBatchMonitor m_monitor;
    KnowledgeImportPdfImporter m_importer;
    KnowledgeImportSaver m_saver;
};

} // namespace vantoro
