/*
 * Turns the state of a ResumeAnalysisViewModel into plain values that say what the analysis tab
 * and its setup form show. The two `of` functions copy that state into facts structs, and two free
 * functions map the facts to a screen without touching the view model again. The workspace mapping
 * is a chain of early returns, so the order of its tests decides which state wins when several
 * hold. Screens carry action codes and attempt ids, not callbacks, so the caller has to act on
 * them.
 */
#include "resume_analysis_workspace_screen.h"

#include "resume_analysis_copy.h"
#include "ui/resume_analysis/resume_analysis_view_model.h"

#include <algorithm>

namespace vantoro {

namespace {

using View = ResumeAnalysisWorkspaceScreen::View;
using Action = ResumeAnalysisWorkspaceScreen::Action;

std::optional<qint64> attemptIdOf(const std::optional<ResumeAnalysisAttemptSummary>& attempt)
{
    return attempt ? std::optional(attempt->attemptId) : std::nullopt;
}

QString tryAgainLabel()
{
    //% "Try again"
    return qtTrId("resume_analysis_view_try_again");
}

QString viewProgressLabel()
{
    //% "View progress"
    return qtTrId("resume_analysis_view_view_progress");
}

// The general sentence is its own title and description; it is said once.
QString descriptionBesidesTitle(const ResumeAnalysisIssueCopy& copy)
{
    return copy.description == copy.title ? QString() : copy.description;
}

// Leaves the action at `none` and the label empty; the caller has to set what the button does.
ResumeAnalysisWorkspaceScreen failureScreen(const ResumeAnalysisIssueCopy& copy)
{
    return {.view = View::failure, .title = copy.title, .description = descriptionBesidesTitle(copy)};
}

} // namespace

// An absent attempt or issue stays `nullopt` instead of becoming a zero id or a default kind,
// because the mapping tests for presence. Of an issue only the kind is kept.
ResumeAnalysisWorkspaceFacts ResumeAnalysisWorkspaceFacts::of(const ResumeAnalysisViewModel& viewModel)
{
    const std::optional<ResumeAnalysisIssue> issue = viewModel.issue();
    const std::optional<ResumeAnalysisIssue>& polling = viewModel.pollingIssue();
    return {.isLoading = viewModel.isLoading(),
            .hasLoadedAttempts = viewModel.hasLoadedAttempts(),
            .attemptsFailed = viewModel.attemptsError() != nullptr,
            .isShowingSetup = viewModel.isShowingSetup(),
            .isLoadingAttempt = viewModel.isLoadingAttempt(),
            .selectedAttempt = viewModel.selectedAttempt(),
            .selectedAttemptId = viewModel.selectedAttemptId(),
            .issue = issue ? std::optional(issue->kind) : std::nullopt,
            .pollingIssue = polling ? std::optional(polling->kind) : std::nullopt,
            .activeAttemptId = attemptIdOf(viewModel.activeAttempt()),
            .latestSucceededAttemptId = attemptIdOf(viewModel.latestSuccessfulAttempt()),
            .previousSuccessfulAttemptId = attemptIdOf(viewModel.previousSuccessfulAttempt()),
            .hasFailedUpdateWarning = viewModel.hasFailedUpdateWarning(),
            .showingPreviousReportWhileActive = viewModel.showingPreviousReportWhileActive()};
}

ResumeAnalysisWorkspaceScreen resumeAnalysisWorkspaceScreen(const ResumeAnalysisWorkspaceFacts& facts)
{
    // Fills the tab only until a first list has arrived; a later refresh leaves the current
    // content in place. It comes before the failure test, so a retry shows loading even while
    // attemptsFailed is still set.
    if (facts.isLoading && !facts.hasLoadedAttempts)
        return {.view = View::loading};
    if (!facts.hasLoadedAttempts && facts.attemptsFailed) {
        ResumeAnalysisWorkspaceScreen screen
            = failureScreen(resumeAnalysisIssueCopy(ResumeAnalysisIssueKind::attemptsLoadFailed));
        screen.primaryLabel = tryAgainLabel();
        screen.primary = Action::refreshAttempts;
        return screen;
    }
    // Setup is tested before the selected attempt, so it can cover one without the selection being
    // cleared.
    if (facts.isShowingSetup)
        return {.view = View::setup};
    if (facts.isLoadingAttempt && !facts.selectedAttempt)
        return {.view = View::loading};
    // Nothing is selected and nothing is on its way. Default facts also end here, not in
    // `View::loading`, since no flag is set and no attempt is held.
    if (!facts.selectedAttempt) {
        ResumeAnalysisWorkspaceScreen screen = failureScreen(resumeAnalysisIssueCopy(facts.issue));
        screen.primaryLabel = tryAgainLabel();
        screen.primary = Action::retrySelectedAttempt;
        // Offers the last good report unless it is the very attempt that could not be shown:
        // latest 7 with selected 9 offers 7, latest 7 with selected 7 offers nothing. An empty
        // selectedAttemptId differs from any id, so the report is offered then too.
        if (facts.latestSucceededAttemptId && facts.latestSucceededAttemptId != facts.selectedAttemptId)
            screen.previousReportId = facts.latestSucceededAttemptId;
        return screen;
    }
    const ResumeAnalysisAttemptDetail& attempt = *facts.selectedAttempt;
    if (isActive(attempt.status)) {
        // A polling issue says nothing about the attempt itself, which still counts as active. The
        // button therefore polls the same attempt again, and its id travels with the screen
        // although the action is not `selectAttempt`.
        if (facts.pollingIssue) {
            ResumeAnalysisWorkspaceScreen screen = failureScreen(resumeAnalysisIssueCopy(facts.pollingIssue));
            screen.primary = Action::pollSelected;
            screen.primaryAttemptId = attempt.attemptId;
            screen.previousReportId = facts.previousSuccessfulAttemptId;
            return screen;
        }
        return {.view = View::progress, .previousReportId = facts.previousSuccessfulAttemptId};
    }
    // Takes every status that is neither active nor succeeded, so a new status would be shown as a
    // failure unless `isActive` accepts it.
    if (attempt.status != ResumeAnalysisAttemptStatus::succeeded) {
        // The trimmed text serves only the emptiness test: a message of two spaces gives way to
        // the hint, while any other message is shown with its spacing unchanged.
        const QString message = attempt.errorMessage.value_or(QString());
        ResumeAnalysisWorkspaceScreen screen{
            .view = View::failure,
            //% "The latest analysis did not finish"
            .title = qtTrId("resume_analysis_view_attempt_failed"),
            .description = message.trimmed().isEmpty()
                //% "Your previous successful report is still available, or you can analyze again."
                ? qtTrId("resume_analysis_view_attempt_failed_hint")
                : message,
            .previousReportId = facts.latestSucceededAttemptId,
        };
        // An attempt under way takes the button, leading the user to it instead of to another
        // start.
        if (facts.activeAttemptId) {
            screen.primaryLabel = viewProgressLabel();
            screen.primary = Action::selectAttempt;
            screen.primaryAttemptId = facts.activeAttemptId;
        } else {
            screen.primary = Action::startNew;
        }
        return screen;
    }
    // The report view takes its button text from updateLabel, so primaryLabel stays empty here.
    // The two notices are independent and can both be set.
    ResumeAnalysisWorkspaceScreen screen{.view = View::report,
                                         .updateFailedNotice = facts.hasFailedUpdateWarning,
                                         .liveNotice = facts.showingPreviousReportWhileActive};
    if (facts.activeAttemptId) {
        screen.primary = Action::selectAttempt;
        screen.primaryAttemptId = facts.activeAttemptId;
        screen.updateLabel = viewProgressLabel();
    } else {
        screen.primary = Action::startNew;
    }
    return screen;
}

ResumeAnalysisSetupFacts ResumeAnalysisSetupFacts::of(const ResumeAnalysisViewModel& viewModel)
{
    const std::optional<ResumeAnalysisIssue>& issue = viewModel.actionIssue();
    return {.tierOptions = viewModel.tierOptions(),
            .selectedTier = viewModel.selectedDisplayTier(),
            .isLoadingOptions = viewModel.isLoadingConfig(),
            .optionsFailed = viewModel.configError() != nullptr,
            .isStarting = viewModel.isCreating(),
            .isSavingResume = viewModel.resumeSaveStatus() == ResumeSaveStatus::saving,
            .resumeSaveFailed = viewModel.resumeSaveStatus() == ResumeSaveStatus::error,
            .canStart = viewModel.canCreate(),
            .hasPendingCreate = viewModel.hasPendingCreate(),
            .actionIssue = issue ? std::optional(issue->kind) : std::nullopt};
}

// With a pending create, only canStart and isStarting decide whether the button works; tier,
// options and resume-save checks are skipped. For example, an empty tier list with canStart true
// and isStarting false gives an enabled start when a create is pending, and a disabled one
// otherwise.
ResumeAnalysisSetupScreen resumeAnalysisSetupScreen(const ResumeAnalysisSetupFacts& facts)
{
    ResumeAnalysisSetupScreen screen;
    // Loading hides an earlier error, and an empty list counts as failed even when no error was
    // reported.
    if (facts.isLoadingOptions)
        screen.options = ResumeAnalysisSetupScreen::Options::loading;
    else if (!facts.optionsFailed && !facts.tierOptions.isEmpty())
        screen.options = ResumeAnalysisSetupScreen::Options::choice;
    else
        screen.options = ResumeAnalysisSetupScreen::Options::failed;

    screen.startLabel = facts.isSavingResume
        //% "Saving your latest resume…"
        ? qtTrId("resume_analysis_view_saving_resume")
        //% "Start analysis"
        : qtTrId("resume_analysis_view_start");

    const auto chosen
        = std::find_if(facts.tierOptions.begin(), facts.tierOptions.end(), [&](const ResumeAnalysisTierOption& option) {
              return option.displayTier == facts.selectedTier;
          });
    // selectedTier holds a value even when no option matches it, so the match has to be checked
    // before `chosen` is dereferenced.
    const bool hasChosen = chosen != facts.tierOptions.end();
    if (hasChosen)
        screen.selectedSummary = resumeAnalysisTierName(chosen->displayTier) + u" · "_qs
            + resumeAnalysisDurationLabel(chosen->expectedDuration);

    // A written-down start is sent again as it was, so it must stay retryable even when its
    // tier is no longer offered or the options fail to load.
    if (facts.hasPendingCreate)
        screen.startEnabled = facts.canStart && !facts.isStarting;
    else
        screen.startEnabled = !facts.isLoadingOptions && !facts.optionsFailed && !facts.tierOptions.isEmpty()
            && hasChosen && facts.canStart && !facts.isStarting && !facts.isSavingResume && !facts.resumeSaveFailed;

    if (facts.actionIssue && facts.actionIssue != ResumeAnalysisIssueKind::saveFailed) {
        const ResumeAnalysisIssueCopy copy = resumeAnalysisIssueCopy(facts.actionIssue);
        screen.issueTitle = copy.title;
        screen.issueDescription = descriptionBesidesTitle(copy);
    }
    return screen;
}

std::optional<ResumeAnalysisTierOption> resumeAnalysisTierOptionFor(const ResumeAnalysisAttemptDetail& attempt,
                                                                    const ResumeAnalysisViewModel& viewModel)
{
    // The list is held in a local because `found` points into it; the option is copied out before
    // the list goes. An attempt without a tierId matches nothing and gets the selected option,
    // which may itself be empty.
    const QList<ResumeAnalysisTierOption> options = viewModel.tierOptions();
    const auto found = std::find_if(options.begin(), options.end(), [&](const ResumeAnalysisTierOption& option) {
        return attempt.tierId && option.tier.id == *attempt.tierId;
    });
    return found != options.end() ? std::optional(*found) : viewModel.selectedTierOption();
}

} // namespace vantoro
