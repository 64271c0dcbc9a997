#pragma once

#include "domain/models/interview/interview_copilot_message.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The live interview's messages as the session screens list them: the question-answer
// pairs, or the transcript, where a message is a row for the interviewer's speech and one
// more for the user's. Rows keep the order in which their messages first arrived, and every
// update inserts or changes exactly the rows it touches.
class InterviewMessageListModel final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The copilot view model makes it")

public:
    enum class Rows {
        // A message with a question or an answer.
        questionAnswerPairs,
        // A message once for `sound` and once more for `microphone`, where not empty.
        speechToText,
    };
    enum Role {
        IdRole = Qt::UserRole + 1,
        QuestionRole,
        QuestionTranslationRole,
        AnswerRole,
        // The transcript row's text and its translation; the user's speech has none.
        TextRole,
        TextTranslationRole,
        // True for the user's own speech.
        FromMicrophoneRole,
    };
    Q_ENUM(Role)

    explicit InterviewMessageListModel(Rows rows, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // `arrival` is the message's place among all messages of the session.
    void apply(quint64 arrival, const InterviewCopilotMessage& message);
    void clear();

    [[nodiscard]] const InterviewCopilotMessage& messageAt(qsizetype row) const { return m_rows.at(row).message; }
    [[nodiscard]] QList<InterviewCopilotMessage> messages() const;
    // The row of the first message with this id; -1 when none.
    [[nodiscard]] qsizetype rowOf(const QString& id) const;

private:
    struct Row {
        // The arrival, doubled, plus one for the user's speech: sorting by it gives the order.
        quint64 key = 0;
        InterviewCopilotMessage message;
    };

    void upsertRow(quint64 key, const InterviewCopilotMessage& message);

    Rows m_kind;
    QList<Row> m_rows;
};

} // namespace vantoro
