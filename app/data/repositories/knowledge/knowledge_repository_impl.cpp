/*
 * Carries each knowledge base request to the interview API and brings the answer back in the app's
 * form. Arguments are converted before the call; then a failure is returned as it came, or the
 * answer goes through the mapping functions. Calls whose answer carries no value skip that last
 * step. Batch and save attempt answers can still turn into failures during mapping, so a
 * successful request does not guarantee a successful result.
 */
#include "data/repositories/knowledge/knowledge_repository_impl.h"

#include "data/repositories/knowledge/knowledge_import_mapping.h"
#include "data/services/api/interview_api_service.h"

namespace vantoro {

QCoro::Task<Result<GetQaPairsResponse>> KnowledgeRepositoryImpl::getQaPairs(int page)
{
    // The answer is awaited here because it still has to be mapped; the error check then has to
    // come before `value()` is used.
    const auto fetched = co_await m_api.getQaPairs(page);
    if (const Error* error = fetched.error())
        co_return *error;
    co_return Ok{toDomain(fetched.value())};
}

QCoro::Task<Result<void>> KnowledgeRepositoryImpl::storeQaPairs(QList<QaPair> pairs)
{
    // The wire list is complete before the request starts and is moved into it, in the order the
    // pairs were given.
    QList<QaPairApiModel> wire;
    wire.reserve(pairs.size());
    for (const QaPair& pair : pairs)
        wire.append(toApi(pair));
    co_return co_await m_api.storeQaPairs(std::move(wire));
}

QCoro::Task<Result<void>> KnowledgeRepositoryImpl::updateQaPair(QaPair pair)
{
    // Nothing remains to be done with the answer, so the API's task is returned directly and this
    // method is no coroutine itself.
    return m_api.updateQaPair(toApi(pair));
}

QCoro::Task<Result<void>> KnowledgeRepositoryImpl::deleteQaPair(QStringList ids)
{
    return m_api.deleteQaPair(std::move(ids));
}

QCoro::Task<Result<KnowledgeImportUploadTarget>>
KnowledgeRepositoryImpl::createKnowledgeImportUpload(KnowledgeImportFile file)
{
    // This goes through `toApi`, which takes the file by const reference and so leaves the
    // parameter's name and bytes in place.
    KnowledgeImportFileApiModel wire = toApi(file);
    const auto target = co_await m_api.createKnowledgeImportUpload(std::move(wire));
    if (const Error* error = target.error())
        co_return *error;
    co_return Ok{toDomain(target.value())};
}

QCoro::Task<Result<void>>
KnowledgeRepositoryImpl::uploadKnowledgeImportFile(KnowledgeImportUploadTarget target, KnowledgeImportFile file,
                                                   UploadProgress onProgress,
                                                   std::shared_ptr<KnowledgeImportUploadCancellation> cancellation)
{
    // Moved, not copied: the file's bytes are held once.
    KnowledgeImportFileApiModel wire{
        .name = std::move(file.name), .bytes = std::move(file.bytes), .contentType = u"application/pdf"_qs};
    // The target is mapped back to its wire form for the upload. The content type above is written
    // out a second time because `toApi(file)` is bypassed, so the two literals have to be changed
    // together.
    return m_api.uploadKnowledgeImportFile(toApi(target), std::move(wire), std::move(onProgress),
                                           std::move(cancellation));
}

QCoro::Task<Result<KnowledgeImportBatch>> KnowledgeRepositoryImpl::createKnowledgeImportBatch(QString requestId,
                                                                                              QStringList uploadRefs)
{
    const auto batch = co_await m_api.createKnowledgeImportBatch(std::move(requestId), std::move(uploadRefs));
    if (const Error* error = batch.error())
        co_return *error;
    // The mapping returns a `Result` of its own: an answer with an unknown status ends as a format
    // failure here.
    co_return mapKnowledgeImportBatch(batch.value());
}

QCoro::Task<Result<QList<KnowledgeImportBatch>>>
KnowledgeRepositoryImpl::listKnowledgeImportBatches(int limit, QList<KnowledgeImportBatchStatus> statuses)
{
    // The filter travels as status names. An empty filter is passed on as an empty list, with no
    // special case here.
    QStringList names;
    for (const KnowledgeImportBatchStatus status : statuses)
        names.append(knowledgeImportBatchStatusName(status));
    const auto listed = co_await m_api.listKnowledgeImportBatches(limit, std::move(names));
    if (const Error* error = listed.error())
        co_return *error;
    QList<KnowledgeImportBatch> batches;
    batches.reserve(listed.value().items.size());
    for (const KnowledgeImportBatchApiModel& item : listed.value().items) {
        // The first item that fails to map ends the method. If the third of five items has an
        // unknown status, the two already mapped are dropped and the last two are not looked at.
        Result<KnowledgeImportBatch> batch = mapKnowledgeImportBatch(item);
        if (const Error* error = batch.error())
            co_return *error;
        // The value is moved out of the result, which is allowed only because the error check
        // above has passed.
        batches.append(std::move(batch).takeValue());
    }
    co_return Ok{std::move(batches)};
}

QCoro::Task<Result<KnowledgeImportBatch>> KnowledgeRepositoryImpl::getKnowledgeImportBatch(qint64 batchId)
{
    const auto batch = co_await m_api.getKnowledgeImportBatch(batchId);
    if (const Error* error = batch.error())
        co_return *error;
    // Reading one batch uses the same mapping as creating and listing, so the candidate limit and
    // status check apply equally.
    co_return mapKnowledgeImportBatch(batch.value());
}

QCoro::Task<Result<KnowledgeImportSaveAttempt>>
KnowledgeRepositoryImpl::createKnowledgeImportSaveAttempt(QString requestId, QList<KnowledgeImportCandidate> candidates)
{
    // Candidates are sent in the caller's order, each with its question, answer and evidence.
    QList<KnowledgeImportCandidateApiModel> wire;
    wire.reserve(candidates.size());
    for (const KnowledgeImportCandidate& candidate : candidates)
        wire.append(toApi(candidate));
    const auto attempt = co_await m_api.createKnowledgeImportSaveAttempt(std::move(requestId), std::move(wire));
    if (const Error* error = attempt.error())
        co_return *error;
    // What comes back is the attempt's state, whose status may be any known one, so success here
    // means only that the attempt could be read.
    co_return mapKnowledgeImportSaveAttempt(attempt.value());
}

QCoro::Task<Result<KnowledgeImportSaveAttempt>> KnowledgeRepositoryImpl::getKnowledgeImportSaveAttempt(qint64 attemptId)
{
    const auto attempt = co_await m_api.getKnowledgeImportSaveAttempt(attemptId);
    if (const Error* error = attempt.error())
        co_return *error;
    // Maps the same way as the creating call, so both report an attempt in the same form.
    co_return mapKnowledgeImportSaveAttempt(attempt.value());
}

} // namespace vantoro
