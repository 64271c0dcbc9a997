#pragma once

#include "application/follow/attempt_follower.h"
#include "application/jd_analysis/jd_analysis_polling_policy.h"
#include "domain/models/jd_analysis/jd_analysis_attempt_detail.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

namespace vantoro {

class JdAnalysisRepository;

// How a follow tells its owner what it saw. Every member must be set.
struct JdAnalysisAttemptFollowCallbacks {
    // A look answered with the attempt as it is now.
    std::function<void(const JdAnalysisAttemptDetail&)> onDetail;
    // A look failed; the follow goes on unless too many failed in a row.
    std::function<void(const Failure&)> onLookFailed;
    // The attempt ended and is no longer followed.
    std::function<void()> onEnded;
    // What is followed, or why it stopped, changed.
    std::function<void()> onChanged;
};

// Looks at one unfinished analysis until it ends, on the analysis's own schedule: every
// 2 s, slower after failures, given up after too many failures in a row or too long.
class JdAnalysisAttemptFollow final : public QObject {
public:
    // `repository` and `clock` must outlive the follow.
    JdAnalysisAttemptFollow(JdAnalysisRepository& repository, Clock& clock, JdAnalysisAttemptFollowCallbacks callbacks);

    [[nodiscard]] std::optional<qint64> followedAttemptId() const { return m_followedAttemptId; }
    // The attempt whose following stopped before it ended, and why.
    [[nodiscard]] std::optional<qint64> stoppedAttemptId() const { return m_stoppedAttemptId; }
    [[nodiscard]] JdAnalysisFollowStop stopReason() const { return m_stopReason; }

    // Follows afresh: any follow under way is superseded, and time and failures start again.
    void follow(qint64 attemptId);
    // Follows again the attempt whose following stopped.
    void resumeStopped();
    // Ends the follow silently: nothing is looked at or told afterwards.
    void cancel();

private:
    QCoro::Task<AttemptLookOutcome> look(qint64 attemptId, AttemptFollowTicket ticket);
    void stop(JdAnalysisFollowStop reason);

    JdAnalysisRepository& m_repository;
    JdAnalysisAttemptFollowCallbacks m_callbacks;
    std::optional<qint64> m_followedAttemptId;
    std::optional<qint64> m_stoppedAttemptId;
    JdAnalysisFollowStop m_stopReason = JdAnalysisFollowStop::none;
    // Last, so it goes first: its looks that resume afterwards find their ticket stale.
    AttemptFollower m_follower;
};

} // namespace vantoro
