/*
 * Models one import as a value without setters: a change goes through a with-method, which returns
 * a modified copy for the holder to swap in. The session keeps the job and its status beside the
 * client's finer phase, along with the resume once read, the latest preview and a few flags.
 * Screens that want a single simple state read displayStatus(), which follows the phase rather
 * than the status.
 */
#pragma once

#include "domain/models/interview/resume_import_job.h"
#include "domain/models/interview/resume_import_preview_state.h"
#include "domain/models/interview/thread.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vantoro {

// Q_NAMESPACE gives this inner namespace the meta-object that Q_ENUM_NS registers the enum with.
// Being inline, the namespace leaves the enum reachable as vantoro::ResumeImportClientPhase.
inline namespace resume_import_client_phase_enums {
Q_NAMESPACE

// The client-side step of one import.
enum class ResumeImportClientPhase {
    preparing,
    uploading,
    submitting,
    queued,
    processing,
    // The job succeeded, but its resume has not been read yet.
    loadingResult,
    completed,
    failed,
};
Q_ENUM_NS(ResumeImportClientPhase)
} // namespace resume_import_client_phase_enums

// One import as the screens see it; replaced whole on every change.
class ResumeImportSession {
public:
    ResumeImportSession() = default;
    // A session the client starts or recovers, before any job is known.
    ResumeImportSession(QString requestId, ResumeImportClientPhase phase, double uploadProgress);

    [[nodiscard]] const QString& requestId() const { return m_requestId; }
    // Stays queued until a job or a failure sets it: a session constructed in the uploading phase
    // has status() queued while displayStatus() says running.
    [[nodiscard]] ResumeImportJobStatus status() const { return m_status; }
    [[nodiscard]] ResumeImportClientPhase phase() const { return m_phase; }
    [[nodiscard]] const std::optional<ResumeImportJob>& job() const { return m_job; }
    [[nodiscard]] const std::optional<Thread>& thread() const { return m_thread; }
    [[nodiscard]] const std::optional<QString>& message() const { return m_message; }
    // Gives empty text both for no message and for an empty one; message() tells the two apart.
    [[nodiscard]] QString messageText() const { return m_message.value_or(QString()); }
    [[nodiscard]] double uploadProgress() const { return m_uploadProgress; }
    [[nodiscard]] const ResumeImportPreviewState::Ptr& preview() const { return m_preview; }
    // Dereferences the preview without a check, so withPreview must be given a non-null one.
    [[nodiscard]] QString previewText() const { return m_preview->text().toString(); }
    [[nodiscard]] bool acknowledged() const { return m_acknowledged; }
    // The last attempt to learn the job's state failed; a retry is scheduled.
    [[nodiscard]] bool retrying() const { return m_retrying; }
    // Judged by the status, not the phase, so a succeeded job gives the same answer in
    // loadingResult as in completed. The call must stay qualified, because the bare name would
    // find this member instead of the free function.
    [[nodiscard]] bool isTerminal() const { return vantoro::isTerminal(m_status); }
    [[nodiscard]] ResumeImportJobStatus displayStatus() const;
    // The imported record's id, once read.
    [[nodiscard]] QString resumeId() const { return m_thread ? m_thread->id : QString(); }
    // The job's job id when the session holds one.
    [[nodiscard]] bool holdsJob(qint64 jobId) const { return m_job && m_job->jobId == jobId; }

    [[nodiscard]] ResumeImportSession withJob(const ResumeImportJob& job) const;
    [[nodiscard]] ResumeImportSession withProgress(ResumeImportClientPhase phase, double uploadProgress) const;
    [[nodiscard]] ResumeImportSession withThread(Thread thread) const;
    [[nodiscard]] ResumeImportSession withFailure(QString message) const;
    [[nodiscard]] ResumeImportSession withPreview(ResumeImportPreviewState::Ptr preview) const;
    [[nodiscard]] ResumeImportSession withAcknowledged() const;
    [[nodiscard]] ResumeImportSession withRetrying(bool retrying) const;

    friend bool operator==(const ResumeImportSession&, const ResumeImportSession&) = default;

private:
    QString m_requestId;
    ResumeImportJobStatus m_status = ResumeImportJobStatus::queued;
    ResumeImportClientPhase m_phase = ResumeImportClientPhase::preparing;
    std::optional<ResumeImportJob> m_job;
    std::optional<Thread> m_thread;
    std::optional<QString> m_message;
    // withJob sets this to 1 whatever it was before.
    double m_uploadProgress = 0;
    // Filled from the start so that previewText() can be called before a preview has arrived.
    ResumeImportPreviewState::Ptr m_preview = ResumeImportPreviewState::initial();
    // Once set, it stays set in later copies, since no with-method clears it.
    bool m_acknowledged = false;
    bool m_retrying = false;
};

} // namespace vantoro
