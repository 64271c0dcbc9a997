/*
 * Presents a working list of entry texts to views and turns each edit into the matching model
 * signals. The list does the editing and keeps the selection; this class wraps its calls in the
 * begin and end notices Qt requires and compares the selection before and after. Headings, titles
 * and subtitles are not stored but computed in data() from the row's texts and position, so a
 * change of position must be announced for them too.
 */
#include "ui/resume/editors/resume_editor_items_model.h"

namespace vantoro {

// The kind is kept by reference and must outlive the model, as the static tables behind kind() do.
ResumeEditorItemsModel::ResumeEditorItemsModel(const ResumeEditorKind& kind, QString sectionTitle,
                                               ResumeWorkingList list, QObject* parent)
    : QAbstractListModel(parent)
    , m_kind(kind)
    , m_sectionTitle(std::move(sectionTitle))
    , m_list(std::move(list))
{
}

int ResumeEditorItemsModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant ResumeEditorItemsModel::data(const QModelIndex& index, int role) const
{
    // Besides invalid indexes, this turns away those of other models and rows out of range, so the
    // at() below stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const QStringList& texts = m_list.items().at(row);
    switch (role) {
    case HeadingRole:
        return editorCardHeading(m_sectionTitle, row);
    case TextsRole:
        return texts;
    case TitleRole:
        return editorEntryTitle(m_kind, texts, m_sectionTitle, row);
    case SubtitleRole:
        return editorEntrySubtitle(m_kind, texts);
    case SelectedRole:
        return row == m_list.selected();
    default:
        return {};
    }
}

QHash<int, QByteArray> ResumeEditorItemsModel::roleNames() const
{
    return {
        {HeadingRole, "heading"},   {TextsRole, "texts"},       {TitleRole, "title"},
        {SubtitleRole, "subtitle"}, {SelectedRole, "selected"},
    };
}

void ResumeEditorItemsModel::append()
{
    const int before = selectedIndex();
    // Both bounds are the row number the new entry will get, so they must be read before the list
    // grows: with 3 rows, row 3 is announced.
    beginInsertRows({}, count(), count());
    m_list.append();
    endInsertRows();
    emit countChanged();
    // Views read the inserted row afresh, but the row selected before is already on show and needs
    // its own notice.
    if (before < count() - 1)
        emit dataChanged(index(before), index(before), {SelectedRole});
    emit selectedIndexChanged();
}

bool ResumeEditorItemsModel::remove(int row)
{
    if (row < 0 || row >= count())
        return false;
    const int before = selectedIndex();
    // The count stays at 1 here, so a row removal notice would contradict rowCount(). A reset
    // makes views read the row again, and countChanged is not emitted.
    if (count() == 1 && m_list.emptiness() == ResumeWorkingList::Emptiness::keepsOneItem) {
        // The only item gives way to an empty one.
        beginResetModel();
        m_list.remove(row);
        endResetModel();
    } else {
        beginRemoveRows({}, row, row);
        m_list.remove(row);
        endRemoveRows();
        emit countChanged();
        // Later rows count anew from 1, and the selection may have moved onto another row.
        rowsChangedFrom(std::min(row, count() - 1), {HeadingRole, TitleRole, SelectedRole});
    }
    if (before != selectedIndex())
        emit selectedIndexChanged();
    return true;
}

bool ResumeEditorItemsModel::select(int row)
{
    // Read first, because a successful select() overwrites it and the row losing the selection
    // must be refreshed too.
    const int before = selectedIndex();
    if (!m_list.select(row))
        return false;
    emit dataChanged(index(before), index(before), {SelectedRole});
    emit dataChanged(index(row), index(row), {SelectedRole});
    emit selectedIndexChanged();
    return true;
}

bool ResumeEditorItemsModel::setText(int row, int field, const QString& text)
{
    if (!m_list.setText(row, field, text))
        return false;
    // TextsRole is left out, though data() would now return the new text for it, so a field being
    // typed into is not fed its own input.
    emit dataChanged(index(row), index(row), {TitleRole, SubtitleRole});
    return true;
}

void ResumeEditorItemsModel::rowsChangedFrom(int row, const QList<int>& roles)
{
    // Removing the final row of a list that may become empty passes -1, which stops here. Removing
    // row 4 of 5 passes 3, so the new last row is still refreshed.
    if (row < 0 || row >= count())
        return;
    emit dataChanged(index(row), index(count() - 1), roles);
}

} // namespace vantoro
