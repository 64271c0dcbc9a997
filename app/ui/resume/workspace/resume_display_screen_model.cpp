/*
 * Holds the workspace of a full-page resume screen and guards the way out of it. Leaving runs as a
 * detached coroutine that waits for the save gate and pops the navigator only when the gate
 * reports the edits as saved.
 */
#include "resume_display_screen_model.h"

#include "ui/resume/resume_save_gate.h"
#include "ui/resume/resume_view_model.h"
#include "ui/resume_analysis/resume_analysis_view_model.h"
#include "utils/detached.h"
#include "utils/page_navigator.h"

namespace vantoro {

ResumeDisplayScreenModel::ResumeDisplayScreenModel(ResumeWorkspace::Dependencies dependencies, Resume resume,
                                                   Thread thread, std::unique_ptr<ResumeAnalysisViewModel> analysis,
                                                   ResumeWorkspaceTab::Value initialTab, QObject* parent)
    : QObject(parent)
    , m_workspace(new ResumeWorkspace(std::move(dependencies), std::move(thread), std::move(resume),
                                      std::move(analysis), initialTab, this))
{
}

void ResumeDisplayScreenModel::leave()
{
    runDetached(this, runLeave());
}

QCoro::Task<void> ResumeDisplayScreenModel::runLeave()
{
    if (m_leaving)
        co_return;
    // Set before the first suspension, so a second back press during the wait returns at once. It
    // is cleared only on a refusal; after a successful save it stays set, since the screen is on
    // its way out.
    m_leaving = true;
    const QPointer<ResumeDisplayScreenModel> self(this);
    const QPointer<QObject> screen(this);
    const ResumeWorkspace::Dependencies& dependencies = m_workspace->dependencies();
    const QPointer<ResumeViewModel> resumes(&dependencies.resumes);
    const QString resumeId = m_workspace->thread().id;
    DialogPresenter* dialogs = &dependencies.dialogs;
    const bool saved
        = co_await ensureResumeSavedBeforeHandoff(screen, resumeId, resumes, dialogs, ResumeHandoff::leaving);
    // The screen may have been destroyed during the wait, so this check has to come before any
    // member is touched.
    if (!self)
        co_return;
    if (!saved) {
        m_leaving = false;
        co_return;
    }
    // Popping may end this screen: nothing of it is touched afterwards.
    m_workspace->dependencies().navigator.pop();
}

} // namespace vantoro
