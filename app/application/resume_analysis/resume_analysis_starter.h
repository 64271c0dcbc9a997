#pragma once

#include "application/request_id_source.h"
#include "application/resume_analysis/pending_resume_analysis_create.h"
#include "data/services/analytics/analytics_properties.h"
#include "domain/models/resume_analysis/resume_analysis.h"
#include "domain/models/resume_analysis/resume_analysis_display_tier.h"
#include "domain/models/resume_analysis/resume_analysis_issue.h"
#include "utils/command.h"
#include "utils/result.h"
#include "utils/shared_run.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace vantoro {

class ResumeAnalysisPendingCreateStore;
class ResumeAnalysisRepository;
class ResumeSaveState;

// What a start is asked for. A start already written down goes again as written and ignores
// the tier given here.
struct ResumeAnalysisStartRequest {
    qint64 resumeId = 0;
    ResumeAnalysisDisplayTier displayTier = ResumeAnalysisDisplayTier::standard;
    QString backendTierId{};
};

// How the starter reaches the workspace it starts for. Every member must be set.
struct ResumeAnalysisStarterCallbacks {
    // The resume's attempts as the workspace holds them now.
    std::function<QList<ResumeAnalysisAttemptSummary>()> attempts;
    // Reads them afresh; false when that failed or nobody waits for them any more.
    std::function<QCoro::Task<bool>()> reloadAttempts;
    // A start is under way: what went wrong before no longer applies.
    std::function<void()> began;
    // The start stopped on a problem the user sees.
    std::function<void(ResumeAnalysisIssue issue)> failed;
    // The service answered with the attempt it made.
    std::function<QCoro::Task<void>(ResumeAnalysisCreateResult created)> created;
    // The one new attempt of a start whose answer was lost.
    std::function<QCoro::Task<void>(ResumeAnalysisAttemptSummary adopted)> adopted;
    std::function<void(QString action, AnalyticsProperties properties)> track;
};

// Starts one resume's analysis exactly once: only after the resume's latest edits are saved,
// and only once the start is written down with its request id and the attempts that already
// exist, so that a lost answer or a restart finds the attempt again instead of starting a
// second one. A start that stays open is sent again with the same request id.
class ResumeAnalysisStarter final : public QObject {
public:
    struct Dependencies {
        ResumeAnalysisPendingCreateStore& pendingCreates;
        ResumeAnalysisRepository& repository;
        ResumeSaveState& saves;
        // Version 4 UUID texts; the system's when not given or blank.
        RequestIdSource newRequestId{};
    };

    // The dependencies and whatever `callbacks` reach must outlive it.
    ResumeAnalysisStarter(Dependencies dependencies, QString rawResumeId, ResumeAnalysisStarterCallbacks callbacks,
                          QObject* parent = nullptr);

    // The start whose outcome is still open, mirrored by the stored record.
    [[nodiscard]] const std::optional<PendingResumeAnalysisCreate>& pending() const { return m_pending; }
    // Running while a start is under way.
    [[nodiscard]] CommandBase& starting() { return m_starting; }
    [[nodiscard]] bool isStarting() const { return m_starting.running(); }

    // Starts, or joins the start under way; nothing when `request` is absent. Outcomes reach
    // the callbacks; nothing is reported to the caller.
    QCoro::Task<void> start(std::optional<ResumeAnalysisStartRequest> request);

    // Reads back a start written down before a restart. The failure when the record could not
    // be taken up; an unreadable record is cleared, one the store failed to read is kept.
    QCoro::Task<std::optional<Failure>> restore(qint64 resumeId);

    // The one attempt among `attempts` that the open start made, which closes the start;
    // nothing when none or several are new, and the start then stays open.
    QCoro::Task<std::optional<ResumeAnalysisAttemptSummary>> adopt(QList<ResumeAnalysisAttemptSummary> attempts);

    // Ends all work: nothing is sent, stored or told afterwards.
    void stop() { m_stopped = true; }

private:
    QCoro::Task<void> startOnce(std::optional<ResumeAnalysisStartRequest> request);
    QCoro::Task<Result<void>> run(ResumeAnalysisStartRequest request);
    QCoro::Task<bool> passSaveGate();
    [[nodiscard]] QString nextRequestId() const;
    QCoro::Task<void> handleCreateError(Failure failure, PendingResumeAnalysisCreate pending);
    QCoro::Task<bool> recoverUncertainCreate(PendingResumeAnalysisCreate pending);
    QCoro::Task<std::optional<ResumeAnalysisAttemptSummary>> adoptFor(PendingResumeAnalysisCreate pending,
                                                                      QList<ResumeAnalysisAttemptSummary> attempts);
    QCoro::Task<void> clear(PendingResumeAnalysisCreate pending);
    // `failed`, and the analytics of it.
    void fail(ResumeAnalysisIssue issue, AnalyticsProperties reported);

    Dependencies m_dependencies;
    QString m_rawResumeId;
    ResumeAnalysisStarterCallbacks m_callbacks;
    std::optional<PendingResumeAnalysisCreate> m_pending;
    SharedRun m_starts;
    Command1<void, ResumeAnalysisStartRequest> m_starting;
    bool m_stopped = false;
};

} // namespace vantoro
