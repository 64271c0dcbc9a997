/*
 * Converts knowledge base values between their wire form and the app's form, mostly field by
 * field. Lists are converted one element at a time into new lists of the same order. Batches and
 * save attempts can fail to convert, because their status arrives as text and has to match a known
 * name; the other conversions always give a value.
 */
#include "data/repositories/knowledge/knowledge_import_mapping.h"

#include "data/services/api/model/interview/interview_feature_api_models.h"
#include "utils/format_error.h"

#include <algorithm>

namespace vantoro {

QaPairApiModel toApi(const QaPair& pair)
{
    return QaPairApiModel{.id = pair.id, .question = pair.question, .answer = pair.answer};
}

QaPair toDomain(const QaPairApiModel& pair)
{
    return QaPair{.id = pair.id, .question = pair.question, .answer = pair.answer};
}

GetQaPairsResponse toDomain(const GetQaPairsResponseApiModel& page)
{
    // The counts are copied as the service gave them and are not worked out from the pairs on this
    // page.
    GetQaPairsResponse domain{.pairs = {}, .total = page.total, .totalPage = page.totalPage};
    domain.pairs.reserve(page.pairs.size());
    for (const QaPairApiModel& pair : page.pairs)
        domain.pairs.append(toDomain(pair));
    return domain;
}

KnowledgeImportFileApiModel toApi(const KnowledgeImportFile& file)
{
    // The content type is fixed here rather than read from the file, so whatever is passed in is
    // declared as a PDF.
    return KnowledgeImportFileApiModel{.name = file.name, .bytes = file.bytes, .contentType = u"application/pdf"_qs};
}

KnowledgeImportUploadTarget toDomain(const KnowledgeImportUploadTargetApiModel& target)
{
    return KnowledgeImportUploadTarget{
        .uploadId = target.uploadId,
        .uploadRef = target.uploadRef,
        .uploadUrl = target.uploadUrl,
        .method = target.method,
        .headers = target.headers,
        // Seconds past what milliseconds hold give no date rather than an overflow.
        .expiresAt = QDateTime::fromSecsSinceEpoch(target.expiresAt).toLocalTime(),
        .maxBytes = target.maxBytes,
    };
}

KnowledgeImportUploadTargetApiModel toApi(const KnowledgeImportUploadTarget& target)
{
    // The expiry goes back to seconds since the epoch. That counts an instant, so the earlier
    // change to local time does not shift it: 1700000000 comes back as 1700000000 in any time
    // zone.
    return KnowledgeImportUploadTargetApiModel{
        .uploadId = target.uploadId,
        .uploadRef = target.uploadRef,
        .uploadUrl = target.uploadUrl,
        .method = target.method,
        .headers = target.headers,
        .expiresAt = target.expiresAt.toSecsSinceEpoch(),
        .maxBytes = target.maxBytes,
    };
}

KnowledgeImportCandidateApiModel toApi(const KnowledgeImportCandidate& candidate)
{
    return KnowledgeImportCandidateApiModel{
        .q = candidate.question, .a = candidate.answer, .evidence = candidate.evidence};
}

Result<KnowledgeImportBatch> mapKnowledgeImportBatch(const KnowledgeImportBatchApiModel& batch)
{
    // The status is checked before anything else is built, so an unknown one costs no conversion
    // and leaves no half-filled batch.
    const std::optional<KnowledgeImportBatchStatus> status = knowledgeImportBatchStatusFromName(batch.status);
    if (!status)
        return formatError(u"Unsupported knowledge import status: "_qs + batch.status);
    // The creation time is read as milliseconds, unlike an upload target's expiry, which is in
    // seconds. It stays empty when the service sent none.
    KnowledgeImportBatch domain{
        .id = batch.batchId,
        .status = *status,
        .candidates = {},
        .documentQuality = batch.documentQuality,
        .warnings = batch.warnings,
        .extractedCount = batch.extractedCount,
        .source = std::nullopt,
        .errorMessage = batch.errorMessage,
        .createdAt = batch.createdAt ? dateTimeFromMilliseconds(Json(*batch.createdAt)) : std::nullopt,
    };
    // Taking the smaller number keeps `first(kept)` within the list. With a limit of 3, five pairs
    // would give 3 kept and 2 left out, and two pairs would give 2 kept and 0 left out.
    const qsizetype kept = std::min(batch.pairs.size(), kMaxKeptImportCandidates);
    domain.candidates.reserve(kept);
    for (const KnowledgeImportCandidateApiModel& pair : batch.pairs.first(kept))
        domain.candidates.append({.question = pair.q, .answer = pair.a, .evidence = pair.evidence});
    domain.candidatesLeftOut = batch.pairs.size() - kept;
    // A missing source stays empty, while a source without files becomes a source with an empty
    // file list, so the two cases remain distinct.
    if (batch.source) {
        KnowledgeImportBatchSource source;
        for (const KnowledgeImportSourceFileApiModel& file : batch.source->files)
            source.files.append({.fileName = file.fileName});
        domain.source = std::move(source);
    }
    return Ok{std::move(domain)};
}

Result<KnowledgeImportSaveAttempt> mapKnowledgeImportSaveAttempt(const KnowledgeImportSaveAttemptApiModel& attempt)
{
    // As with a batch, the status text decides first whether there is a result at all.
    const std::optional<KnowledgeImportSaveAttemptStatus> status
        = knowledgeImportSaveAttemptStatusFromName(attempt.status);
    if (!status)
        return formatError(u"Unsupported knowledge import save status: "_qs + attempt.status);
    return Ok{KnowledgeImportSaveAttempt{
        .id = attempt.attemptId,
        .status = *status,
        .insertedCount = attempt.insertedCount,
        .errorCode = attempt.errorCode,
        .errorMessage = attempt.errorMessage,
    }};
}

} // namespace vantoro
