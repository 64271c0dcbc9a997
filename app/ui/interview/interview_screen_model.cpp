/*
 * Drives the interview screen: it presents the view model's session and settings as display texts,
 * and passes the user's actions back to them. Session signals lead to handlers that show a banner,
 * move the selection or update the overlay, and then clear the message they handled. The wake
 * lock, overlay and dialogs are optional services; the navigator and notifications are required.
 * The view model may be destroyed before the screen, so the destructor checks for it, while the
 * getters and most actions need it alive.
 */
#include "ui/interview/interview_screen_model.h"

#include "ui/interview/cooldown_active_exception.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/expanded_transcript_signature.h"
#include "ui/interview/interview_message_list_model.h"
#include "ui/interview/interview_session_texts.h"
#include "ui/interview/interview_settings_menu_model.h"
#include "ui/interview/session_error_text.h"
#include "utils/detached.h"
#include "utils/logging.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"

#include <QGuiApplication>

#include <algorithm>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcInterviewScreenModel, "InterviewScreenModel")

constexpr std::chrono::seconds kNewQuestionBannerTime{3};
constexpr std::chrono::seconds kSessionBannerTime{5};

// Compared with the session's raw error, letter for letter, to choose the banner's title.
const QString kNetworkError = u"network error"_qs;

} // namespace

// The signature's arguments call session(), translating() and showTranslation(), which read
// m_viewModel. That member must therefore be declared, and so initialised, before
// m_transcriptSignature.
InterviewScreenModel::InterviewScreenModel(CopilotViewModel& viewModel, InterviewScreenServices services,
                                           QObject* parent)
    : QObject(parent)
    , m_viewModel(&viewModel)
    , m_services(std::move(services))
    , m_transcriptSignature(
          new ExpandedTranscriptSignature(*session()->speechToTextMessages(), translating(), showTranslation(), this))
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &InterviewScreenModel::applicationStateChanged);
    connect(m_viewModel.data(), &QObject::destroyed, this, &InterviewScreenModel::viewModelGone);
    // Reports the app as active at the start; later values come from applicationStateChanged().
    m_viewModel->updateMicrophoneEnvironment(true);

    CopilotSessionState* state = session();
    connect(state, &CopilotSessionState::sessionErrorMessageChanged, this, &InterviewScreenModel::handleErrorMessage);
    connect(state, &CopilotSessionState::sessionNoticeMessageChanged, this, &InterviewScreenModel::handleAudioNotice);
    connect(state, &CopilotSessionState::latestAnsweredMessageChanged, this, &InterviewScreenModel::handleNewQuestion);
    connect(m_viewModel.data(), &CopilotViewModel::changed, this, &InterviewScreenModel::changed);
    // Shown texts depend on the translation settings as well as on the messages, so they are
    // announced again for changes of the view model and of the session.
    connect(m_viewModel.data(), &CopilotViewModel::changed, this, &InterviewScreenModel::textsChanged);
    connect(state, &CopilotSessionState::messageRevisionChanged, this, &InterviewScreenModel::textsChanged);
    connect(state, &CopilotSessionState::currentQuestionIndexChanged, this, &InterviewScreenModel::textsChanged);
    // busy() is computed from these two commands, so their changes must be passed on. The cast
    // gives the differently typed commands one common base for the loop.
    for (CommandBase* start : {static_cast<CommandBase*>(m_viewModel->startInterviewCopilotSession()),
                               static_cast<CommandBase*>(m_viewModel->startSingleStreamInterviewWithRecording())})
        connect(start, &CommandBase::changed, this, &InterviewScreenModel::changed);

    if (m_services.wakeLock)
        m_services.wakeLock->setEnabled(true);

    if (m_services.overlay) {
        connect(m_viewModel.data(), &CopilotViewModel::changed, this, &InterviewScreenModel::syncOverlayHotkey);
        connect(state, &CopilotSessionState::messageRevisionChanged, this, &InterviewScreenModel::pushContentToOverlay);
        connect(state, &CopilotSessionState::currentQuestionIndexChanged, this,
                &InterviewScreenModel::pushContentToOverlay);
        // The handler holds a bare pointer to this screen; the destructor replaces it with an
        // empty one.
        m_services.overlay->setCommandHandler([this](const QString& action) { handleOverlayCommand(action); });
        // A session that is already connected gets its hotkey and content now, without waiting for
        // the next change.
        syncOverlayHotkey();
    }
}

InterviewScreenModel::~InterviewScreenModel()
{
    // QObject would cut this connection only in its own destructor, after the members the slot
    // uses are gone.
    disconnect(qGuiApp, nullptr, this, nullptr);
    if (m_services.wakeLock)
        m_services.wakeLock->setEnabled(false);
    if (m_services.overlay) {
        m_services.overlay->setCommandHandler({});
        // Not awaited: the host answers nothing, and this screen is going.
        std::ignore = m_services.overlay->setHotkeyEnabled(false);
    }
    // A view model that went first (its route and this one closed together) ended its session
    // as it was disposed.
    if (!m_viewModel)
        return;
    // Cut before the session is closed, so that what closing changes does not call handlers of a
    // screen that is being destroyed.
    disconnect(session(), nullptr, this, nullptr);
    disconnect(m_viewModel.data(), nullptr, this, nullptr);
    // The view model outlives the screen, so it carries the close and the reset that waits for it.
    runDetached(m_viewModel.data(), m_viewModel->closeConnection());
    runDetached(m_viewModel.data(), m_viewModel->resetInterview());
}

CopilotSessionState* InterviewScreenModel::session() const
{
    // Null once the view model is gone; callers that use the result directly need the view model
    // alive.
    return m_viewModel ? m_viewModel->session() : nullptr;
}

void InterviewScreenModel::setUsesExpandedContent(bool expanded)
{
    if (m_usesExpandedContent == expanded)
        return;
    m_usesExpandedContent = expanded;
    emit usesExpandedContentChanged();
}

void InterviewScreenModel::setTypedQuestion(const QString& text)
{
    if (m_typedQuestion == text)
        return;
    m_typedQuestion = text;
    emit typedQuestionChanged();
}

bool InterviewScreenModel::busy() const
{
    // Looks at both start commands whatever the current mode is.
    return m_viewModel->startInterviewCopilotSession()->running()
        || m_viewModel->startSingleStreamInterviewWithRecording()->running();
}

bool InterviewScreenModel::translating() const
{
    // Having a target language is what counts as translating; showTranslation() separately decides
    // which texts appear.
    return m_viewModel->settings().record().translateTo.has_value();
}

ShowTranslation InterviewScreenModel::showTranslation() const
{
    return m_viewModel->settings().showTranslation();
}

bool InterviewScreenModel::singleStream() const
{
    return m_viewModel->settings().record().mode == InterviewCopilotSessionMode::singleStream;
}

QString InterviewScreenModel::modelTierLabel() const
{
    const SharedInterviewModelTier& tier = m_viewModel->settings().record().modelTier;
    // Without a tier the label is empty; with one, the full label stands in for a missing short
    // one.
    if (!tier)
        return {};
    return tier->shortLabel.isEmpty() ? tier->label : tier->shortLabel;
}

QString InterviewScreenModel::emptySessionHint() const
{
    // The namespace is needed: inside the class the plain name finds this member, which takes no
    // argument.
    return vantoro::emptySessionHint(m_viewModel->settings().record().mode);
}

QString InterviewScreenModel::emptyAnswerMessage() const
{
    return vantoro::emptyAnswerMessage(m_viewModel->settings().interviewCaptureMode());
}

QString InterviewScreenModel::emptyTranscriptMessage() const
{
    return vantoro::emptyTranscriptMessage(m_viewModel->settings().interviewCaptureMode());
}

const ExpandedTranscriptSignature& InterviewScreenModel::shownTranscript() const
{
    // The settings are handed over at each read, so key() and text() are asked under the
    // translation choice in force now.
    m_transcriptSignature->setShown(translating(), showTranslation());
    return *m_transcriptSignature;
}

qint64 InterviewScreenModel::transcriptKey() const
{
    return shownTranscript().key();
}

QString InterviewScreenModel::transcriptSignature() const
{
    return shownTranscript().text();
}

QString InterviewScreenModel::currentQuestionText() const
{
    // Without a current question the text is empty.
    const std::optional<InterviewCopilotMessage> current = session()->currentQuestionMessage();
    return current ? expandedQuestionText(current->question, current->questionTranslation) : QString();
}

QString InterviewScreenModel::currentQuestionOriginal() const
{
    const std::optional<InterviewCopilotMessage> current = session()->currentQuestionMessage();
    return current
        ? expandedQuestionOriginal(current->question, current->questionTranslation, translating(), showTranslation())
        : QString();
}

QString InterviewScreenModel::compactStatus() const
{
    return compactSessionStatus(isConnected(), session()->currentQuestionIndex(),
                                session()->questionAnswerPairs()->rowCount());
}

QString InterviewScreenModel::questionProgress() const
{
    return expandedQuestionProgress(session()->currentQuestionIndex(), session()->questionAnswerPairs()->rowCount());
}

QString InterviewScreenModel::questionCount() const
{
    return expandedQuestionCount(session()->questionAnswerPairs()->rowCount());
}

QString InterviewScreenModel::missingAnswerText() const
{
    // The same gap reads as work in progress while connected and as a final state afterwards.
    return isConnected() ? qtTrId("interview_session_generating") : qtTrId("interview_session_no_answer");
}

void InterviewScreenModel::goBack()
{
    // While connected, nothing is closed here: the signal asks for a confirmation, and
    // endInterview() does the closing and leaving.
    if (isConnected())
        emit endDialogRequested(true);
    else
        m_services.navigator.pop();
}

void InterviewScreenModel::endInterview(bool leaveAfterEnd)
{
    // Tied to the view model rather than the screen, so that closing can finish after the screen
    // has been left.
    runDetached(m_viewModel.data(), m_viewModel->closeConnection());
    if (leaveAfterEnd)
        m_services.navigator.pop();
}

void InterviewScreenModel::startInterview()
{
    runDetached(this, runStart());
}

QCoro::Task<void> InterviewScreenModel::runStart()
{
    // Only the single-stream start below has its outcome checked here.
    if (!singleStream()) {
        co_await m_viewModel->startInterviewCopilotSession()->execute();
        co_return;
    }
    Command0<InterviewSessionStartOutcome>* start = m_viewModel->startSingleStreamInterviewWithRecording();
    // A second press during a start ends here and does not reach the failure toast.
    if (start->running())
        co_return;
    QPointer<InterviewScreenModel> self(this);
    co_await start->execute();
    // The screen may have gone during the wait, so self is tested before the services are used. A
    // command without a result counts as failed, just like one with an error.
    if (self && !(start->result() && start->result()->ok()))
        m_services.notifications.showErrorToast(qtTrId("interview_session_failed"));
}

// Returns false only during a cooldown. Empty input, a successful send and the other failures
// return true, and the typed text is cleared only after a successful send.
bool InterviewScreenModel::sendTypedQuestion()
{
    if (m_typedQuestion.trimmed().isEmpty()) {
        m_services.notifications.showErrorToast(qtTrId("interview_session_input_empty"));
        return true;
    }
    const Result<bool> sent = session()->sendUserInputQuestion(m_typedQuestion);
    if (sent.ok()) {
        // A call can succeed and still answer false, meaning the question was not sent; the text
        // then stays for another try.
        if (sent.value())
            setTypedQuestion({});
        else
            m_services.notifications.showErrorToast(qtTrId("interview_session_send_failed"));
        return true;
    }
    // The cast gives null for any other failure, which falls through to the log and the general
    // toast.
    if (const auto* cooldown = dynamic_cast<const CooldownActiveException*>(sent.failure().get())) {
        m_services.notifications.showInfoToast(qtTrId("interview_session_cooldown").arg(cooldown->secondsLeft()));
        return false;
    }
    qCWarning(lcInterviewScreenModel).noquote() << u"typed question failed:"_qs << sent.failure()->toString();
    m_services.notifications.showErrorToast(qtTrId("interview_session_send_failed"));
    return true;
}

void InterviewScreenModel::cutOffCurrentQuestion()
{
    session()->cutOffCurrentQuestion();
}

void InterviewScreenModel::showSettingsMenu()
{
    if (m_services.dialogs && m_viewModel)
        runDetached(this, showInterviewSettingsMenu(*m_services.dialogs, m_services.notifications, m_viewModel));
}

void InterviewScreenModel::selectExpandedQuestion(const QString& id)
{
    // Removes the "new" mark only; the session's current question is left alone. The signal is
    // sent just when a mark was there.
    if (m_newQuestionIds.removeAll(id) > 0)
        emit newQuestionIdsChanged();
}

void InterviewScreenModel::selectExpandedQuestionAt(int index)
{
    const InterviewMessageListModel& pairs = *session()->questionAnswerPairs();
    if (pairs.rowCount() == 0)
        return;
    // Needs at least one row, as the upper bound would otherwise be -1, below the lower one. With
    // three rows, 7 becomes 2 and -1 becomes 0.
    const int row = std::clamp(index, 0, pairs.rowCount() - 1);
    session()->setCurrentQuestionIndex(row);
    selectExpandedQuestion(pairs.data(pairs.index(row), InterviewMessageListModel::IdRole).toString());
}

void InterviewScreenModel::handleNewQuestion()
{
    const std::optional<InterviewCopilotMessage> message = session()->latestAnsweredMessage();
    if (!message)
        return;
    // With auto-jump both layouts go to the new question. Without it, the expanded layout marks
    // the question as new, while the compact one offers a banner that jumps when used.
    const bool autoJump = m_viewModel->settings().autoJumpToNewQuestion();
    if (m_usesExpandedContent) {
        if (autoJump) {
            session()->selectQuestionById(message->id);
            // The question is on screen now, so a mark left from an earlier answer is dropped.
            selectExpandedQuestion(message->id);
        } else if (!m_newQuestionIds.contains(message->id)) {
            // The check above keeps an id from being listed twice when the same message is
            // announced again.
            m_newQuestionIds.append(message->id);
            emit newQuestionIdsChanged();
        }
    } else if (autoJump) {
        session()->selectQuestionById(message->id);
    } else {
        const QString text
            = translatedText(message->question, message->questionTranslation, translating(), showTranslation()).primary;
        // The banner's action may run after the screen is gone. It therefore holds its own copy of
        // the id and a guarded pointer to the session, not this object.
        const QString id = message->id;
        QPointer<CopilotSessionState> state(session());
        m_services.notifications.showTopSnackBar(kNewQuestionBannerTime, text, qtTrId("interview_session_new_question"),
                                                 [state, id] {
                                                     if (state)
                                                         state->selectQuestionById(id);
                                                 });
    }
    // Marks the message as handled. Should clearing it send the change signal again, that call
    // ends at the empty check above.
    session()->clearLatestAnsweredMessage();
}

void InterviewScreenModel::handleAudioNotice()
{
    const QString notice = session()->sessionNoticeMessage();
    if (notice.isEmpty())
        return;
    m_services.notifications.showTopSnackBar(kSessionBannerTime, notice, qtTrId("interview_session_audio_notice"));
    // Cleared after showing, so the notice is not left standing as unhandled; an empty notice is
    // ignored above.
    session()->clearSessionNoticeMessage();
}

void InterviewScreenModel::handleErrorMessage()
{
    const QString error = session()->sessionErrorMessage();
    if (error.isEmpty())
        return;
    if (sessionErrorIsTextForm(error))
        qCWarning(lcInterviewScreenModel).noquote() << u"Interview session failed: "_qs + error;
    QString title = qtTrId("interview_session_failed");
    // The audio flag outranks the network title, so an audio failure keeps the audio heading
    // whatever its text says.
    if (session()->sessionErrorIsAudio())
        title = qtTrId("interview_session_audio_notice");
    else if (error == kNetworkError)
        title = qtTrId("interview_session_network_error");
    m_services.notifications.showTopSnackBar(kSessionBannerTime, sessionErrorText(error), title);
    // Comes last, because the title above is still chosen from the session's error state.
    session()->clearSessionErrorMessage();
}

void InterviewScreenModel::syncOverlayHotkey()
{
    const bool enabled = isConnected();
    // The view model reports many kinds of change; only a switch between connected and not
    // connected goes to the overlay.
    if (enabled == m_hotkeySent)
        return;
    // Noted before the call is started, so a change arriving meanwhile is compared with the newest
    // value sent.
    m_hotkeySent = enabled;
    runDetached(this, m_services.overlay->setHotkeyEnabled(enabled));
    if (enabled)
        pushContentToOverlay();
}

void InterviewScreenModel::pushContentToOverlay()
{
    const CopilotSessionState* state = session();
    const int total = static_cast<int>(state->questionAnswerPairs()->rowCount());
    const std::optional<InterviewCopilotMessage> current = state->currentQuestionMessage();
    // Live means that the last question is selected: with three pairs, index 2 is live and index 1
    // is not. The test for total is needed because an index of -1 in an empty list would equal
    // total - 1.
    const OverlayContent content{
        .index = state->currentQuestionIndex(),
        .total = total,
        .question = current ? current->question : QString(),
        .answer = current ? current->answer : QString(),
        .isLive = total > 0 && state->currentQuestionIndex() == total - 1,
    };
    // Message revisions also come for changes the overlay does not show, and equal content is not
    // sent twice.
    if (m_lastPushed == content)
        return;
    m_lastPushed = content;
    runDetached(this, m_services.overlay->updateContent(content));
}

void InterviewScreenModel::handleOverlayCommand(const QString& action)
{
    CopilotSessionState* state = session();
    const int total = state->questionAnswerPairs()->rowCount();
    if (total == 0)
        return;
    const int index = state->currentQuestionIndex();
    // With nothing selected yet, either command starts at the first question.
    if (index < 0) {
        state->setCurrentQuestionIndex(0);
        return;
    }
    // Any action other than "prev" moves forward. At the last of three questions, index 2 would
    // become 3, is held at 2, and nothing is set.
    const int next = std::clamp(action == u"prev"_qs ? index - 1 : index + 1, 0, total - 1);
    if (next != index)
        state->setCurrentQuestionIndex(next);
}

void InterviewScreenModel::applicationStateChanged(Qt::ApplicationState state)
{
    // Only the active state counts as true; inactive, hidden and suspended all report false.
    m_viewModel->updateMicrophoneEnvironment(state == Qt::ApplicationActive);
}

QVariantMap InterviewScreenModel::questionText(const QString& question, const QString& translation) const
{
    // Reads the translation settings at the time of the call, so a view must ask again after
    // textsChanged.
    const ShownText shown = translatedText(question, translation, translating(), showTranslation());
    return {{u"primary"_qs, shown.primary}, {u"secondary"_qs, shown.secondary}};
}

QVariantMap InterviewScreenModel::transcriptText(const QString& text, const QString& translation,
                                                 bool fromMicrophone) const
{
    const TranscriptEntryText entry = transcriptEntryText(
        text, translation, fromMicrophone, m_viewModel->settings().record().mode, translating(), showTranslation());
    return {{u"fromUser"_qs, entry.speaker == TranscriptSpeaker::user},
            {u"fromInterviewer"_qs, entry.speaker == TranscriptSpeaker::interviewer},
            {u"primary"_qs, entry.text.primary},
            {u"secondary"_qs, entry.text.secondary}};
}

QStringList InterviewScreenModel::questionList() const
{
    const InterviewMessageListModel& pairs = *session()->questionAnswerPairs();
    QStringList questions;
    questions.reserve(pairs.rowCount());
    // Lists the original questions in row order, without translations, so a position here is also
    // a valid argument for selectExpandedQuestionAt().
    for (int row = 0; row < pairs.rowCount(); ++row)
        questions.append(pairs.data(pairs.index(row), InterviewMessageListModel::QuestionRole).toString());
    return questions;
}

QString InterviewScreenModel::expandedQuestionText(const QString& question, const QString& translation) const
{
    return vantoro::expandedQuestionText(question, translation, translating(), showTranslation());
}

QString InterviewScreenModel::answerStatus(const QString& answer, bool connected) const
{
    // An answer of nothing but white space counts as no answer yet.
    return expandedAnswerStatus(!answer.trimmed().isEmpty(), connected);
}

QVariantMap InterviewScreenModel::expandedTranscriptText(const QString& text, const QString& translation,
                                                         bool fromMicrophone) const
{
    // Who is speaking depends on the way of capturing as well as on the microphone flag. Every
    // speaker but the interviewer is highlighted.
    const ExpandedSpeaker speaker = expandedSpeaker(m_viewModel->usesNativeAudioCapture(),
                                                    m_viewModel->settings().interviewCaptureMode(), fromMicrophone);
    return {{u"label"_qs, expandedSpeakerLabel(speaker)},
            {u"highlighted"_qs, speaker != ExpandedSpeaker::interviewer},
            {u"text"_qs, expandedTranscriptBody(text, translation, fromMicrophone, translating(), showTranslation())}};
}

} // namespace vantoro
