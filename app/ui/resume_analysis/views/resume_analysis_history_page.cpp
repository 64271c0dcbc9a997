/*
 * Feeds the history page from the resume's view model. Each `changed` from that model makes the
 * page copy the attempts and the loaded attempt's id into its own list model, which sorts them and
 * resets only when something differs. Choosing a row goes the other way: the page waits for the
 * view model to select the attempt, then pops itself. The closed flag lets at most one pop
 * through, whether the back press or the finished selection comes first.
 */
#include "resume_analysis_history_page.h"

#include "application/resume_analysis/resume_analysis_summary.h"
#include "resume_analysis_copy.h"
#include "ui/resume_analysis/resume_analysis_view_model.h"
#include "utils/detached.h"
#include "utils/page_navigator.h"

#include <algorithm>

namespace vantoro {

int ResumeAnalysisHistoryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_attempts.size());
}

QVariant ResumeAnalysisHistoryListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ResumeAnalysisAttemptSummary& attempt = m_attempts.at(index.row());
    switch (role) {
    case AttemptIdRole:
        return attempt.attemptId;
    // A title of spaces alone also gets the fallback; any other title is shown untrimmed.
    case TitleRole:
        //% "Interviewer view"
        return attempt.title.trimmed().isEmpty() ? qtTrId("resume_analysis_view_interviewer_view") : attempt.title;
    case StatusLabelRole:
        return resumeAnalysisAttemptStatusLook(attempt.status).label;
    case TimeRole:
        return resumeAnalysisCreatedAtText(attempt.createdAt);
    case DotColorRole:
        return resumeAnalysisAttemptStatusLook(attempt.status).dot;
    case SelectedRole:
        return m_selectedId == attempt.attemptId;
    default:
        return {};
    }
}

QHash<int, QByteArray> ResumeAnalysisHistoryListModel::roleNames() const
{
    return {{AttemptIdRole, "attemptId"}, {TitleRole, "title"},       {StatusLabelRole, "statusLabel"},
            {TimeRole, "time"},           {DotColorRole, "dotColor"}, {SelectedRole, "selected"}};
}

void ResumeAnalysisHistoryListModel::apply(QList<ResumeAnalysisAttemptSummary> attempts,
                                           std::optional<qint64> selectedId)
{
    // Sorting comes before the comparison because the stored list is sorted; the same attempts in
    // another order then cause no reset.
    std::stable_sort(attempts.begin(), attempts.end(), resumeAnalysisNewestFirst);
    if (attempts == m_attempts && selectedId == m_selectedId)
        return;
    beginResetModel();
    m_attempts = std::move(attempts);
    m_selectedId = selectedId;
    endResetModel();
}

ResumeAnalysisHistoryPage::ResumeAnalysisHistoryPage(ResumeAnalysisViewModel* viewModel, PageNavigator& navigator,
                                                     QObject* parent)
    : QObject(parent)
    , m_viewModel(viewModel)
    , m_navigator(&navigator)
    , m_attempts(this)
{
    if (m_viewModel)
        connect(m_viewModel, &ResumeAnalysisViewModel::changed, this, &ResumeAnalysisHistoryPage::rebuild);
    rebuild();
}

bool ResumeAnalysisHistoryPage::isLoading() const
{
    return m_viewModel && m_viewModel->isRefreshingAttempts();
}

void ResumeAnalysisHistoryPage::rebuild()
{
    if (m_viewModel) {
        const std::optional<ResumeAnalysisAttemptDetail>& selected = m_viewModel->selectedAttempt();
        // The mark follows the attempt whose detail is loaded, not the id being asked for.
        m_attempts.apply(m_viewModel->attempts(), selected ? std::optional(selected->attemptId) : std::nullopt);
    }
    // Told even when the rows stayed the same, since `isLoading` may have changed.
    emit changed();
}

void ResumeAnalysisHistoryPage::select(qint64 attemptId)
{
    runDetached(this, selectAndClose(attemptId));
}

QCoro::Task<void> ResumeAnalysisHistoryPage::selectAndClose(qint64 attemptId)
{
    if (!m_viewModel)
        co_return;
    // The page can be destroyed while the fetch is awaited, so members are touched afterwards only
    // through this guard.
    const QPointer<ResumeAnalysisHistoryPage> self(this);
    co_await m_viewModel->selectAttempt(attemptId);
    // Closed by a back press meanwhile: closing again would take the resume screen away.
    if (self && !m_closed)
        goBack();
}

void ResumeAnalysisHistoryPage::goBack()
{
    if (m_closed)
        return;
    // Set before the pop, so a call arriving during it does nothing.
    m_closed = true;
    if (m_navigator)
        m_navigator->pop();
}

} // namespace vantoro
