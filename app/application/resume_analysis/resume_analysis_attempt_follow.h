#pragma once

#include "application/follow/attempt_follower.h"
#include "domain/models/resume_analysis/resume_analysis.h"
#include "domain/models/resume_analysis/resume_analysis_issue.h"
#include "utils/result.h"

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class QObject;

namespace vantoro {

class ResumeAnalysisRepository;

// Follows one unfinished analysis attempt of a resume until it ends, at the analysis pace,
// giving up after three failed fetches in a row or 26 minutes. The owner judges every fetch.
class ResumeAnalysisAttemptFollow {
public:
    // Tells from one fetch of the followed attempt whether it still runs; an owner that ends
    // the follow calls `stop` before it starts anything that may follow another attempt.
    using Judge = std::function<AttemptLookOutcome(const Result<ResumeAnalysisAttemptDetail>& fetched)>;
    // `pollingInterrupted` with the last failure, or `pollingTimedOut`.
    using GaveUp = std::function<void(ResumeAnalysisIssueKind kind, const Failure& failure)>;

    ResumeAnalysisAttemptFollow(ResumeAnalysisRepository& repository, Clock& clock, QObject* context, Judge judge,
                                GaveUp gaveUp);

    // Follows `attemptId` afresh, with time and failures starting again.
    void followAfresh(qint64 attemptId);
    // As `followAfresh` for another attempt; the attempt already followed goes on as it is.
    void follow(qint64 attemptId);
    void stop();
    void pause();
    // Looks once at once, even past the time limit.
    void resume();

    [[nodiscard]] std::optional<qint64> attemptId() const { return m_attemptId; }
    [[nodiscard]] bool isPaused() const { return m_follower.isPaused(); }
    // Zero when no attempt is followed.
    [[nodiscard]] std::chrono::milliseconds elapsed() const;

private:
    QCoro::Task<AttemptLookOutcome> look(qint64 attemptId, AttemptFollowTicket ticket);

    ResumeAnalysisRepository& m_repository;
    Judge m_judge;
    GaveUp m_gaveUp;
    std::optional<qint64> m_attemptId;
    AttemptFollower m_follower;
};

} // namespace vantoro
