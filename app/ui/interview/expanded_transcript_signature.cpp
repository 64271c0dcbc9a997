/*
 * Keeps an id and a shown length for each row of the list model and counts up a revision whenever
 * those entries change. The model's signals reach insertRows, removeRows and updateRows, which
 * patch the entries at the same row numbers, while the remaining signals and new translation
 * settings lead to a full rebuild. Entry n must stand for row n, so the signals have to be handled
 * one by one, in the order they are sent.
 */
#include "ui/interview/expanded_transcript_signature.h"

#include "ui/interview/follow_bottom/transcript_signature.h"
#include "ui/interview/interview_message_list_model.h"
#include "ui/interview/interview_session_texts.h"

namespace vantoro {

QString expandedTranscriptBody(const QString& text, const QString& translation, bool fromMicrophone, bool translating,
                               ShowTranslation show)
{
    const QString body = expandedSpeechText(text, translation, fromMicrophone, translating, show);
    return body.isEmpty() ? u"..."_qs : body;
}

ExpandedTranscriptSignature::ExpandedTranscriptSignature(const InterviewMessageListModel& rows, bool translating,
                                                         ShowTranslation show, QObject* parent)
    : QObject(parent)
    , m_rows(&rows)
    , m_translating(translating)
    , m_show(show)
{
    using Model = InterviewMessageListModel;
    connect(&rows, &Model::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { insertRows(first, last); });
    connect(&rows, &Model::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { removeRows(first, last); });
    connect(&rows, &Model::dataChanged, this, [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
        updateRows(topLeft.row(), bottomRight.row());
    });
    // The list model never sends these; were it to, every row is read again.
    connect(&rows, &Model::modelReset, this, &ExpandedTranscriptSignature::rebuild);
    connect(&rows, &Model::layoutChanged, this, &ExpandedTranscriptSignature::rebuild);
    connect(&rows, &Model::rowsMoved, this, &ExpandedTranscriptSignature::rebuild);
    rebuild();
}

void ExpandedTranscriptSignature::setShown(bool translating, ShowTranslation show)
{
    if (translating == m_translating && show == m_show)
        return;
    m_translating = translating;
    m_show = show;
    // A switch can alter the length of any row, yet the revision moves only if some length really
    // differs.
    rebuild();
}

QString ExpandedTranscriptSignature::text() const
{
    return transcriptSignatureOfLengths(m_entries, [](const Entry& entry) { return entry.length; });
}

ExpandedTranscriptSignature::Entry ExpandedTranscriptSignature::entryAt(int row) const
{
    using Model = InterviewMessageListModel;
    const QModelIndex index = m_rows->index(row);
    const QString body = expandedTranscriptBody(
        m_rows->data(index, Model::TextRole).toString(), m_rows->data(index, Model::TextTranslationRole).toString(),
        m_rows->data(index, Model::FromMicrophoneRole).toBool(), m_translating, m_show);
    // A row with nothing to show counts as 3, the length of its dots. An edit that keeps both the
    // id and the length gives an equal entry.
    return {.id = m_rows->data(index, Model::IdRole).toString(), .length = body.size()};
}

void ExpandedTranscriptSignature::insertRows(int first, int last)
{
    // Ascending order puts each new entry at its final place: with first 3 and last 4, the old
    // entry 3 ends up at 5.
    for (int row = first; row <= last; ++row)
        m_entries.insert(row, entryAt(row));
    bump();
}

void ExpandedTranscriptSignature::removeRows(int first, int last)
{
    // Both ends are included, so 2 to 4 removes 3 entries.
    m_entries.remove(first, last - first + 1);
    bump();
}

void ExpandedTranscriptSignature::updateRows(int first, int last)
{
    bool changed = false;
    for (int row = first; row <= last; ++row) {
        Entry entry = entryAt(row);
        // A signal about something the body does not show stops here and causes no bump.
        if (entry == m_entries.at(row))
            continue;
        m_entries[row] = std::move(entry);
        changed = true;
    }
    if (changed)
        bump();
}

void ExpandedTranscriptSignature::rebuild()
{
    // Grown as appends grow it, not to the exact count: the next new row would copy them all.
    QList<Entry> entries;
    // The pointer is null once the model is destroyed, which counts as no rows.
    const int rows = m_rows ? m_rows->rowCount() : 0;
    for (int row = 0; row < rows; ++row)
        entries.append(entryAt(row));
    if (entries == m_entries)
        return;
    m_entries = std::move(entries);
    bump();
}

} // namespace vantoro
