/*
 * Answers every knowledge call with the same failure, whatever the arguments. Each override only
 * picks the value type its signature needs and hands over to one private coroutine, which builds
 * the error. Nothing is stored, so calls may come in any order without affecting each other.
 */
#pragma once

#include "data/repositories/knowledge/knowledge_repository.h"
#include "utils/general_exception.h"

namespace vantoro::test {

// A knowledge base for code that must never reach it: every call fails at once, so a stray
// use shows in the result.
class RefusingKnowledgeRepository final : public KnowledgeRepository {
    // T is the type a successful call would have carried; no T is ever constructed, so void works
    // as well.
    template<typename T>
    static QCoro::Task<Result<T>> refused()
    {
        // Because this is a coroutine, the failure arrives in the awaited Result and is not thrown
        // at the caller.
        co_return Error{makeFailure<GeneralException>(u"This fake has no knowledge base"_qs)};
    }

public:
    RefusingKnowledgeRepository() = default;

    QCoro::Task<Result<GetQaPairsResponse>> getQaPairs(int) override { return refused<GetQaPairsResponse>(); }
    QCoro::Task<Result<void>> storeQaPairs(QList<QaPair>) override { return refused<void>(); }
    QCoro::Task<Result<void>> updateQaPair(QaPair) override { return refused<void>(); }
    QCoro::Task<Result<void>> deleteQaPair(QStringList) override { return refused<void>(); }
    QCoro::Task<Result<KnowledgeImportUploadTarget>> createKnowledgeImportUpload(KnowledgeImportFile) override
    {
        return refused<KnowledgeImportUploadTarget>();
    }
    // The progress callback is never called and the cancellation object is never looked at.
    QCoro::Task<Result<void>> uploadKnowledgeImportFile(KnowledgeImportUploadTarget, KnowledgeImportFile,
                                                        UploadProgress,
                                                        std::shared_ptr<KnowledgeImportUploadCancellation>) override
    {
        return refused<void>();
    }
    QCoro::Task<Result<KnowledgeImportBatch>> createKnowledgeImportBatch(QString, QStringList) override
    {
        return refused<KnowledgeImportBatch>();
    }
    // A failure and not an empty list, which could pass for having no batches.
    QCoro::Task<Result<QList<KnowledgeImportBatch>>>
    listKnowledgeImportBatches(int, QList<KnowledgeImportBatchStatus>) override
    {
        return refused<QList<KnowledgeImportBatch>>();
    }
    QCoro::Task<Result<KnowledgeImportBatch>> getKnowledgeImportBatch(qint64) override
    {
        return refused<KnowledgeImportBatch>();
    }
    QCoro::Task<Result<KnowledgeImportSaveAttempt>>
    createKnowledgeImportSaveAttempt(QString, QList<KnowledgeImportCandidate>) override
    {
        return refused<KnowledgeImportSaveAttempt>();
    }
    QCoro::Task<Result<KnowledgeImportSaveAttempt>> getKnowledgeImportSaveAttempt(qint64) override
    {
        return refused<KnowledgeImportSaveAttempt>();
    }
};

} // namespace vantoro::test
