/*
 * Keeps an ordered list of interview messages for the views, either as question-answer pairs or as
 * transcript rows. apply() turns a message into one or two sort keys, and upsertRow() finds each
 * key's place and inserts or updates there. The rows stay sorted by key without repeats, which the
 * binary search relies on. Only clear() takes rows out.
 */
#include "ui/interview/interview_message_list_model.h"

#include <algorithm>

namespace vantoro {

namespace {

bool showsAsPair(const InterviewCopilotMessage& message)
{
    return !message.question.isEmpty() || !message.answer.isEmpty();
}

bool fromMicrophone(quint64 key)
{
    // apply() gives even keys to the interviewer's sound and odd ones to the microphone.
    return (key & 1U) != 0;
}

// Whether a row shows the same whatever else of its message changed.
bool sameRow(InterviewMessageListModel::Rows rows, quint64 key, const InterviewCopilotMessage& a,
             const InterviewCopilotMessage& b)
{
    // Only the fields this kind of row presents count, so a growing answer does not repaint
    // transcript rows.
    if (rows == InterviewMessageListModel::Rows::questionAnswerPairs)
        return a.question == b.question && a.answer == b.answer && a.questionTranslation == b.questionTranslation;
    if (fromMicrophone(key))
        return a.microphone == b.microphone;
    return a.sound == b.sound && a.soundTranslation == b.soundTranslation;
}

} // namespace

InterviewMessageListModel::InterviewMessageListModel(Rows rows, QObject* parent)
    : QAbstractListModel(parent)
    , m_kind(rows)
{
}

int InterviewMessageListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant InterviewMessageListModel::data(const QModelIndex& index, int role) const
{
    // Turns away invalid, nested and out-of-range indexes, which at() below must not be given.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    const bool microphone = fromMicrophone(row.key);
    switch (role) {
    case IdRole:
        return row.message.id;
    case QuestionRole:
        return row.message.question;
    case QuestionTranslationRole:
        return row.message.questionTranslation;
    case AnswerRole:
        return row.message.answer;
    case TextRole:
        return microphone ? row.message.microphone : row.message.sound;
    case TextTranslationRole:
        return microphone ? QString() : row.message.soundTranslation;
    case FromMicrophoneRole:
        return microphone;
    default:
        return {};
    }
}

QHash<int, QByteArray> InterviewMessageListModel::roleNames() const
{
    return {
        {IdRole, "messageId"},
        {QuestionRole, "question"},
        {QuestionTranslationRole, "questionTranslation"},
        {AnswerRole, "answer"},
        {TextRole, "text"},
        {TextTranslationRole, "textTranslation"},
        {FromMicrophoneRole, "fromMicrophone"},
    };
}

void InterviewMessageListModel::apply(quint64 arrival, const InterviewCopilotMessage& message)
{
    // Arrival 3 takes keys 6 and 7, and arrival 4 starts at 8. A message's sound therefore stands
    // before its microphone row, even when the sound comes later.
    const quint64 key = arrival * 2;
    if (m_kind == Rows::questionAnswerPairs) {
        if (showsAsPair(message))
            upsertRow(key, message);
        return;
    }
    if (!message.sound.isEmpty())
        upsertRow(key, message);
    if (!message.microphone.isEmpty())
        upsertRow(key + 1, message);
}

void InterviewMessageListModel::upsertRow(quint64 key, const InterviewCopilotMessage& message)
{
    // Messages nearly always grow at the end: a new last row is placed without a search, whose
    // steps land far apart in a long session.
    const bool last = m_rows.isEmpty() || m_rows.constLast().key < key;
    // The search finds the first key not below the wanted one: among keys 2 and 6, key 4 lands on
    // row 1, in front of 6.
    const auto place = last ? m_rows.end()
                            : std::lower_bound(m_rows.begin(), m_rows.end(), key,
                                               [](const Row& row, quint64 wanted) { return row.key < wanted; });
    const auto row = static_cast<int>(place - m_rows.begin());
    if (place != m_rows.end() && place->key == key) {
        // Compared before the next line overwrites the old message.
        const bool same = sameRow(m_kind, key, place->message, message);
        // Stored even when the row looks the same, because messageAt() and messages() hand out the
        // whole message.
        place->message = message;
        if (same)
            return;
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed);
        return;
    }
    // Views must hear of the insertion before and after it happens. The row number was worked out
    // first, since inserting can invalidate the iterator.
    beginInsertRows({}, row, row);
    m_rows.insert(row, Row{.key = key, .message = message});
    endInsertRows();
}

void InterviewMessageListModel::clear()
{
    // An empty list would announce the removal of rows 0 to -1, which is no valid range.
    if (m_rows.isEmpty())
        return;
    beginRemoveRows({}, 0, static_cast<int>(m_rows.size()) - 1);
    m_rows.clear();
    endRemoveRows();
}

QList<InterviewCopilotMessage> InterviewMessageListModel::messages() const
{
    // One entry per row, so in the transcript a message with both sound and microphone text
    // appears twice.
    QList<InterviewCopilotMessage> messages;
    messages.reserve(m_rows.size());
    for (const Row& row : m_rows)
        messages.append(row.message);
    return messages;
}

qsizetype InterviewMessageListModel::rowOf(const QString& id) const
{
    const auto found
        = std::find_if(m_rows.cbegin(), m_rows.cend(), [&](const Row& row) { return row.message.id == id; });
    return found == m_rows.cend() ? -1 : found - m_rows.cbegin();
}

} // namespace vantoro
