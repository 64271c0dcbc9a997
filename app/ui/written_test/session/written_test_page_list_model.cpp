/*
 * Serves pages to views as a flat list and turns each new full list into notices: a reset when it
 * is shorter, otherwise the changed roles of single rows and then the rows added at the end. Rows
 * keep their place between resets, so NumberRole never needs a change notice of its own.
 */
#include "written_test_page_list_model.h"

namespace vantoro {

WrittenTestPageListModel::WrittenTestPageListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void WrittenTestPageListModel::sync(const QList<WrittenQuestionAnswer>& pages)
{
    // Pages are never taken away while a view model lives; anything else starts over.
    if (pages.size() < m_pages.size()) {
        beginResetModel();
        m_pages = pages;
        endResetModel();
        return;
    }
    const qsizetype kept = m_pages.size();
    for (qsizetype row = 0; row < kept; ++row) {
        // Only the roles that changed: a page's screenshot is megabytes that views need not read
        // again for each piece of its answer.
        QList<int> roles;
        if (m_pages.at(row).questionImg != pages.at(row).questionImg)
            roles.append(QuestionImageRole);
        if (m_pages.at(row).answer != pages.at(row).answer)
            roles.append(AnswerRole);
        if (roles.isEmpty())
            continue;
        // Stored before the signal, since views read the new values back through data while
        // handling it.
        m_pages[row] = pages.at(row);
        const QModelIndex changed = index(static_cast<int>(row));
        emit dataChanged(changed, changed, roles);
    }
    if (pages.size() == kept)
        return;
    // The last row is inclusive: growing from 2 pages to 5 announces rows 2 to 4, then appends
    // those three.
    beginInsertRows({}, static_cast<int>(kept), static_cast<int>(pages.size() - 1));
    m_pages.append(pages.mid(kept));
    endInsertRows();
}

int WrittenTestPageListModel::rowCount(const QModelIndex& parent) const
{
    // Pages have no children, so a valid parent yields 0.
    return parent.isValid() ? 0 : static_cast<int>(m_pages.size());
}

QVariant WrittenTestPageListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const WrittenQuestionAnswer& page = m_pages.at(index.row());
    switch (role) {
    case QuestionImageRole:
        return page.questionImg;
    case AnswerRole:
        return page.answer;
    case NumberRole:
        return index.row() + 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> WrittenTestPageListModel::roleNames() const
{
    return {{QuestionImageRole, "questionImage"}, {AnswerRole, "answer"}, {NumberRole, "number"}};
}

QString WrittenTestPageListModel::answerAt(int row) const
{
    // A row outside the list, such as any row before the first sync, gives an empty text.
    return row >= 0 && row < m_pages.size() ? m_pages.at(row).answer : QString();
}

} // namespace vantoro
