/*
 * Converts import statuses to and from their wire names and builds the text forms of the import
 * values. Both status enums are read through one template, so they accept the same four names. The
 * text forms are selective: some members are shortened to a count or left out.
 */
#include "domain/models/knowledge/knowledge_import.h"

#include "utils/enum_text.h"

namespace vantoro {

namespace {

// Works for any enum that has these four enumerators; a name added here must exist in both status
// enums, or the template no longer compiles for one of them.
template<typename Status>
std::optional<Status> statusFromName(const QString& name)
{
    // The comparison is exact and case-sensitive, so "Queued" is not recognised.
    if (name == u"queued")
        return Status::queued;
    if (name == u"running")
        return Status::running;
    if (name == u"succeeded")
        return Status::succeeded;
    if (name == u"failed")
        return Status::failed;
    // An unknown name gives no value rather than a default, so a caller can tell it from a real
    // "queued".
    return std::nullopt;
}

} // namespace

std::optional<KnowledgeImportBatchStatus> knowledgeImportBatchStatusFromName(const QString& name)
{
    return statusFromName<KnowledgeImportBatchStatus>(name);
}

std::optional<KnowledgeImportSaveAttemptStatus> knowledgeImportSaveAttemptStatusFromName(const QString& name)
{
    return statusFromName<KnowledgeImportSaveAttemptStatus>(name);
}

QString knowledgeImportBatchStatusName(KnowledgeImportBatchStatus status)
{
    switch (status) {
    case KnowledgeImportBatchStatus::queued:
        return u"queued"_qs;
    case KnowledgeImportBatchStatus::running:
        return u"running"_qs;
    case KnowledgeImportBatchStatus::succeeded:
        return u"succeeded"_qs;
    case KnowledgeImportBatchStatus::failed:
        return u"failed"_qs;
    }
    // Reached only by a value outside the enum, such as one cast from 7. The empty text reads back
    // as no status.
    return {};
}

bool isActive(KnowledgeImportBatchStatus status)
{
    // Succeeded and failed are the finished states and give false.
    return status == KnowledgeImportBatchStatus::queued || status == KnowledgeImportBatchStatus::running;
}

QString KnowledgeImportUploadTarget::toString() const
{
    // The address and headers carry the signature; they stay out of every text form.
    return u"KnowledgeImportUploadTarget(uploadId: "_qs + QString::number(uploadId) + u", uploadRef: "_qs + uploadRef
        + u", maxBytes: "_qs + QString::number(maxBytes) + u')';
}

QString KnowledgeImportCandidate::toString() const
{
    return u"KnowledgeImportCandidate(question: "_qs + question + u", answer: "_qs + answer + u", evidence: "_qs
        + evidence + u')';
}

QString KnowledgeImportBatch::toString() const
{
    // Shows how many candidates were kept, not how many were sent: with 620 sent and 500 kept it
    // prints 500, and the 120 in candidatesLeftOut do not appear. A missing error message prints
    // as null.
    return u"KnowledgeImportBatch(id: "_qs + QString::number(id) + u", status: "_qs
        + knowledgeImportBatchStatusName(status) + u", candidates: "_qs + QString::number(candidates.size())
        + u", errorMessage: "_qs + errorMessage.value_or(u"null"_qs) + u')';
}

QString KnowledgeImportSaveAttempt::toString() const
{
    // The error code and message are not part of this text, so a failed attempt shows only its
    // status.
    return u"KnowledgeImportSaveAttempt(id: "_qs + QString::number(id) + u", status: "_qs + enumText(status)
        + u", insertedCount: "_qs + QString::number(insertedCount) + u')';
}

} // namespace vantoro
