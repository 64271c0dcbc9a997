/*
 * Derives each new state of an import from the one before: a with-method copies the session,
 * changes a few fields and returns the copy, so the caller has to store the result for it to
 * count. Job status and client phase are separate fields; withJob and withFailure set both, while
 * withProgress and withThread move only the phase. Fields that a method does not touch carry over,
 * the acknowledged flag and the preview among them.
 */
#include "application/resume_import/resume_import_session.h"

namespace vantoro {

namespace {

ResumeImportClientPhase phaseOfJob(ResumeImportJobStatus status, bool hasThread)
{
    switch (status) {
    case ResumeImportJobStatus::queued:
        return ResumeImportClientPhase::queued;
    case ResumeImportJobStatus::running:
        return ResumeImportClientPhase::processing;
    case ResumeImportJobStatus::failed:
        return ResumeImportClientPhase::failed;
    case ResumeImportJobStatus::succeeded:
        break;
    }
    // Success on the service is not the end for the client: without a thread the phase is
    // loadingResult, and withThread later makes it completed.
    return hasThread ? ResumeImportClientPhase::completed : ResumeImportClientPhase::loadingResult;
}

} // namespace

ResumeImportSession::ResumeImportSession(QString requestId, ResumeImportClientPhase phase, double uploadProgress)
    : m_requestId(std::move(requestId))
    , m_phase(phase)
    , m_uploadProgress(uploadProgress)
{
}

ResumeImportJobStatus ResumeImportSession::displayStatus() const
{
    switch (m_phase) {
    case ResumeImportClientPhase::queued:
        return ResumeImportJobStatus::queued;
    case ResumeImportClientPhase::completed:
        return ResumeImportJobStatus::succeeded;
    case ResumeImportClientPhase::failed:
        return ResumeImportJobStatus::failed;
    // Covers preparing, uploading, submitting, processing and loadingResult, so a job whose status
    // is already succeeded still displays as running until its resume is read.
    default:
        return ResumeImportJobStatus::running;
    }
}

ResumeImportSession ResumeImportSession::withJob(const ResumeImportJob& job) const
{
    ResumeImportSession next = *this;
    next.m_status = job.status;
    // Passes the thread already held, so a succeeded state that arrives again after withThread
    // stays completed instead of dropping back to loadingResult.
    next.m_phase = phaseOfJob(job.status, m_thread.has_value());
    next.m_job = job;
    // A job without an error also clears a message left by an earlier state.
    next.m_message = job.error ? std::optional(job.error->message) : std::nullopt;
    next.m_uploadProgress = 1;
    return next;
}

ResumeImportSession ResumeImportSession::withProgress(ResumeImportClientPhase phase, double uploadProgress) const
{
    ResumeImportSession next = *this;
    next.m_phase = phase;
    next.m_uploadProgress = uploadProgress;
    return next;
}

ResumeImportSession ResumeImportSession::withThread(Thread thread) const
{
    ResumeImportSession next = *this;
    next.m_thread = std::move(thread);
    next.m_phase = ResumeImportClientPhase::completed;
    return next;
}

ResumeImportSession ResumeImportSession::withFailure(QString message) const
{
    ResumeImportSession next = *this;
    next.m_status = ResumeImportJobStatus::failed;
    next.m_phase = ResumeImportClientPhase::failed;
    next.m_message = std::move(message);
    // Cleared so a failed session does not also announce a retry; withJob leaves this flag as it
    // was.
    next.m_retrying = false;
    return next;
}

ResumeImportSession ResumeImportSession::withPreview(ResumeImportPreviewState::Ptr preview) const
{
    ResumeImportSession next = *this;
    next.m_preview = std::move(preview);
    return next;
}

ResumeImportSession ResumeImportSession::withAcknowledged() const
{
    ResumeImportSession next = *this;
    next.m_acknowledged = true;
    return next;
}

ResumeImportSession ResumeImportSession::withRetrying(bool retrying) const
{
    ResumeImportSession next = *this;
    next.m_retrying = retrying;
    return next;
}

} // namespace vantoro
