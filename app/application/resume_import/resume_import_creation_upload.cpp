/*
 * Carries an import from the local path to the point where a create request can be sent.
 * uploadSteps reads the bytes, derives name and type, asks for an upload target, sends the file
 * there and passes a pending record to storeAndCreate. Its own failures return to uploadAndCreate,
 * which logs them and shows one common text. Work whose object or account has gone stops with no
 * failure at all.
 */
#include "application/resume_import/resume_import_creation.h"
#include "application/resume_import/resume_import_log.h"
#include "application/resume_import/resume_import_request.h"
#include "data/services/api/api_request_cancellation.h"
#include "domain/models/file_intake/file_intake_rule.h"
#include "utils/format_error.h"

#include <QPointer>

// From the picked file to the stored record: reading, the signed upload, the expiry check.
namespace vantoro {

namespace {

// Shown as it is, whatever the language, like the other client texts.
const QString kUploadFailed = u"简历上传失败，请重试"_qs;

// The file's name without directories, and its type by extension.
Result<std::pair<QString, QString>> resumeFileNameAndType(const QString& path)
{
    // Both separators are accepted: `C:\docs\cv.pdf` becomes `C:/docs/cv.pdf` and yields `cv.pdf`.
    // A path ending in a slash yields an empty name and is refused.
    QString normalized = path;
    normalized.replace(u'\\', u'/');
    const QString name = normalized.section(u'/', -1).trimmed();
    if (name.isEmpty())
        return formatError(u"resume filename is empty"_qs);
    const std::optional<QString> contentType = FileIntakeRule::resumeFile().contentTypeOf(name);
    if (!contentType)
        return formatError(u"unsupported resume file type"_qs);
    return Ok{std::pair(name, *contentType)};
}

} // namespace

QCoro::Task<void> ResumeImportCreation::uploadAndCreate(QString requestId, QString path, QString scope,
                                                        quint64 generation)
{
    QPointer<ResumeImportCreation> self(this);
    const std::optional<Failure> failure = co_await uploadSteps(requestId, path, scope, generation);
    if (self && failure && m_callbacks.isCurrent(scope, generation)) {
        logResumeImportFailure(u"Resume upload failed"_qs, *failure);
        m_callbacks.fail(requestId, kUploadFailed);
    }
}

QCoro::Task<std::optional<Failure>> ResumeImportCreation::uploadSteps(QString requestId, QString path, QString scope,
                                                                      quint64 generation)
{
    QPointer<ResumeImportCreation> self(this);
    const auto stillCurrent = [&] { return self && m_callbacks.isCurrent(scope, generation); };

    // Size and time limits apply before anything goes over the network, so an oversized file never
    // gets an upload target.
    const auto bytes = co_await m_files.read(path, FileIntakeRule::resumeFile().maxBytes(), kFileReadLimit);
    if (!stillCurrent())
        co_return std::nullopt;
    if (const Error* error = bytes.error())
        co_return error->error;
    const auto nameAndType = resumeFileNameAndType(path);
    if (const Error* error = nameAndType.error())
        co_return error->error;
    const ResumeImportUploadFile file{
        .name = nameAndType.value().first, .contentType = nameAndType.value().second, .bytes = bytes.value()};

    m_callbacks.progress(requestId, ResumeImportClientPhase::preparing, 0);
    const auto target = co_await resumeImportRequest(m_repository.createUploadTarget(file), m_clock);
    if (!stillCurrent())
        co_return std::nullopt;
    if (const Error* error = target.error())
        co_return error->error;

    m_callbacks.progress(requestId, ResumeImportClientPhase::uploading, 0);
    auto cancellation = std::make_shared<ApiRequestCancellation>();
    m_uploads.insert(requestId, cancellation);
    // Turns byte counts into a fraction: 250 of 1000 reports 0.25. A total of zero or less is
    // skipped, which also keeps the division valid.
    const auto onProgress = [self, requestId, scope, generation](qint64 sent, qint64 total) {
        if (self && self->m_callbacks.isCurrent(scope, generation) && total > 0)
            self->m_callbacks.progress(requestId, ResumeImportClientPhase::uploading,
                                       static_cast<double>(sent) / static_cast<double>(total));
    };
    const auto uploaded = co_await resumeImportRequest(
        m_repository.uploadToTarget(target.value(), file, onProgress, cancellation), m_clock, kUploadLimit);
    // An upload past its limit must not go on using the network.
    cancellation->cancel();
    // Only this upload's own entry is removed; after cancelAll the slot may be empty or hold a
    // different cancellation.
    if (self && m_uploads.value(requestId) == cancellation)
        m_uploads.remove(requestId);
    if (!stillCurrent())
        co_return std::nullopt;
    if (const Error* error = uploaded.error())
        co_return error->error;

    m_callbacks.progress(requestId, ResumeImportClientPhase::submitting, 1);
    // The upload itself may have used up the reference's lifetime. A clock exactly at expiresAt
    // already counts as expired, and the user then reads the general upload text.
    if (nowMs() >= target.value().expiresAt)
        co_return formatError(u"resume upload reference is expired"_qs).error;

    const ResumeImportPendingRecord record{.accountScope = scope,
                                           .requestId = requestId,
                                           .uploadRef = target.value().uploadRef,
                                           .phase = ResumeImportPendingPhase::awaitingCreate,
                                           .createdAt = nowMs(),
                                           .expiresAt = target.value().expiresAt,
                                           .jobId = std::nullopt};
    // storeAndCreate reports its failures through the callbacks itself. Returning none here keeps
    // uploadAndCreate from failing the import a second time.
    co_await storeAndCreate(record, generation);
    co_return std::nullopt;
}

} // namespace vantoro
