#pragma once

#include "application/knowledge_base/knowledge_import_upload_stage.h"
#include "application/request_id_source.h"
#include "application/knowledge_base/knowledge_import_listener.h"
#include "domain/models/knowledge/knowledge_import.h"
#include "utils/lifetime_guard.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

class KnowledgeRepository;
class KnowledgeImportBatchMonitor;
class KnowledgeImportUploadCancellation;

// Imports one PDF at a time: asks for an upload target, sends the file there with progress,
// and creates its extraction batch under a request id of its own, which then joins the
// monitored batches.
class KnowledgeImportPdfImporter {
public:
    // `repository` and `batches` must outlive the importer.
    KnowledgeImportPdfImporter(KnowledgeRepository& repository, KnowledgeImportBatchMonitor& batches,
                               RequestIdSource newRequestId, KnowledgeImportListener listener);
    ~KnowledgeImportPdfImporter();
    KnowledgeImportPdfImporter(const KnowledgeImportPdfImporter&) = delete;
    KnowledgeImportPdfImporter& operator=(const KnowledgeImportPdfImporter&) = delete;

    [[nodiscard]] KnowledgeImportUploadStage stage() const { return m_stage; }
    // 0..1 while uploading; 1 while the batch is created.
    [[nodiscard]] double progress() const { return m_progress; }

    QCoro::Task<Result<KnowledgeImportBatch>> importPdf(KnowledgeImportFile file);
    // Stops the import while it prepares or uploads; a batch being created is left to finish.
    void cancel();

private:
    Result<KnowledgeImportBatch> fail(Failure failure);
    void setProgress(double value);

    KnowledgeRepository& m_repository;
    KnowledgeImportBatchMonitor& m_batches;
    RequestIdSource m_newRequestId;
    KnowledgeImportListener m_listener;
    KnowledgeImportUploadStage m_stage = KnowledgeImportUploadStage::idle;
    double m_progress = 0;
    std::shared_ptr<KnowledgeImportUploadCancellation> m_cancellation;
    // Last, so it goes first: an import that resumes after the importer went touches nothing.
    LifetimeGuard m_lifetime;
};

} // namespace vantoro
