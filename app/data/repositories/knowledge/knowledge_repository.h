#pragma once

#include "domain/models/knowledge/knowledge_import.h"
#include "domain/models/knowledge/qa_pair.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vantoro {

class KnowledgeImportUploadCancellation;

// The user's knowledge base: its items and their import from PDF files.
class KnowledgeRepository {
public:
    using UploadProgress = std::function<void(double)>;

    virtual ~KnowledgeRepository() = default;
    KnowledgeRepository(const KnowledgeRepository&) = delete;
    KnowledgeRepository& operator=(const KnowledgeRepository&) = delete;

    // Pages count from 1.
    [[nodiscard]] virtual QCoro::Task<Result<GetQaPairsResponse>> getQaPairs(int page) = 0;
    // Identifiers are not sent: the service gives new ones.
    [[nodiscard]] virtual QCoro::Task<Result<void>> storeQaPairs(QList<QaPair> pairs) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> updateQaPair(QaPair pair) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> deleteQaPair(QStringList ids) = 0;

    [[nodiscard]] virtual QCoro::Task<Result<KnowledgeImportUploadTarget>>
    createKnowledgeImportUpload(KnowledgeImportFile file) = 0;
    // Progress runs from 0 to 1; a cancel ends the upload as cancelled whatever else failed.
    [[nodiscard]] virtual QCoro::Task<Result<void>>
    uploadKnowledgeImportFile(KnowledgeImportUploadTarget target, KnowledgeImportFile file, UploadProgress onProgress,
                              std::shared_ptr<KnowledgeImportUploadCancellation> cancellation)
        = 0;
    [[nodiscard]] virtual QCoro::Task<Result<KnowledgeImportBatch>> createKnowledgeImportBatch(QString requestId,
                                                                                               QStringList uploadRefs)
        = 0;
    // One batch with a status outside the known four fails the whole list.
    [[nodiscard]] virtual QCoro::Task<Result<QList<KnowledgeImportBatch>>>
    listKnowledgeImportBatches(int limit, QList<KnowledgeImportBatchStatus> statuses) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<KnowledgeImportBatch>> getKnowledgeImportBatch(qint64 batchId) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<KnowledgeImportSaveAttempt>>
    createKnowledgeImportSaveAttempt(QString requestId, QList<KnowledgeImportCandidate> candidates) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<KnowledgeImportSaveAttempt>>
    getKnowledgeImportSaveAttempt(qint64 attemptId) = 0;

protected:
    KnowledgeRepository() = default;
};

} // namespace vantoro
