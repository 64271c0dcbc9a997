/*
 * Feeds the resume dialog from the view model's paged list and finds the resume it was closed
 * with. Changes in the view model, its resume list or its lifetime all lead to sync(), which
 * compares the rows shown with the current ones and announces the smallest change it can.
 * Scrolling goes the other way: scrolled() asks the view model for a further page, whose arrival
 * comes back through sync().
 */
#include "ui/interview/settings/interview_resume_dialog.h"

#include "ui/interview/copilot_resume_list.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/settings/interview_settings_rules.h"
#include "utils/dialog_presenter.h"

#include <QUrl>

#include <algorithm>
#include <utility>

namespace vantoro {

namespace {

// The share of the scrollable length at which the next page is asked for.
constexpr qreal kLoadMoreAt = 0.9;

// Both lists must hold at least `count` items, as std::equal gets no end for the second one.
// sync() compares the sizes first for that reason.
bool sameIds(const QList<Thread>& shown, const QList<Thread>& now, qsizetype count)
{
    return std::equal(shown.cbegin(), shown.cbegin() + count, now.cbegin(),
                      [](const Thread& a, const Thread& b) { return a.id == b.id; });
}

} // namespace

InterviewResumeChoiceModel::InterviewResumeChoiceModel(CopilotViewModel& viewModel, QObject* parent)
    : QAbstractListModel(parent)
    , m_viewModel(&viewModel)
{
    connect(&viewModel, &CopilotViewModel::changed, this, &InterviewResumeChoiceModel::sync);
    connect(&viewModel.resumeList(), &CopilotResumeList::changed, this, &InterviewResumeChoiceModel::sync);
    // The QPointer is already null when destroyed() is emitted, so this last sync() empties the
    // list and ends hasMore.
    connect(&viewModel, &QObject::destroyed, this, &InterviewResumeChoiceModel::sync);
    sync();
}

int InterviewResumeChoiceModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows exist only under the invalid root index, and a row has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_resumes.size());
}

QVariant InterviewResumeChoiceModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Thread& resume = m_resumes.at(index.row());
    switch (role) {
    case ResumeIdRole:
        return resume.id;
    case TitleRole:
        return resume.title;
    case UpdatedRole:
        return QString(qtTrId("interview_resume_dialog_updated_at") + u' '
                       + resume.updatedAt.toString(u"yyyy-MM-dd"_qs));
    case SelectedRole:
        return m_selectedId == resume.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> InterviewResumeChoiceModel::roleNames() const
{
    return {{ResumeIdRole, "resumeId"}, {TitleRole, "title"}, {UpdatedRole, "updated"}, {SelectedRole, "selected"}};
}

int InterviewResumeChoiceModel::listHeight(int windowHeight) const
{
    return dialogListHeight(windowHeight);
}

void InterviewResumeChoiceModel::scrolled(qreal offset, qreal contentHeight, qreal viewHeight)
{
    if (!m_viewModel || contentHeight < 0 || viewHeight <= 0)
        return;
    // With content 2000 high in a view of 400, the largest offset is 1600 and the next page is
    // asked for from 1440 on.
    const qreal maximumOffset = contentHeight - viewHeight;
    // A list too short to scroll is at its end too, or its further pages could never be
    // reached. The view model asks only while no page is loading and more exist.
    if (maximumOffset <= 0 || offset >= maximumOffset * kLoadMoreAt)
        m_viewModel->loadMoreResumes();
}

std::optional<Thread> InterviewResumeChoiceModel::resumeOf(const QVariant& closedWith) const
{
    if (closedWith.typeId() != QMetaType::QString)
        return std::nullopt;
    // Searches the rows as they are now, so an id that a reload removed while the dialog was open
    // gives none. The resume is returned as a copy and does not depend on the model's life.
    const auto found = std::find_if(m_resumes.cbegin(), m_resumes.cend(),
                                    [&](const Thread& resume) { return resume.id == closedWith.toString(); });
    return found == m_resumes.cend() ? std::nullopt : std::optional(*found);
}

void InterviewResumeChoiceModel::sync()
{
    const QList<Thread> now = m_viewModel ? m_viewModel->resumeList().resumes() : QList<Thread>();
    std::optional<QString> selectedId;
    if (m_viewModel && m_viewModel->settings().record().resume)
        selectedId = m_viewModel->settings().record().resume->id;

    const qsizetype shown = m_resumes.size();
    // Rows can stay only if the new list begins with the same ids in the same order. From a, b to
    // a, b, c one row is inserted; b, a or a alone resets the model, and with it the view's rows.
    if (now.size() < shown || !sameIds(m_resumes, now, shown)) {
        beginResetModel();
        m_resumes = now;
        m_selectedId = selectedId;
        endResetModel();
    } else {
        // The new selection is stored before any dataChanged, since a view reads SelectedRole
        // again in response.
        const std::optional<QString> wasSelected = std::exchange(m_selectedId, selectedId);
        for (qsizetype row = 0; row < shown; ++row) {
            const Thread& resume = now.at(row);
            // A reload of the same records may bring new titles and days.
            const bool textsChanged = !(resume == m_resumes.at(row));
            // True just for the rows that gain or lose the mark: when the choice moves from a to
            // b, those two are announced and the rest are not.
            const bool selectionChanged = (wasSelected == resume.id) != (selectedId == resume.id);
            m_resumes[row] = resume;
            if (textsChanged || selectionChanged)
                emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
        }
        if (now.size() > shown) {
            // Must come before m_resumes grows, while rowCount() still gives the old number. The
            // last row is inclusive: going from 20 to 40 resumes announces rows 20 to 39.
            beginInsertRows({}, static_cast<int>(shown), static_cast<int>(now.size()) - 1);
            m_resumes = now;
            endInsertRows();
        }
    }
    const bool hasMore = m_viewModel && m_viewModel->resumeList().hasMoreResumes();
    if (hasMore != m_hasMore) {
        m_hasMore = hasMore;
        emit hasMoreChanged();
    }
}

QCoro::Task<std::optional<Thread>> showResumeSelectDialog(DialogPresenter& dialogs, CopilotViewModel& viewModel)
{
    // Lives until the dialog has closed.
    InterviewResumeChoiceModel model(viewModel);
    // Named: GCC 12 lets the presenter's frame destroy a braced route a second time, after
    // this frame has gone.
    DialogRoute route{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/settings/InterviewResumeDialog.qml"_qs),
                      .viewModel = &model};
    const QVariant closedWith = co_await dialogs.showDialog(std::move(route));
    // The lookup needs the model's rows, so it happens here, before the frame and the model go.
    co_return model.resumeOf(closedWith);
}

} // namespace vantoro
