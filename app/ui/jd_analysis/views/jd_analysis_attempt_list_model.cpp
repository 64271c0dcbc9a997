/*
 * Mirrors the view model's attempts into rows for QML. Each `changed` signal builds a fresh row
 * list, which is compared with the held one: the same attempt ids in the same order lead to
 * updates of single rows, anything else to a model reset. Views read the held rows through `data`,
 * so those change only between reset calls or just before a `dataChanged`.
 */
#include "jd_analysis_attempt_list_model.h"

#include "ui/jd_analysis/jd_analysis_labels.h"
#include "ui/jd_analysis/jd_analysis_screen_rules.h"
#include "ui/jd_analysis/jd_analysis_view_model.h"

#include <algorithm>

namespace vantoro {

namespace {

QList<JdAnalysisAttemptListModel::Row> attemptRows(const JdAnalysisViewModel& model)
{
    // The rail marks the attempt the workspace is opening or showing: the same one the loading
    // card is headed by.
    const auto marked
        = JdAnalysisScreenRules::selectingSummary(model.loadingAttemptId(), model.selectedAttempt(), model.attempts());
    QList<JdAnalysisAttemptListModel::Row> rows;
    rows.reserve(model.attempts().size());
    for (const JdAnalysisAttemptSummary& attempt : model.attempts())
        rows.append({.attemptId = attempt.attemptId,
                     .title = attempt.title,
                     .statusLabel = jdAnalysisStatusLabel(attempt.status),
                     .tone = jdAnalysisStatusTone(attempt.status),
                     .highlighted = marked && marked->attemptId == attempt.attemptId});
    return rows;
}

} // namespace

JdAnalysisAttemptListModel::JdAnalysisAttemptListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void JdAnalysisAttemptListModel::setViewModel(JdAnalysisViewModel* viewModel)
{
    if (m_viewModel == viewModel)
        return;
    // Without this the former view model would go on triggering rebuilds after it was replaced.
    disconnect(m_connection);
    m_viewModel = viewModel;
    if (m_viewModel)
        m_connection = connect(m_viewModel, &JdAnalysisViewModel::changed, this, &JdAnalysisAttemptListModel::rebuild);
    // Runs before the signal, so that a handler of `viewModelChanged` already reads the new rows.
    rebuild();
    emit viewModelChanged();
}

int JdAnalysisAttemptListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is one of its rows, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant JdAnalysisAttemptListModel::data(const QModelIndex& index, int role) const
{
    // Refuses an index of another model, one past the end or one with a parent, which makes the
    // `at` below valid.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case AttemptIdRole:
        return row.attemptId;
    case TitleRole:
        return row.title;
    case StatusLabelRole:
        return row.statusLabel;
    case ToneRole:
        return QVariant::fromValue(row.tone);
    case HighlightedRole:
        return row.highlighted;
    default:
        return {};
    }
}

QHash<int, QByteArray> JdAnalysisAttemptListModel::roleNames() const
{
    return {{AttemptIdRole, "attemptId"},
            {TitleRole, "title"},
            {StatusLabelRole, "statusLabel"},
            {ToneRole, "tone"},
            {HighlightedRole, "highlighted"}};
}

void JdAnalysisAttemptListModel::rebuild()
{
    // Without a view model the new list is empty, so clearing the view model clears the rows too.
    QList<Row> rows = m_viewModel ? attemptRows(*m_viewModel) : QList<Row>{};
    // Looks at ids alone, and at their order and number. Ids 7, 5 becoming 9, 7, 5 reset the
    // model, while a new status for 7 goes on to the loop below.
    const bool sameAttempts = std::ranges::equal(rows, m_rows, {}, &Row::attemptId, &Row::attemptId);
    if (!sameAttempts) {
        // Must be worked out before the move below, which takes the contents of `rows`.
        const bool countChanges = rows.size() != m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (countChanges)
            emit countChanged();
        return;
    }
    // Equal id sequences have equal lengths, so `at` is valid in both lists.
    for (qsizetype at = 0; at < rows.size(); ++at) {
        if (rows[at] == m_rows[at])
            continue;
        m_rows[at] = rows[at];
        emit dataChanged(index(static_cast<int>(at)), index(static_cast<int>(at)));
    }
}

} // namespace vantoro
