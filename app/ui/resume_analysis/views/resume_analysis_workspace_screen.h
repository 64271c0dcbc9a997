#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"
#include "domain/models/resume_analysis/resume_analysis_issue.h"
#include "ui/resume_analysis/resume_analysis_tier_option.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantoro {

class ResumeAnalysisViewModel;

// What the analysis tab reads of its view model, gathered once per change.
struct ResumeAnalysisWorkspaceFacts {
    bool isLoading = false;
    bool hasLoadedAttempts = false;
    bool attemptsFailed = false;
    bool isShowingSetup = false;
    bool isLoadingAttempt = false;
    std::optional<ResumeAnalysisAttemptDetail> selectedAttempt{};
    std::optional<qint64> selectedAttemptId{};
    std::optional<ResumeAnalysisIssueKind> issue{};
    std::optional<ResumeAnalysisIssueKind> pollingIssue{};
    std::optional<qint64> activeAttemptId{};
    std::optional<qint64> latestSucceededAttemptId{};
    std::optional<qint64> previousSuccessfulAttemptId{};
    bool hasFailedUpdateWarning = false;
    bool showingPreviousReportWhileActive = false;

    [[nodiscard]] static ResumeAnalysisWorkspaceFacts of(const ResumeAnalysisViewModel& viewModel);
};

// The one thing the analysis tab shows, with its texts and where its buttons lead.
struct ResumeAnalysisWorkspaceScreen {
    enum class View { loading, failure, setup, progress, report };
    enum class Action { none, refreshAttempts, retrySelectedAttempt, pollSelected, selectAttempt, startNew };

    View view = View::loading;
    QString title{};
    QString description{};
    // Empty: the failure view's own label.
    QString primaryLabel{};
    Action primary = Action::none;
    // The attempt that `selectAttempt` opens.
    std::optional<qint64> primaryAttemptId{};
    std::optional<qint64> previousReportId{};
    bool updateFailedNotice = false;
    bool liveNotice = false;
    // Empty: the report view's own label.
    QString updateLabel{};

    friend bool operator==(const ResumeAnalysisWorkspaceScreen&, const ResumeAnalysisWorkspaceScreen&) = default;
};

[[nodiscard]] ResumeAnalysisWorkspaceScreen resumeAnalysisWorkspaceScreen(const ResumeAnalysisWorkspaceFacts& facts);

// The setup's inputs as its view needs them.
struct ResumeAnalysisSetupFacts {
    QList<ResumeAnalysisTierOption> tierOptions{};
    ResumeAnalysisDisplayTier selectedTier = ResumeAnalysisDisplayTier::standard;
    bool isLoadingOptions = false;
    bool optionsFailed = false;
    bool isStarting = false;
    bool isSavingResume = false;
    bool resumeSaveFailed = false;
    bool canStart = false;
    bool hasPendingCreate = false;
    std::optional<ResumeAnalysisIssueKind> actionIssue{};

    [[nodiscard]] static ResumeAnalysisSetupFacts of(const ResumeAnalysisViewModel& viewModel);
};

struct ResumeAnalysisSetupScreen {
    enum class Options { loading, choice, failed };

    Options options = Options::loading;
    QString startLabel{};
    bool startEnabled = false;
    // Name and expected duration of the chosen tier; empty when no option carries it.
    QString selectedSummary{};
    QString issueTitle{};
    QString issueDescription{};

    friend bool operator==(const ResumeAnalysisSetupScreen&, const ResumeAnalysisSetupScreen&) = default;
};

[[nodiscard]] ResumeAnalysisSetupScreen resumeAnalysisSetupScreen(const ResumeAnalysisSetupFacts& facts);

// The option of an attempt's tier, else the chosen one.
[[nodiscard]] std::optional<ResumeAnalysisTierOption>
resumeAnalysisTierOptionFor(const ResumeAnalysisAttemptDetail& attempt, const ResumeAnalysisViewModel& viewModel);

} // namespace vantoro
