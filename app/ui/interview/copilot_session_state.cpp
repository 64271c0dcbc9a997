/*
 * Turns server messages into the state the session screens show, and sends typed questions and
 * cut-offs over the session link. An incoming message is merged by the reducer, the merged form
 * goes to both list models, and then the current index is brought into range and the signals
 * follow. Question and answer texts are not stored but read from the pairs model at the current
 * index. Setters signal only on a real change, and `reset` clears the message state between
 * sessions.
 */
#include "ui/interview/copilot_session_state.h"

#include "ui/interview/cooldown_active_exception.h"
#include "utils/clock.h"

namespace vantoro {

// Both models have this object as parent, so Qt deletes them with it and the plain pointers need
// no cleanup.
CopilotSessionState::CopilotSessionState(CopilotSessionLink link, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_link(std::move(link))
    , m_clock(clock)
    , m_pairs(new InterviewMessageListModel(InterviewMessageListModel::Rows::questionAnswerPairs, this))
    , m_transcript(new InterviewMessageListModel(InterviewMessageListModel::Rows::speechToText, this))
{
}

void CopilotSessionState::setCurrentQuestionIndex(int index)
{
    setCurrentQuestionIndexUnchecked(index);
}

// Question and answer depend on the index, so both signals go out. The index is not checked here:
// one out of range yields empty texts until the next message puts it right.
void CopilotSessionState::setCurrentQuestionIndexUnchecked(int index)
{
    if (index == m_currentQuestionIndex)
        return;
    m_currentQuestionIndex = index;
    emit currentQuestionIndexChanged();
    emit currentQuestionChanged();
}

QString CopilotSessionState::latestAnsweredMessageId() const
{
    return m_latestAnsweredMessage ? m_latestAnsweredMessage->id : QString();
}

void CopilotSessionState::clearLatestAnsweredMessage()
{
    if (!m_latestAnsweredMessage)
        return;
    m_latestAnsweredMessage.reset();
    emit latestAnsweredMessageChanged();
}

void CopilotSessionState::setRecording(bool recording)
{
    if (recording == m_isRecording)
        return;
    m_isRecording = recording;
    emit isRecordingChanged();
}

void CopilotSessionState::setSessionErrorMessage(const QString& message)
{
    // The same text is still a change when the kind differs: a network error replacing an audio
    // error with equal words must signal, as `sessionErrorIsAudio` now answers differently.
    // Clearing comes through here too and so drops the audio mark.
    if (message == m_sessionErrorMessage && !m_sessionErrorIsAudio)
        return;
    m_sessionErrorMessage = message;
    m_sessionErrorIsAudio = false;
    emit sessionErrorMessageChanged();
}

void CopilotSessionState::setSessionAudioErrorMessage(const QString& message)
{
    if (message == m_sessionErrorMessage && m_sessionErrorIsAudio)
        return;
    m_sessionErrorMessage = message;
    m_sessionErrorIsAudio = true;
    emit sessionErrorMessageChanged();
}

void CopilotSessionState::setSessionNoticeMessage(const QString& message)
{
    if (message == m_sessionNoticeMessage)
        return;
    m_sessionNoticeMessage = message;
    emit sessionNoticeMessageChanged();
}

void CopilotSessionState::setTranscriptExpanded(bool expanded)
{
    if (expanded == m_isTranscriptExpanded)
        return;
    m_isTranscriptExpanded = expanded;
    emit isTranscriptExpandedChanged();
}

std::optional<InterviewCopilotMessage> CopilotSessionState::currentQuestionMessage() const
{
    if (m_currentQuestionIndex < 0 || m_currentQuestionIndex >= m_pairs->rowCount())
        return std::nullopt;
    return m_pairs->messageAt(m_currentQuestionIndex);
}

QString CopilotSessionState::currentQuestion() const
{
    const auto message = currentQuestionMessage();
    return message ? message->question : QString();
}

QString CopilotSessionState::currentAnswer() const
{
    const auto message = currentQuestionMessage();
    return message ? message->answer : QString();
}

// Works on the merged message, not the raw one, because an update may extend a message that
// arrived earlier. The arrival number gives both models the same ordering key.
void CopilotSessionState::handleIncomingServerMessage(const InterviewCopilotMessage& message)
{
    const InterviewMessageReducerResult merged = m_reducer.upsert(message);
    const auto order = static_cast<quint64>(merged.arrival);
    // Read before the models change, to tell below whether this message updates the question
    // already on screen.
    const auto current = currentQuestionMessage();
    m_pairs->apply(order, merged.message);
    m_transcript->apply(order, merged.message);

    ++m_messageRevision;
    emit messageRevisionChanged();

    // The pairs' count decides, as the reducer's clamp does, without a pass over the messages.
    const int pairs = m_pairs->rowCount();
    // No pairs give -1. With 3 pairs, an index of -1 or 5 becomes 0, while 2 stays, so a new pair
    // does not pull the user away from the question being read.
    const int clamped = pairs == 0
        ? -1
        : (m_currentQuestionIndex < 0 || m_currentQuestionIndex >= pairs ? 0 : m_currentQuestionIndex);
    // A moved index signals the question by itself. With the index unchanged, the texts are
    // signalled just when the update hit the current pair.
    if (clamped != m_currentQuestionIndex)
        setCurrentQuestionIndexUnchecked(clamped);
    else if (current && current->id == merged.message.id)
        emit currentQuestionChanged();

    // Comes last, so a listener finds models and index up to date.
    if (merged.newlyAnswered) {
        m_latestAnsweredMessage = merged.message;
        emit latestAnsweredMessageChanged();
    }
}

bool CopilotSessionState::selectQuestionById(const QString& id)
{
    const qsizetype row = m_pairs->rowOf(id);
    if (row < 0)
        return false;
    setCurrentQuestionIndexUnchecked(static_cast<int>(row));
    // Also true when the pair was current already; no signal is sent then.
    return true;
}

// Checks run in order: connection, wait, sending. Without a connection the answer is `Ok(false)`
// even during the wait.
Result<bool> CopilotSessionState::sendUserInputQuestion(const QString& text)
{
    if (!m_link.isConnected())
        return Ok{false};
    const qint64 now = m_clock.elapsedMs();
    if (m_lastUserQuestionSentAtMs) {
        const qint64 elapsedMs = now - *m_lastUserQuestionSentAtMs;
        const qint64 cooldownMs = std::chrono::milliseconds(kTypedQuestionCooldown).count();
        if (elapsedMs < cooldownMs) {
            // Whole elapsed seconds are subtracted, which rounds the rest up: after 1500 ms it is
            // 5 - 1 = 4, after 4999 ms it is 5 - 4 = 1, so a refusal never reports 0 seconds.
            const auto secondsLeft = static_cast<int>(kTypedQuestionCooldown.count() - elapsedMs / 1000);
            return Error{makeFailure<CooldownActiveException>(secondsLeft)};
        }
    }
    if (!m_link.send(InterviewCopilotInSessionSettings{.question = text}))
        return Ok{false};
    // Set after a successful send, so a failed one starts no wait and can be repeated at once.
    m_lastUserQuestionSentAtMs = now;
    return Ok{true};
}

// Names the question to cut by its message id; false without a connection, without a current pair,
// or when sending fails.
bool CopilotSessionState::cutOffCurrentQuestion()
{
    const auto current = currentQuestionMessage();
    if (!m_link.isConnected() || !current)
        return false;
    return m_link.send(InterviewCopilotInSessionSettings{.cut = current->id});
}

std::optional<qint64> CopilotSessionState::takeInterviewMinutes()
{
    if (!m_interviewStartedAt)
        return std::nullopt;
    // Integer division drops the started minute: 59 seconds count as 0, 150 seconds as 2.
    const qint64 minutes = m_interviewStartedAt->secsTo(m_clock.now()) / 60;
    // Forgetting the start makes a second call return none, so one interview is not counted twice.
    m_interviewStartedAt.reset();
    return minutes;
}

// Leaves recording, error and notice texts, the revision and the interview's start as they are, so
// the minutes can still be taken afterwards.
void CopilotSessionState::reset()
{
    m_reducer.reset();
    m_pairs->clear();
    m_transcript->clear();
    clearLatestAnsweredMessage();
    // After the models are cleared, so listeners told of the change read an empty question.
    setCurrentQuestionIndexUnchecked(-1);
    m_lastUserQuestionSentAtMs.reset();
}

} // namespace vantoro
