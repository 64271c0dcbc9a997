#pragma once

#include "domain/models/interview/interview_message_reducer.h"
#include "ui/interview/copilot_session_link.h"
#include "ui/interview/interview_message_list_model.h"
#include "utils/result.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace vantoro {

class Clock;

// What the session screens show of a running interview: its messages as two list models,
// the current question, the answered-question signal, recording, error and notice texts;
// and the typed questions with the wait between two of them, the cut-off, and the
// interview's length.
class CopilotSessionState final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The copilot view model makes it")
    Q_PROPERTY(vantoro::InterviewMessageListModel* questionAnswerPairs READ questionAnswerPairs CONSTANT)
    Q_PROPERTY(vantoro::InterviewMessageListModel* speechToTextMessages READ speechToTextMessages CONSTANT)
    Q_PROPERTY(int currentQuestionIndex READ currentQuestionIndex WRITE setCurrentQuestionIndex NOTIFY
                   currentQuestionIndexChanged)
    Q_PROPERTY(int messageRevision READ messageRevision NOTIFY messageRevisionChanged)
    Q_PROPERTY(QString latestAnsweredMessageId READ latestAnsweredMessageId NOTIFY latestAnsweredMessageChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(QString sessionErrorMessage READ sessionErrorMessage NOTIFY sessionErrorMessageChanged)
    Q_PROPERTY(QString sessionNoticeMessage READ sessionNoticeMessage NOTIFY sessionNoticeMessageChanged)
    Q_PROPERTY(bool isTranscriptExpanded READ isTranscriptExpanded WRITE setTranscriptExpanded NOTIFY
                   isTranscriptExpandedChanged)
    Q_PROPERTY(QString currentQuestion READ currentQuestion NOTIFY currentQuestionChanged)
    Q_PROPERTY(QString currentAnswer READ currentAnswer NOTIFY currentQuestionChanged)

public:
    static constexpr std::chrono::seconds kTypedQuestionCooldown{5};

    // `clock` must outlive the state.
    CopilotSessionState(CopilotSessionLink link, Clock& clock, QObject* parent = nullptr);

    [[nodiscard]] InterviewMessageListModel* questionAnswerPairs() const { return m_pairs; }
    [[nodiscard]] InterviewMessageListModel* speechToTextMessages() const { return m_transcript; }

    [[nodiscard]] int currentQuestionIndex() const { return m_currentQuestionIndex; }
    void setCurrentQuestionIndex(int index);
    [[nodiscard]] int messageRevision() const { return m_messageRevision; }
    [[nodiscard]] const std::optional<InterviewCopilotMessage>& latestAnsweredMessage() const
    {
        return m_latestAnsweredMessage;
    }
    [[nodiscard]] QString latestAnsweredMessageId() const;
    Q_INVOKABLE void clearLatestAnsweredMessage();
    [[nodiscard]] bool isRecording() const { return m_isRecording; }
    void setRecording(bool recording);
    [[nodiscard]] const QString& sessionErrorMessage() const { return m_sessionErrorMessage; }
    void setSessionErrorMessage(const QString& message);
    // A capture failure: the microphone or the computer's sound is gone, not the network.
    void setSessionAudioErrorMessage(const QString& message);
    [[nodiscard]] bool sessionErrorIsAudio() const { return m_sessionErrorIsAudio; }
    Q_INVOKABLE void clearSessionErrorMessage() { setSessionErrorMessage({}); }
    [[nodiscard]] const QString& sessionNoticeMessage() const { return m_sessionNoticeMessage; }
    void setSessionNoticeMessage(const QString& message);
    Q_INVOKABLE void clearSessionNoticeMessage() { setSessionNoticeMessage({}); }
    [[nodiscard]] bool isTranscriptExpanded() const { return m_isTranscriptExpanded; }
    void setTranscriptExpanded(bool expanded);

    // The pair at the current index; none without one.
    [[nodiscard]] std::optional<InterviewCopilotMessage> currentQuestionMessage() const;
    [[nodiscard]] QString currentQuestion() const;
    [[nodiscard]] QString currentAnswer() const;

    void handleIncomingServerMessage(const InterviewCopilotMessage& message);
    // True when a pair has this id; it is then the current one.
    Q_INVOKABLE bool selectQuestionById(const QString& id);

    // `Ok(false)` when not sent; an `Error` holding a `CooldownActiveException` within the
    // wait after the last question sent.
    [[nodiscard]] Result<bool> sendUserInputQuestion(const QString& text);
    Q_INVOKABLE bool cutOffCurrentQuestion();

    void markSessionStarted(const QDateTime& at) { m_interviewStartedAt = at; }
    // Whole minutes since the session started, counted once; none when nothing started.
    [[nodiscard]] std::optional<qint64> takeInterviewMinutes();

    // Forgets the messages, the answered question and the last typed question.
    void reset();

signals:
    void currentQuestionIndexChanged();
    void currentQuestionChanged();
    void messageRevisionChanged();
    void latestAnsweredMessageChanged();
    void isRecordingChanged();
    void sessionErrorMessageChanged();
    void sessionNoticeMessageChanged();
    void isTranscriptExpandedChanged();

private:
    void setCurrentQuestionIndexUnchecked(int index);

    CopilotSessionLink m_link;
    Clock& m_clock;
    InterviewMessageReducer m_reducer;
    InterviewMessageListModel* m_pairs;
    InterviewMessageListModel* m_transcript;

    int m_currentQuestionIndex = -1;
    int m_messageRevision = 0;
    std::optional<InterviewCopilotMessage> m_latestAnsweredMessage;
    bool m_isRecording = false;
    QString m_sessionErrorMessage;
    bool m_sessionErrorIsAudio = false;
    QString m_sessionNoticeMessage;
    bool m_isTranscriptExpanded = false;
    // On the clock's monotonic scale.
    std::optional<qint64> m_lastUserQuestionSentAtMs;
    std::optional<QDateTime> m_interviewStartedAt;
};

} // namespace vantoro
