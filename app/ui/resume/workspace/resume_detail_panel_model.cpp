/*
 * Wraps one resume record's workspace for a side panel and answers what the panel shows from two
 * sources: the list of records held here, and the workspace's analysis with its attempts. Nothing
 * is cached, so a getter reads the workspace anew on each call and a forwarded change signal tells
 * the view to ask again. Closing and switching go out through the callbacks given at construction,
 * while showing an attempt stays inside the workspace.
 */
#include "resume_detail_panel_model.h"

#include "resume_attempt_menu_entry.h"
#include "ui/resume_analysis/resume_analysis_view_model.h"
#include "utils/detached.h"

#include <algorithm>

namespace vantoro {

ResumeDetailPanelModel::ResumeDetailPanelModel(ResumeWorkspace::Dependencies dependencies, Thread thread,
                                               std::unique_ptr<ResumeAnalysisViewModel> analysis, CloseAction close,
                                               ResumeWorkspaceTab::Value initialTab, QList<Thread> records,
                                               SwitchAction switchTo, QObject* parent)
    : QObject(parent)
    , m_close(std::move(close))
    , m_records(std::move(records))
    , m_switchTo(std::move(switchTo))
{
    // Copied out before the thread is moved into the workspace below. A thread without a document
    // starts with an empty one.
    Resume document = thread.resume.value_or(Resume{});
    m_workspace = new ResumeWorkspace(std::move(dependencies), std::move(thread), std::move(document),
                                      std::move(analysis), initialTab, this);
    // The workspace's signal also covers tab and save-state changes, so the history properties may
    // be read again although no attempt changed.
    connect(m_workspace, &ResumeWorkspace::changed, this, &ResumeDetailPanelModel::attemptsChanged);
}

qreal ResumeDetailPanelModel::panelWidthFor(qreal windowWidth)
{
    // For example, a window 1400 wide gives 868, while 1000 gives 620, raised to 720, and 1600
    // gives 992, cut to 900.
    return std::clamp(windowWidth * widthShare, minimumWidth, maximumWidth);
}

QVariantList ResumeDetailPanelModel::records() const
{
    QVariantList rows;
    for (const Thread& record : m_records)
        rows.append(QVariantMap{{u"title"_qs, record.title}, {u"current"_qs, record.id == m_workspace->thread().id}});
    return rows;
}

int ResumeDetailPanelModel::currentRecordIndex() const
{
    const QString& current = m_workspace->thread().id;
    const auto found
        = std::find_if(m_records.cbegin(), m_records.cend(), [&current](const Thread& r) { return r.id == current; });
    // The shown record need not be in the list; -1 then means no row is current.
    return found == m_records.cend() ? -1 : static_cast<int>(found - m_records.cbegin());
}

void ResumeDetailPanelModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

bool ResumeDetailPanelModel::hasAttempts() const
{
    return !m_workspace->analysis()->attempts().isEmpty();
}

QString ResumeDetailPanelModel::historyAccessibleName() const
{
    //% "Analysis history"
    return qtTrId("resume_workspace_history") + u" ("_qs + QString::number(m_workspace->analysis()->attempts().size())
        + u')';
}

QVariantList ResumeDetailPanelModel::historyEntries() const
{
    // Empty while a new analysis is being set up. An empty optional equals no id, so no entry is
    // then marked current.
    const std::optional<qint64> shown = m_workspace->shownAttemptId();
    QVariantList entries;
    for (const ResumeAnalysisAttemptSummary& attempt : m_workspace->analysis()->attempts())
        entries.append(resumeAttemptMenuEntry(attempt).toVariantMap(shown == attempt.attemptId));
    return entries;
}

void ResumeDetailPanelModel::close()
{
    if (m_close)
        m_close();
}

void ResumeDetailPanelModel::switchToRecord(int index)
{
    if (m_busy || index < 0 || index >= m_records.size() || !m_switchTo)
        return;
    // Looks the id up again from the start, so if an id is listed twice, either row hands over the
    // first record with it.
    const QString& id = m_records.at(index).id;
    const auto first
        = std::find_if(m_records.cbegin(), m_records.cend(), [&id](const Thread& r) { return r.id == id; });
    m_switchTo(*first, m_workspace->selectedTab());
}

void ResumeDetailPanelModel::historyMenuOpened()
{
    m_workspace->analysis()->trackHistoryOpened();
}

void ResumeDetailPanelModel::showAttempt(qint64 attemptId)
{
    // The tab changes at once; selecting the attempt runs on its own and may finish later.
    m_workspace->selectTab(ResumeWorkspaceTab::Analysis);
    runDetached(this, m_workspace->analysis()->selectAttempt(attemptId));
}

} // namespace vantoro
