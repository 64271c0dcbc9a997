#pragma once

#include "domain/models/interview/interview_copilot_message.h"

#include <QHash>
#include <QList>
#include <QString>

namespace vantoro {

struct InterviewMessageReducerResult {
    // The stored message after the merge.
    InterviewCopilotMessage message;
    // True the first time the message holds both a question and an answer.
    bool newlyAnswered = false;
    // The message's place among the ids in the order they first arrived.
    qsizetype arrival = 0;
};

// The messages of one live interview. The server sends only the fields that changed; the
// reducer folds each update into the message stored under its id and derives the screens'
// question list and transcript from what it holds.
class InterviewMessageReducer {
public:
    // A non-empty field replaces the stored one; an empty field keeps it.
    InterviewMessageReducerResult upsert(const InterviewCopilotMessage& message);

    // Messages with a question or an answer, in the order their ids first arrived.
    [[nodiscard]] QList<InterviewCopilotMessage> questionAnswerPairs() const;
    // Each message once for its `sound` and once more for its `microphone`, where not empty.
    [[nodiscard]] QList<InterviewCopilotMessage> speechToTextMessages() const;
    // −1 when there are no pairs; 0 for an index outside them; otherwise the index.
    [[nodiscard]] qsizetype clampQuestionIndex(qsizetype index) const;

    void reset();

private:
    struct Entry {
        InterviewCopilotMessage message;
        // Reported once as newly answered; kept here rather than in a set of ids so that an
        // upsert hashes its id only once.
        bool answered = false;
    };

    // An id with its hash kept beside it: growing the table then reads no id again, which in a
    // long session lie far apart in memory, and a probe reads another id only on a hash match.
    struct HashedId {
        explicit HashedId(const QString& text)
            : id(text)
            , hash(qHash(text, QHashSeed::globalSeed()))
        {
        }

        QString id;
        size_t hash;

        friend bool operator==(const HashedId& a, const HashedId& b) { return a.hash == b.hash && a.id == b.id; }
        friend size_t qHash(const HashedId& key, size_t) noexcept { return key.hash; }
    };

    // In first-arrival order; an id keeps its place when its message grows.
    QList<Entry> m_entries;
    QHash<HashedId, qsizetype> m_positions;
};

} // namespace vantoro
