/*
 * Keeps the screenshot chips in step with the draft while disturbing as few rows as it can.
 * `apply` turns the images into rows and stops if nothing differs; otherwise `applyInPlace` tries
 * to reach the new list by removals, updates and one insertion at the end. Only when the kept rows
 * changed their order does `apply` fall back to a model reset.
 */
#include "jd_analysis_image_list_model.h"

#include <algorithm>

namespace vantoro {

int JdAnalysisImageListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant JdAnalysisImageListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_images.at(index.row());
    switch (role) {
    case LocalIdRole:
        return row.localId;
    case Qt::DisplayRole:
    case NameRole:
        return row.name;
    case LabelRole:
        return row.uploading ? row.name + u"..."_qs : row.name;
    case UploadingRole:
        return row.uploading;
    case FailedRole:
        return row.failed;
    default:
        return {};
    }
}

QHash<int, QByteArray> JdAnalysisImageListModel::roleNames() const
{
    return {
        {LocalIdRole, "localId"},     {NameRole, "name"},     {LabelRole, "label"},
        {UploadingRole, "uploading"}, {FailedRole, "failed"},
    };
}

JdAnalysisImageListModel::Row JdAnalysisImageListModel::rowOf(const JdAnalysisAttachedImage& image)
{
    // The presence of an error message marks the failure; its text is not carried into the row.
    return Row{.localId = image.localId,
               .name = image.name,
               .uploading = image.uploading,
               .failed = image.errorMessage.has_value()};
}

void JdAnalysisImageListModel::apply(const QList<JdAnalysisAttachedImage>& images)
{
    QList<Row> rows;
    rows.reserve(images.size());
    std::ranges::transform(images, std::back_inserter(rows), &JdAnalysisImageListModel::rowOf);
    if (rows == m_images)
        return;
    // Taken before either path changes `m_images`. Replacing one screenshot by another leaves the
    // count as it was, so `countChanged` stays silent.
    const int before = count();
    if (!applyInPlace(rows)) {
        beginResetModel();
        m_images = std::move(rows);
        endResetModel();
    }
    if (count() != before)
        emit countChanged();
}

bool JdAnalysisImageListModel::applyInPlace(const QList<Row>& rows)
{
    // A row is the same screenshot when its local id matches; name and state may differ and are
    // brought up to date further down.
    const auto isKept
        = [&rows](const Row& row) { return std::ranges::find(rows, row.localId, &Row::localId) != rows.end(); };
    QList<QString> survivors;
    for (const Row& row : std::as_const(m_images)) {
        if (isKept(row))
            survivors.append(row.localId);
    }
    // The survivors must lead the new list in the same order; what follows them is new.
    if (survivors.size() > rows.size())
        return false;
    // All checks that can fail come before the first change, so a false answer leaves the model
    // untouched for the reset. Going from a, b to b, a fails here at the first id.
    for (qsizetype i = 0; i < survivors.size(); ++i) {
        if (rows.at(i).localId != survivors.at(i))
            return false;
    }
    // Backwards, so that a removal does not shift the rows still to be visited.
    for (qsizetype i = m_images.size() - 1; i >= 0; --i) {
        if (isKept(m_images.at(i)))
            continue;
        beginRemoveRows({}, static_cast<int>(i), static_cast<int>(i));
        m_images.removeAt(i);
        endRemoveRows();
    }
    // What remains are the survivors, already at their final positions, so comparing by index
    // pairs the right rows.
    for (qsizetype i = 0; i < m_images.size(); ++i) {
        if (m_images.at(i) == rows.at(i))
            continue;
        m_images[i] = rows.at(i);
        emit dataChanged(index(static_cast<int>(i)), index(static_cast<int>(i)));
    }
    // From a, b, c to a, c, d: b was removed from row 1, a and c now fill rows 0 and 1, and d is
    // inserted as row 2.
    if (rows.size() > m_images.size()) {
        beginInsertRows({}, static_cast<int>(m_images.size()), static_cast<int>(rows.size() - 1));
        m_images.append(rows.mid(m_images.size()));
        endInsertRows();
    }
    return true;
}

} // namespace vantoro
