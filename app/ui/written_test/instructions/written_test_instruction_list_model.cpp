/*
 * Holds the instruction rows for the view and passes taps on to a handler without changing the
 * rows itself. New rows arrive through setInstructions(), which compares them with the old ones
 * and signals only what is needed.
 */
#include "ui/written_test/instructions/written_test_instruction_list_model.h"

namespace vantoro {

WrittenTestInstructionListModel::WrittenTestInstructionListModel(CurrentMatch match, RequestHandler onRequest,
                                                                 QObject* parent)
    : QAbstractListModel(parent)
    , m_match(match)
    , m_onRequest(std::move(onRequest))
{
}

void WrittenTestInstructionListModel::setInstructions(
    const QList<SimpleWrittenTestQuestionInstruction>& instructions,
    const std::optional<SimpleWrittenTestQuestionInstruction>& current)
{
    QList<Row> rows;
    rows.reserve(instructions.size());
    for (const SimpleWrittenTestQuestionInstruction& instruction : instructions) {
        // Matching by name alone marks every row that shares the current name; with no current
        // instruction, no row is marked.
        const bool isCurrent
            = current && (m_match == CurrentMatch::name ? instruction.name == current->name : instruction == *current);
        rows.append({instruction, isCurrent});
    }
    if (rows == m_rows)
        return;
    const bool wasEmpty = m_rows.isEmpty();
    // With an equal count the rows are updated in place, which spares the view a reset: moving the
    // mark from row 0 to row 2 of three signals rows 0 to 2. Two empty lists have already returned
    // above, so the last index is valid here.
    if (rows.size() == m_rows.size()) {
        m_rows = std::move(rows);
        emit dataChanged(index(0), index(static_cast<int>(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    // Going from 0 to 2 rows signals this, going from 3 to 4 does not. The old emptiness must be
    // read before the rows are replaced.
    if (wasEmpty != m_rows.isEmpty())
        emit emptyChanged();
}

int WrittenTestInstructionListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant WrittenTestInstructionListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return row.instruction.name;
    case DescriptionRole:
        return row.instruction.description;
    case CurrentRole:
        return row.current;
    default:
        return {};
    }
}

QHash<int, QByteArray> WrittenTestInstructionListModel::roleNames() const
{
    return {{NameRole, "name"}, {DescriptionRole, "description"}, {CurrentRole, "current"}};
}

void WrittenTestInstructionListModel::requestFor(Action action, int row)
{
    // A row outside the current list, for example from a tap that raced an update, is ignored.
    if (row < 0 || row >= m_rows.size())
        return;
    m_onRequest({action, m_rows.at(row).instruction});
}

} // namespace vantoro
