/*
 * Keeps one record's panel and lets go of it only after a save check. close and switchTo start a
 * detached coroutine that awaits currentSaved, then either asks the dialog to close or fetches the
 * other record and builds a new panel for it. m_closing and m_switching turn away further requests
 * while one runs. The host may be destroyed during an await, so the coroutines test a guarded
 * pointer before they touch members again.
 */
#include "ui/resume/list/resume_detail_host_model.h"

#include "ui/resume/resume_save_gate.h"
#include "ui/resume/resume_view_model.h"
#include "utils/detached.h"
#include "utils/notification/notification.h"

#include <QPointer>
#include <QTimer>

namespace vantoro {

namespace {

// The panel's item may still be drawing when its model is replaced.
void releaseLater(ResumeDetailPanelModel* panel)
{
    if (panel)
        panel->deleteLater();
}

} // namespace

ResumeDetailHostModel::ResumeDetailHostModel(ResumeViewModel& resumes, DialogPresenter& dialogs,
                                             NotificationManager& notifications, PanelFactory makePanel, Thread record,
                                             ResumeWorkspaceTab::Value tab, QObject* parent)
    : QObject(parent)
    , m_resumes(resumes)
    , m_dialogs(dialogs)
    , m_notifications(notifications)
    , m_makePanel(std::move(makePanel))
    , m_panel(nullptr, &releaseLater)
{
    showPanel(std::move(record), tab);
}

void ResumeDetailHostModel::showPanel(Thread record, ResumeWorkspaceTab::Value tab)
{
    // Copied before the record is moved into the factory; the save check and the same-record test
    // in switchTo go by this copy.
    m_current = record;
    const QPointer<ResumeDetailHostModel> self(this);
    // The old panel is deleted later from the event loop and can outlive the host, so both
    // callbacks hold a guarded pointer instead of a bare this.
    m_panel.reset(m_makePanel(
                      std::move(record), tab,
                      [self] {
                          if (self)
                              self->close();
                      },
                      [self](Thread other, ResumeWorkspaceTab::Value otherTab) {
                          if (self)
                              self->switchTo(other, otherTab);
                      })
                      .release());
    emit panelChanged();
}

QCoro::Task<bool> ResumeDetailHostModel::currentSaved()
{
    const QPointer<QObject> screen(this);
    const QPointer<ResumeViewModel> resumes(&m_resumes);
    co_return co_await ensureResumeSavedBeforeHandoff(screen, m_current.id, resumes, &m_dialogs,
                                                      ResumeHandoff::leaving);
}

void ResumeDetailHostModel::close()
{
    if (m_closing || m_switching)
        return;
    runDetached(this, runClose());
}

QCoro::Task<void> ResumeDetailHostModel::runClose()
{
    m_closing = true;
    emit blockedChanged();
    const QPointer<ResumeDetailHostModel> self(this);
    const bool saved = co_await currentSaved();
    if (!self)
        co_return;
    // A refusal makes the panel usable again. After a success m_closing stays true, so no new
    // close or switch can start before the dialog is gone.
    if (!saved) {
        m_closing = false;
        emit blockedChanged();
        co_return;
    }
    // The dialog accepts the pop only after this frame.
    QTimer::singleShot(0, this, &ResumeDetailHostModel::closeRequested);
}

void ResumeDetailHostModel::setCovered(bool covered)
{
    if (std::exchange(m_covered, covered) != covered)
        emit coveredChanged();
}

void ResumeDetailHostModel::switchTo(const Thread& record, ResumeWorkspaceTab::Value tab)
{
    if (m_closing || m_switching || record.id == m_current.id)
        return;
    // Only the id goes on: runSwitch fetches the record anew, so the rest of the given one is not
    // used.
    runDetached(this, runSwitch(record.id, tab));
}

void ResumeDetailHostModel::setSwitching(bool switching)
{
    // The flag reaches only the panel that is current now. After a successful switch runSwitch
    // therefore calls showPanel first, so that the false goes to the new panel.
    m_switching = switching;
    if (m_panel)
        m_panel->setBusy(switching);
    emit blockedChanged();
}

QCoro::Task<void> ResumeDetailHostModel::runSwitch(QString resumeId, ResumeWorkspaceTab::Value tab)
{
    setSwitching(true);
    const QPointer<ResumeDetailHostModel> self(this);
    const bool saved = co_await currentSaved();
    if (!self)
        co_return;
    if (!saved) {
        setSwitching(false);
        co_return;
    }
    auto& fetch = m_resumes.getResume();
    co_await fetch.execute(std::move(resumeId));
    if (!self)
        co_return;
    const auto& outcome = fetch.result();
    // An answer without a resume counts as a failure too: the old panel stays, takes input again
    // and the message is shown.
    if (outcome && outcome->ok() && outcome->value().resume) {
        showPanel(outcome->value(), tab);
        setSwitching(false);
        co_return;
    }
    setSwitching(false);
    //% "An error occurred, please try again later."
    m_notifications.showMessageBar(qtTrId("resume_list_error"));
}

} // namespace vantoro
