#pragma once

#include "application/resume_import/resume_import_backoff.h"
#include "application/resume_import/resume_import_session.h"
#include "data/repositories/resume_import/resume_import_repository.h"
#include "domain/models/interview/thread.h"
#include "utils/clock.h"
#include "utils/stream.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

// How a follower reaches the import it follows. Every member must be set.
struct ResumeImportJobFollowerCallbacks {
    // The import's session now; none once it is gone.
    std::function<std::optional<ResumeImportSession>()> session;
    // Replaces the session; listeners hear of it only when `notify` is set.
    std::function<void(const ResumeImportSession&, bool notify)> replace;
    std::function<void()> notify;
    // A state of the job the service sent.
    std::function<void(const ResumeImportJob&)> merge;
    // The last attempt to learn the job's state failed, or one succeeded again.
    std::function<void(bool retrying)> retrying;
    // The job cannot be followed any more; `forgotten` when the service no longer knows it.
    std::function<void(bool forgotten)> lose;
};

// Follows one import's server job: polls it at the service's pace, stretched after
// failures; keeps its event stream open, reopening one that ended and giving up on one that
// keeps failing; folds previews into the session and announces them at a bounded rate; and
// reads the imported resume once the job succeeded. It belongs to one account's run:
// destroying it ends all of this, and answers that arrive later are dropped.
class ResumeImportJobFollower final : public QObject {
public:
    using ResumeReader = std::function<QCoro::Task<Result<Thread>>(QString)>;

    static constexpr std::chrono::milliseconds kPreviewNotifyDelay{120};
    static constexpr std::chrono::milliseconds kMinJobDelay{500};
    static constexpr std::chrono::milliseconds kAcceptedRetry{2'000};
    static constexpr qint64 kHealthyStreamMs = 10'000;
    static constexpr int kStreamGiveUpCount = 6;
    // Failed polls in a row after which a recovered job that never answered is given up.
    static constexpr int kUnresolvedJobAttempts = 6;

    // `repository`, `clock` and whatever `callbacks` reach must outlive the follower.
    // `failuresInARow` carries the failures the import met before its job was known.
    ResumeImportJobFollower(QString requestId, ResumeImportRepository& repository, ResumeReader readResume,
                            Clock& clock, ResumeImportJobFollowerCallbacks callbacks, int failuresInARow = 0,
                            QObject* parent = nullptr);
    ~ResumeImportJobFollower() override;

    // A job that goes on: its next poll after the job's delay, and its event stream.
    void follow(const ResumeImportJob& job);
    // A job that ended: its poll, stream and stream bookkeeping end; a resume read goes on.
    void stop();
    // Reads the resume a succeeded job made, again after the job's delay until it is readable.
    void fetchResume(const ResumeImportJob& job);
    // Asks for the job now. With `unresolvedRequestId` the answer must belong to that request,
    // and failures are retried every 2 s while the session holds no job yet.
    QCoro::Task<void> poll(qint64 jobId, std::optional<QString> unresolvedRequestId);
    // Cancels the pending poll, resume read, reconnect and preview notice.
    void cancelTimers();

private:
    struct OpenStream {
        quint64 id = 0;
        qint64 startedAtMs = 0;
        bool previewArrived = false;
        std::function<QCoro::Task<void>()> cancel;
        StreamSubscription subscription;
    };

    void schedulePoll(const ResumeImportJob& job);
    void scheduleAcceptedRecovery(qint64 jobId);
    void giveUp(bool forgotten);
    void ensureEventStream(const ResumeImportJob& job);
    void onStreamEvent(const ResumeImportJob& job, quint64 streamId, const ResumeImportStreamEvent& event);
    void finishEventStream(const ResumeImportJob& job, quint64 streamId, bool retryable);
    void closeStream();
    void mergePreview(const ResumeImportJob& job, const ResumeImportPreviewStreamEvent& event);
    QCoro::Task<void> readResume(ResumeImportJob job);
    void noteAttempt(bool succeeded);

    QString m_requestId;
    ResumeImportRepository& m_repository;
    ResumeReader m_readResume;
    Clock& m_clock;
    ResumeImportJobFollowerCallbacks m_callbacks;
    ResumeImportBackoff m_backoff;

    // The next poll, or the 2 s retry of a job the session does not hold yet.
    std::unique_ptr<TimerHandle> m_followUpTimer;
    std::unique_ptr<TimerHandle> m_resumeFetchTimer;
    std::unique_ptr<TimerHandle> m_reconnectTimer;
    std::unique_ptr<TimerHandle> m_previewTimer;
    std::optional<OpenStream> m_stream;
    quint64 m_nextStreamId = 0;
    int m_reconnectCounter = 0;
    bool m_givenUp = false;
    bool m_polling = false;
    bool m_fetching = false;
};

} // namespace vantoro
