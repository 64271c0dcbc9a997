/*
 * Ties one resume record to its editor, its analysis and the app services around them. Edits flow
 * from the controller's callback into a detached save, and the resulting save state comes back
 * through a subscription that redraws only when the visible part differs. The analysis reports
 * through the same change signal and polls according to the app's foreground state. Starting an
 * interview and opening the history are coroutines, each with a flag against running twice and a
 * check that the workspace still exists after the wait.
 */
#include "resume_workspace.h"

#include "platform/audio/app_lifecycle.h"
#include "ui/interview/copilot_entry_actions.h"
#include "ui/resume/resume_save_gate.h"
#include "ui/resume/resume_view_model.h"
#include "ui/resume/view/resume_view_controller.h"
#include "ui/resume_analysis/resume_analysis_labels.h"
#include "ui/resume_analysis/resume_analysis_view_model.h"
#include "utils/detached.h"

namespace vantoro {

ResumeWorkspace::ResumeWorkspace(Dependencies dependencies, Thread thread, Resume resume,
                                 std::unique_ptr<ResumeAnalysisViewModel> analysis,
                                 ResumeWorkspaceTab::Value initialTab, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_thread(std::move(thread))
    , m_analysis(std::move(analysis))
    , m_selectedTab(initialTab)
{
    // Built in the body, after the members it depends on are set. The callback holds a guarded
    // pointer, so an edit reported once the workspace is gone is dropped.
    m_controller = new ResumeViewController(
        std::move(resume), m_dependencies.editors,
        [self = QPointer(this)](const Resume& edited) {
            if (self)
                self->saveEdit(edited);
        },
        m_dependencies.avatars, this);
    connect(m_analysis.get(), &ResumeAnalysisViewModel::changed, this, &ResumeWorkspace::changed);
    connect(&m_dependencies.lifecycle, &AppLifecycle::foregroundChanged, this, &ResumeWorkspace::followForeground);
    // A page pushed over the list may outlive the list's resumes for a moment when the app goes
    // elsewhere; the analysis reads their save state, so it stops with them.
    connect(&m_dependencies.resumes, &QObject::destroyed, this, [this] { m_analysis->dispose(); });
    // Taken before subscribing, so the first notification is compared with what the view already
    // shows rather than with an empty look.
    m_saveLook = {saveFailed(), updatedAtText()};
    m_dependencies.resumes.onSaveStateChanged(this, [this] { followSaveState(); });
    runDetached(this, m_analysis->load());
}

ResumeWorkspace::~ResumeWorkspace()
{
    // Disconnect first: a change signal sent while the analysis is disposed would otherwise reach
    // a workspace that is being destroyed.
    disconnect(m_analysis.get(), nullptr, this, nullptr);
    m_analysis->dispose();
}

QString ResumeWorkspace::updatedAtText() const
{
    const std::optional<QDateTime> saved = m_dependencies.resumes.savedAtFor(m_thread.id);
    // The later of the two times wins. A record dated 1 May and saved here on 3 May shows 3 May;
    // without a save from here, the thread's own time is used.
    const QDateTime updatedAt = saved && *saved > m_thread.updatedAt ? *saved : m_thread.updatedAt;
    return qtTrId("interview_resume_dialog_updated_at") + u' ' + updatedAt.toString(u"yyyy-MM-dd"_qs);
}

bool ResumeWorkspace::saveFailed() const
{
    return m_dependencies.resumes.saveStatusFor(m_thread.id) == ResumeSaveStatus::error;
}

void ResumeWorkspace::retrySave()
{
    runDetached(this, m_dependencies.resumes.retryResumeSave(m_thread.id));
}

QString ResumeWorkspace::analysisTabText() const
{
    //% "Interviewer view"
    const QString tab = qtTrId("resume_workspace_analysis_tab");
    // Until the attempts have loaded there is no status worth showing, so the tab has its plain
    // name.
    if (!m_analysis->hasLoadedAttempts())
        return tab;
    const QString status = resumeAnalysisStatusLabel(m_analysis->summary().status);
    return status.isEmpty() ? tab : tab + u" · "_qs + status;
}

std::optional<qint64> ResumeWorkspace::shownAttemptId() const
{
    // The analysis may still have an attempt selected while its setup is showing, so setup is
    // checked first and hides it.
    return m_analysis->isShowingSetup() ? std::nullopt : m_analysis->selectedAttemptId();
}

void ResumeWorkspace::selectTab(ResumeWorkspaceTab::Value tab)
{
    // Choosing the current tab again emits nothing.
    if (tab == m_selectedTab)
        return;
    m_selectedTab = tab;
    emit changed();
}

void ResumeWorkspace::startInterview()
{
    runDetached(this, handOff());
}

void ResumeWorkspace::openHistory()
{
    runDetached(this, showHistory());
}

QCoro::Task<void> ResumeWorkspace::handOff()
{
    if (m_handingOff)
        co_return;
    // Set and announced before the wait, so the view can show the hand-off and a second call
    // returns early.
    m_handingOff = true;
    emit changed();
    const QPointer<ResumeWorkspace> self(this);
    const QPointer<QObject> screen(this);
    const QPointer<ResumeViewModel> resumes(&m_dependencies.resumes);
    // Copied into the coroutine, so the id does not depend on the workspace living through the
    // wait.
    const QString resumeId = m_thread.id;
    const bool saved = co_await ensureResumeSavedBeforeHandoff(screen, resumeId, resumes, &m_dependencies.dialogs,
                                                               ResumeHandoff::interview);
    if (!self)
        co_return;
    // Tracking and the interview happen only after a successful save. The flag is cleared on both
    // outcomes, so a refused hand-off can be tried again.
    if (saved) {
        m_analysis->trackStartInterview(shownAttemptId());
        m_dependencies.copilot.startInterview(std::nullopt, resumeId);
    }
    m_handingOff = false;
    emit changed();
}

QCoro::Task<void> ResumeWorkspace::showHistory()
{
    if (m_historyOpen)
        co_return;
    // Stays set until the push has been awaited, so repeated calls neither stack a second history
    // page nor track another opening.
    m_historyOpen = true;
    m_analysis->trackHistoryOpened();
    const QPointer<ResumeWorkspace> self(this);
    // The page works on this workspace's own analysis, so an attempt selected there is the one the
    // tab shows afterwards.
    PageRoute history = m_dependencies.analysisViews.historyPage(m_analysis.get(), m_dependencies.navigator);
    co_await m_dependencies.navigator.push(std::move(history));
    if (!self)
        co_return;
    m_historyOpen = false;
    selectTab(ResumeWorkspaceTab::Analysis);
}

void ResumeWorkspace::saveEdit(const Resume& resume)
{
    // Saves are coalesced and outlive the screen; the save gate waits for them.
    runDetached(this, m_dependencies.resumes.updateResume().execute(m_thread.id, resume));
}

void ResumeWorkspace::followSaveState()
{
    const SaveLook look{saveFailed(), updatedAtText()};
    // The date text has day precision: a second successful save on the same day gives an equal
    // look and no signal, while a failed one changes the flag and is announced.
    if (look == m_saveLook)
        return;
    m_saveLook = look;
    emit changed();
}

void ResumeWorkspace::followForeground(bool foreground)
{
    // Polling pauses in the background and resumes when the app returns.
    if (foreground)
        m_analysis->resumePolling();
    else
        m_analysis->pausePolling();
}

} // namespace vantoro
