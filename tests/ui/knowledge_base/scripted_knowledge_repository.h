/*
 * Plays the knowledge repository by giving each kind of call a script member of its own: the
 * override passes its arguments to that script and returns the script's task. A script keeps one
 * argument per call, so overrides with several pack them into a pair or a shared Upload, and two
 * keep only a part. The test sets up or answers the public members while the code under test
 * awaits the tasks. Answering one kind of call leaves the others waiting.
 */
#pragma once

#include "data/repositories/knowledge/knowledge_repository.h"
#include "data/services/api/knowledge_import_upload_cancellation.h"
#include "ui/resume/scripted_calls.h"

#include <utility>

namespace vantoro::test {

// The knowledge calls as the view model tests play them: each kind answers from its script,
// else waits until the test answers it; every call is kept with its argument.
class ScriptedKnowledgeRepository final : public KnowledgeRepository {
public:
    // The arguments of one upload call together, so that a test can report progress through the
    // callback while the upload is still waiting.
    struct Upload {
        KnowledgeImportUploadTarget target;
        KnowledgeImportFile file;
        UploadProgress onProgress;
        // Shared with the caller, so a cancellation made after the call began can be seen here
        // too.
        std::shared_ptr<KnowledgeImportUploadCancellation> cancellation;
    };
    using Candidates = QList<KnowledgeImportCandidate>;

    // In each script the first type is what a successful reply carries, void where success alone
    // is the answer, and the second is the argument kept.
    ScriptedCalls<GetQaPairsResponse, int> pages;
    ScriptedCalls<void, QList<QaPair>> stores;
    ScriptedCalls<void, QaPair> updates;
    ScriptedCalls<void, QStringList> deletions;
    ScriptedCalls<KnowledgeImportUploadTarget, QString> targets;
    // Kept by shared pointer, so copies of an entry lead to the same Upload.
    ScriptedCalls<void, std::shared_ptr<Upload>> uploads;
    // The request id comes first, then the upload references; saves pairs its id with the
    // candidates in the same way.
    ScriptedCalls<KnowledgeImportBatch, std::pair<QString, QStringList>> creates;
    ScriptedCalls<QList<KnowledgeImportBatch>, int> lists;
    ScriptedCalls<KnowledgeImportBatch, qint64> batches;
    ScriptedCalls<KnowledgeImportSaveAttempt, std::pair<QString, Candidates>> saves;
    ScriptedCalls<KnowledgeImportSaveAttempt, qint64> polls;

    QCoro::Task<Result<GetQaPairsResponse>> getQaPairs(int page) override { return pages.take(page); }
    QCoro::Task<Result<void>> storeQaPairs(QList<QaPair> pairs) override { return stores.take(std::move(pairs)); }
    QCoro::Task<Result<void>> updateQaPair(QaPair pair) override { return updates.take(std::move(pair)); }
    QCoro::Task<Result<void>> deleteQaPair(QStringList ids) override { return deletions.take(std::move(ids)); }
    QCoro::Task<Result<KnowledgeImportUploadTarget>> createKnowledgeImportUpload(KnowledgeImportFile file) override
    {
        // Only the file's name is kept, so tests tell these calls apart by name and two files of
        // the same name look alike.
        return targets.take(file.name);
    }
    QCoro::Task<Result<void>>
    uploadKnowledgeImportFile(KnowledgeImportUploadTarget target, KnowledgeImportFile file, UploadProgress onProgress,
                              std::shared_ptr<KnowledgeImportUploadCancellation> cancellation) override
    {
        return uploads.take(std::make_shared<Upload>(
            Upload{std::move(target), std::move(file), std::move(onProgress), std::move(cancellation)}));
    }
    QCoro::Task<Result<KnowledgeImportBatch>> createKnowledgeImportBatch(QString requestId,
                                                                         QStringList uploadRefs) override
    {
        return creates.take({std::move(requestId), std::move(uploadRefs)});
    }
    QCoro::Task<Result<QList<KnowledgeImportBatch>>>
    listKnowledgeImportBatches(int limit, QList<KnowledgeImportBatchStatus> /*statuses*/) override
    {
        // The status filter is dropped: calls that differ only in their statuses are kept as the
        // same limit.
        return lists.take(limit);
    }
    QCoro::Task<Result<KnowledgeImportBatch>> getKnowledgeImportBatch(qint64 batchId) override
    {
        return batches.take(batchId);
    }
    QCoro::Task<Result<KnowledgeImportSaveAttempt>>
    createKnowledgeImportSaveAttempt(QString requestId, QList<KnowledgeImportCandidate> candidates) override
    {
        return saves.take({std::move(requestId), std::move(candidates)});
    }
    QCoro::Task<Result<KnowledgeImportSaveAttempt>> getKnowledgeImportSaveAttempt(qint64 attemptId) override
    {
        // Kept apart from the call that creates an attempt, so a test can answer the creation and
        // leave the polling waiting.
        return polls.take(attemptId);
    }
};

} // namespace vantoro::test
