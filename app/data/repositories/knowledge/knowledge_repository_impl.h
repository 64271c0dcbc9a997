/*
 * Declares the knowledge base implementation that works through the interview API. It holds no
 * state besides a reference to that API, so calls share no data here and need no particular order
 * among themselves.
 */
#pragma once

#include "data/repositories/knowledge/knowledge_repository.h"

namespace vantoro {

// A forward declaration is enough because only a reference is stored, which keeps the API's header
// out of this one.
class InterviewApi;

// The knowledge base over the interview service's API: maps its wire models to the app's values.
class KnowledgeRepositoryImpl final : public KnowledgeRepository {
public:
    // The API is borrowed, not owned, so it has to outlive this object.
    explicit KnowledgeRepositoryImpl(InterviewApi& api)
        : m_api(api)
    {
    }

    [[nodiscard]] QCoro::Task<Result<GetQaPairsResponse>> getQaPairs(int page) override;
    [[nodiscard]] QCoro::Task<Result<void>> storeQaPairs(QList<QaPair> pairs) override;
    [[nodiscard]] QCoro::Task<Result<void>> updateQaPair(QaPair pair) override;
    [[nodiscard]] QCoro::Task<Result<void>> deleteQaPair(QStringList ids) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportUploadTarget>>
    createKnowledgeImportUpload(KnowledgeImportFile file) override;
    // The file is taken by value so that its name and bytes can be moved into the request; a
    // caller that moves its file in avoids a copy.
    [[nodiscard]] QCoro::Task<Result<void>>
    uploadKnowledgeImportFile(KnowledgeImportUploadTarget target, KnowledgeImportFile file, UploadProgress onProgress,
                              std::shared_ptr<KnowledgeImportUploadCancellation> cancellation) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportBatch>> createKnowledgeImportBatch(QString requestId,
                                                                                       QStringList uploadRefs) override;
    // The statuses are turned into their wire names before the request.
    [[nodiscard]] QCoro::Task<Result<QList<KnowledgeImportBatch>>>
    listKnowledgeImportBatches(int limit, QList<KnowledgeImportBatchStatus> statuses) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportBatch>> getKnowledgeImportBatch(qint64 batchId) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportSaveAttempt>>
    createKnowledgeImportSaveAttempt(QString requestId, QList<KnowledgeImportCandidate> candidates) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportSaveAttempt>>
    getKnowledgeImportSaveAttempt(qint64 attemptId) override;

private:
    // Used to start each request; once an answer arrives, the methods work on their own locals and
    // do not come back to it.
    InterviewApi& m_api;
};

} // namespace vantoro
