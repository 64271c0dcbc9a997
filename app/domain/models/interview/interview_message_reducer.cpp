/*
 * Folds partial interview messages into one stored message per id and derives the question list
 * and the transcript from them. A list holds the messages in order of first arrival, and a hash
 * maps each id to its list index. Entries are not removed singly, so an index stays valid until
 * `reset` empties both containers together.
 */
#include "domain/models/interview/interview_message_reducer.h"

#include <algorithm>

namespace vantoro {

namespace {

void mergeText(QString& stored, const QString& incoming)
{
    if (!incoming.isEmpty())
        stored = incoming;
}

// `id` is not merged: it is the key under which the two messages met.
void merge(InterviewCopilotMessage& stored, const InterviewCopilotMessage& incoming)
{
    mergeText(stored.question, incoming.question);
    mergeText(stored.answer, incoming.answer);
    mergeText(stored.sound, incoming.sound);
    mergeText(stored.microphone, incoming.microphone);
    mergeText(stored.soundTranslation, incoming.soundTranslation);
    mergeText(stored.questionTranslation, incoming.questionTranslation);
}

bool isQuestionAnswerPair(const InterviewCopilotMessage& message)
{
    return !message.question.isEmpty() || !message.answer.isEmpty();
}

} // namespace

InterviewMessageReducerResult InterviewMessageReducer::upsert(const InterviewCopilotMessage& message)
{
    // One look-up that inserts a new id: the size tells whether it was there.
    const qsizetype known = m_positions.size();
    // A new id gets position 0, which is also a real index, so only the grown size shows that it
    // is new. The reference stays valid because nothing else is inserted into the hash during this
    // call.
    qsizetype& position = m_positions[HashedId(message.id)];
    if (m_positions.size() != known) {
        position = m_entries.size();
        m_entries.append({message});
    } else {
        merge(m_entries[position].message, message);
    }

    Entry& entry = m_entries[position];
    // Judged on the merged message, since question and answer can come in separate updates: the
    // question alone gives false, the update that adds the answer gives true, and later ones give
    // false again.
    const bool newlyAnswered = !entry.answered && !entry.message.question.isEmpty() && !entry.message.answer.isEmpty();
    entry.answered = entry.answered || newlyAnswered;
    return {entry.message, newlyAnswered, position};
}

QList<InterviewCopilotMessage> InterviewMessageReducer::questionAnswerPairs() const
{
    QList<InterviewCopilotMessage> pairs;
    for (const Entry& entry : m_entries) {
        if (isQuestionAnswerPair(entry.message))
            pairs.append(entry.message);
    }
    return pairs;
}

QList<InterviewCopilotMessage> InterviewMessageReducer::speechToTextMessages() const
{
    QList<InterviewCopilotMessage> transcript;
    for (const Entry& entry : m_entries) {
        if (!entry.message.sound.isEmpty())
            transcript.append(entry.message);
        if (!entry.message.microphone.isEmpty())
            transcript.append(entry.message);
    }
    return transcript;
}

qsizetype InterviewMessageReducer::clampQuestionIndex(qsizetype index) const
{
    const auto count = std::count_if(m_entries.cbegin(), m_entries.cend(),
                                     [](const Entry& entry) { return isQuestionAnswerPair(entry.message); });
    if (count == 0)
        return -1;
    // With three pairs, 0 to 2 pass through, while −1 and 3 both give 0: an index past the end
    // goes to the first pair, not the last.
    if (index < 0 || index >= count)
        return 0;
    return index;
}

void InterviewMessageReducer::reset()
{
    m_entries.clear();
    m_positions.clear();
}

} // namespace vantoro
