#pragma once

#include "application/request_id_source.h"
#include "application/resume_analysis/pending_resume_analysis_create.h"
#include "application/resume_analysis/resume_analysis_attempt_follow.h"
#include "application/resume_analysis/resume_analysis_starter.h"
#include "application/resume_analysis/resume_analysis_summary.h"
#include "application/resume_analysis/resume_save_status.h"
#include "domain/models/resume_analysis/resume_analysis.h"
#include "domain/models/resume_analysis/resume_analysis_display_tier.h"
#include "domain/models/resume_analysis/resume_analysis_issue.h"
#include "resume_analysis_attempt_list_model.h"
#include "resume_analysis_tier_option.h"
#include "utils/clock.h"
#include "utils/result.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace vantoro {

class AnalyticsProperties;
class AppAnalyticsService;
class ResumeAnalysisPendingCreateStore;
class ResumeAnalysisRepository;
class ResumeSaveState;

// Everything one resume's analysis tab shows: the tiers on offer, the resume's attempts newest
// first, the attempt on display with its report, the tier picked, the problem to show, and what
// is loading. It follows an unfinished attempt until it ends, and starts an analysis only once
// the resume is saved and the start is written down, so a lost reply or a restart finds the
// attempt again instead of starting a second one.
class ResumeAnalysisViewModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The resume screens make one per resume")
    Q_PROPERTY(vantoro::ResumeAnalysisAttemptListModel* attempts READ attemptList CONSTANT)
    Q_PROPERTY(vantoro::ResumeAnalysisResumeSummary summary READ summary NOTIFY changed)
    Q_PROPERTY(bool hasValidResumeId READ hasValidResumeId CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isLoadingConfig READ isLoadingConfig NOTIFY changed)
    Q_PROPERTY(bool isRefreshingAttempts READ isRefreshingAttempts NOTIFY changed)
    Q_PROPERTY(bool hasLoadedAttempts READ hasLoadedAttempts NOTIFY changed)
    Q_PROPERTY(bool isLoadingAttempt READ isLoadingAttempt NOTIFY changed)
    Q_PROPERTY(bool isCreating READ isCreating NOTIFY changed)
    Q_PROPERTY(bool isShowingSetup READ isShowingSetup NOTIFY changed)
    Q_PROPERTY(bool hasPendingCreate READ hasPendingCreate NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(vantoro::ResumeAnalysisDisplayTier selectedDisplayTier READ selectedDisplayTier NOTIFY changed)
    Q_PROPERTY(vantoro::ResumeSaveStatus resumeSaveStatus READ resumeSaveStatus NOTIFY changed)
    Q_PROPERTY(bool showingPreviousReportWhileActive READ showingPreviousReportWhileActive NOTIFY changed)
    Q_PROPERTY(bool hasFailedUpdateWarning READ hasFailedUpdateWarning NOTIFY changed)
    Q_PROPERTY(bool hasIssue READ hasIssue NOTIFY changed)
    Q_PROPERTY(vantoro::ResumeAnalysisIssueKind issueKind READ issueKind NOTIFY changed)

public:
    struct Dependencies {
        AppAnalyticsService& analytics;
        ResumeAnalysisPendingCreateStore& pendingCreates;
        ResumeAnalysisRepository& repository;
        ResumeSaveState& saves;
        Clock& clock;
        // Version 4 UUID texts; the system's when not given.
        RequestIdSource newRequestId{};
    };

    // Starts nothing: the screen calls `load`.
    ResumeAnalysisViewModel(Dependencies dependencies, QString rawResumeId, QObject* parent = nullptr);
    ~ResumeAnalysisViewModel() override;

    // State.
    [[nodiscard]] const std::optional<ResumeAnalysisConfig>& config() const { return m_config; }
    [[nodiscard]] const QList<ResumeAnalysisAttemptSummary>& attempts() const { return m_attempts.attempts(); }
    [[nodiscard]] ResumeAnalysisAttemptListModel* attemptList() { return &m_attempts; }
    [[nodiscard]] const std::optional<ResumeAnalysisAttemptDetail>& selectedAttempt() const
    {
        return m_selectedAttempt;
    }
    [[nodiscard]] std::optional<qint64> selectedAttemptId() const { return m_selectedAttemptId; }
    [[nodiscard]] ResumeAnalysisDisplayTier selectedDisplayTier() const { return m_selectedDisplayTier; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool isLoadingConfig() const { return m_isLoadingConfig; }
    [[nodiscard]] bool isRefreshingAttempts() const { return m_isRefreshingAttempts; }
    [[nodiscard]] bool hasLoadedAttempts() const { return m_hasLoadedAttempts; }
    [[nodiscard]] bool isLoadingAttempt() const { return m_isLoadingAttempt; }
    [[nodiscard]] bool isCreating() const { return m_starter.isStarting(); }
    [[nodiscard]] bool isShowingSetup() const { return m_isShowingSetup; }
    [[nodiscard]] const Failure& configError() const { return m_configError; }
    [[nodiscard]] const Failure& attemptsError() const { return m_attemptsError; }
    [[nodiscard]] const Failure& attemptError() const { return m_attemptError; }
    [[nodiscard]] const std::optional<ResumeAnalysisIssue>& actionIssue() const { return m_actionIssue; }
    [[nodiscard]] const std::optional<ResumeAnalysisIssue>& pollingIssue() const { return m_pollingIssue; }
    [[nodiscard]] const std::optional<PendingResumeAnalysisCreate>& pendingCreate() const
    {
        return m_starter.pending();
    }
    [[nodiscard]] bool hasPendingCreate() const { return pendingCreate().has_value(); }

    // Derived.
    [[nodiscard]] std::optional<qint64> resumeId() const { return m_resumeId; }
    [[nodiscard]] bool hasValidResumeId() const { return m_resumeId.has_value(); }
    [[nodiscard]] ResumeAnalysisResumeSummary summary() const;
    [[nodiscard]] std::optional<ResumeAnalysisAttemptSummary> activeAttempt() const;
    [[nodiscard]] std::optional<ResumeAnalysisAttemptSummary> latestSuccessfulAttempt() const;
    // The report still worth reading while a newer analysis runs.
    [[nodiscard]] std::optional<ResumeAnalysisAttemptSummary> previousSuccessfulAttempt() const;
    [[nodiscard]] bool showingPreviousReportWhileActive() const;
    [[nodiscard]] bool hasFailedUpdateWarning() const;
    [[nodiscard]] QList<ResumeAnalysisTierOption> tierOptions() const;
    [[nodiscard]] std::optional<ResumeAnalysisTierOption> selectedTierOption() const;
    [[nodiscard]] ResumeSaveStatus resumeSaveStatus() const;
    [[nodiscard]] Failure resumeSaveError() const;
    [[nodiscard]] bool resumeReadyForAnalysis() const;
    [[nodiscard]] bool canCreate() const;
    // The one problem the workspace shows when no attempt is on display.
    [[nodiscard]] std::optional<ResumeAnalysisIssue> issue() const;
    [[nodiscard]] bool hasIssue() const { return issue().has_value(); }
    // Meaningful only while `hasIssue`.
    [[nodiscard]] ResumeAnalysisIssueKind issueKind() const;
    // How long the followed attempt has been followed; zero when none is.
    [[nodiscard]] std::chrono::milliseconds pollElapsed() const;

    // Loading and selection. Outcomes land in the state; none of these reports a failure.
    QCoro::Task<void> load();
    QCoro::Task<void> refreshConfig(bool clearActionIssue = false);
    QCoro::Task<void> refreshAttempts(bool applyDefaultSelection = true);
    QCoro::Task<void> selectAttempt(qint64 attemptId, bool userInitiated = true);
    QCoro::Task<void> retrySelectedAttempt();
    Q_INVOKABLE void startNew();
    Q_INVOKABLE void selectDisplayTier(vantoro::ResumeAnalysisDisplayTier tier);
    Q_INVOKABLE void clearActionIssue();
    QCoro::Task<Result<void>> retryResumeSave();

    // Starting an analysis; a second call while one runs joins it.
    QCoro::Task<void> createAnalysis();

    // Following an unfinished attempt.
    Q_INVOKABLE void pausePolling();
    Q_INVOKABLE void resumePolling();
    Q_INVOKABLE void pollAttemptUntilTerminal(qint64 attemptId);

    Q_INVOKABLE void trackHistoryOpened();
    void trackStartInterview(std::optional<qint64> attemptId);

    // Ends all work: nothing changes and nobody is told afterwards.
    Q_INVOKABLE void dispose();

signals:
    void changed();

private:
    // Clears a busy flag and tells observers when a step ends, however it ends, while the
    // model lives. Built in place: a guard made from a lambda temporary inside a coroutine is
    // destroyed twice by GCC 12.
    class BusyScope {
    public:
        BusyScope(ResumeAnalysisViewModel* model, bool ResumeAnalysisViewModel::*flag)
            : m_model(model)
            , m_flag(flag)
        {
        }
        ~BusyScope()
        {
            if (m_model) {
                m_model.data()->*m_flag = false;
                m_model->notify();
            }
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        QPointer<ResumeAnalysisViewModel> m_model;
        bool ResumeAnalysisViewModel::*m_flag;
    };

    // Gone or disposed: a frame that resumes then touches nothing.
    [[nodiscard]] static bool isGone(const QPointer<ResumeAnalysisViewModel>& self);

    // Selection.
    QCoro::Task<void> applyDefaultSelectionOnce();
    void upsertAttemptFromDetail(const ResumeAnalysisAttemptDetail& detail);
    void setAttempts(QList<ResumeAnalysisAttemptSummary> attempts);
    [[nodiscard]] bool belongsToCurrentResume(const ResumeAnalysisAttemptDetail& detail) const;
    void handleResumeSaveChanged();
    QCoro::Task<void> revalidateSelectedReportAfterSave();

    // Polling.
    void startPolling(qint64 attemptId);
    AttemptLookOutcome judgePoll(const Result<ResumeAnalysisAttemptDetail>& fetched);
    void finishPollingWithIssue(ResumeAnalysisIssueKind kind, const Failure& error);

    // Creation and recovery: what the starter learns lands here.
    [[nodiscard]] ResumeAnalysisStarterCallbacks starterCallbacks();
    // Absent when nothing can be started now.
    [[nodiscard]] std::optional<ResumeAnalysisStartRequest> startRequest() const;
    QCoro::Task<bool> reloadAttemptsForStarter();
    void startBegan();
    QCoro::Task<void> showCreatedAttempt(ResumeAnalysisCreateResult result);
    QCoro::Task<void> showAdoptedAttempt(ResumeAnalysisAttemptSummary adopted);
    // True when the written-down start's attempt was found and shown.
    QCoro::Task<bool> recoverPendingCreateFromLoadedAttempts();
    void ensureCreatedAttempt(const ResumeAnalysisCreateResult& result);
    QCoro::Task<void> restorePendingCreate();

    [[nodiscard]] static AnalyticsProperties attemptProperty(qint64 attemptId);
    void track(const QString& action, const AnalyticsProperties& properties);
    void track(const QString& action);
    void notify();

    Dependencies m_dependencies;
    QString m_rawResumeId;
    std::optional<qint64> m_resumeId;

    std::optional<ResumeAnalysisConfig> m_config;
    ResumeAnalysisAttemptListModel m_attempts;
    std::optional<ResumeAnalysisAttemptDetail> m_selectedAttempt;
    std::optional<qint64> m_selectedAttemptId;
    ResumeAnalysisDisplayTier m_selectedDisplayTier = ResumeAnalysisDisplayTier::standard;
    bool m_isLoading = false;
    bool m_isLoadingConfig = false;
    bool m_isRefreshingAttempts = false;
    bool m_hasLoadedAttempts = false;
    bool m_isLoadingAttempt = false;
    bool m_isShowingSetup = true;
    Failure m_configError;
    Failure m_attemptsError;
    Failure m_attemptError;
    std::optional<ResumeAnalysisIssue> m_actionIssue;
    std::optional<ResumeAnalysisIssue> m_pollingIssue;

    bool m_defaultSelectionApplied = false;
    quint64 m_selectionGeneration = 0;
    ResumeSaveStatus m_lastSaveStatus = ResumeSaveStatus::idle;
    QMetaObject::Connection m_saveStateConnection;

    ResumeAnalysisAttemptFollow m_follow;
    ResumeAnalysisStarter m_starter;

    bool m_isDisposed = false;
};

} // namespace vantoro
