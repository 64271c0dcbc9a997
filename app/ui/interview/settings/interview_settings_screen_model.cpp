/*
 * Offers the interview settings to the screen as values QML can read, and passes the user's edits
 * on to the view model. The getters read the view model afresh on each call, and the constructor
 * joins the change signals of its parts into the single `changed` signal that tells the screen to
 * read again. The pairing error is kept here instead, so setPairingAddress announces it itself.
 * Session errors take another path: showSessionError shows them as a notification and then clears
 * them from the session.
 */
#include "ui/interview/settings/interview_settings_screen_model.h"

#include "ui/interview/copilot_answer_instructions.h"
#include "ui/interview/copilot_audio_preflight.h"
#include "ui/interview/copilot_edge_nodes.h"
#include "ui/interview/copilot_hotwords.h"
#include "ui/interview/copilot_resume_list.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/interview_edge_node_texts.h"
#include "ui/interview/session_error_text.h"
#include "ui/interview/settings/interview_start_flow.h"
#include "utils/detached.h"
#include "utils/logging.h"
#include "utils/notification/notification.h"

#include <chrono>
#include <type_traits>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcInterviewSettingsScreen, "InterviewSettingsScreen")

using namespace std::chrono_literals;

// The map's keys are the names QML reads, so renaming one breaks the binding without a compile
// error. The action crosses as its enum position: none is 0, retry 1, openResumes 2 and open 3, so
// reordering SettingsRowAction changes what QML receives.
QVariantMap rowMap(const SettingsRow& row)
{
    return {{u"caption"_qs, row.caption},
            {u"actionLabel"_qs, row.actionLabel},
            {u"actionEnabled"_qs, row.action != SettingsRowAction::none},
            {u"action"_qs, static_cast<int>(row.action)},
            {u"help"_qs, row.help}};
}

} // namespace

// The view model and the notification manager are held by reference and must outlive this object.
// `startFlow` may be null, in which case startInterview() does nothing.
InterviewSettingsScreenModel::InterviewSettingsScreenModel(CopilotViewModel& viewModel,
                                                           NotificationManager& notifications,
                                                           InterviewStartFlow* startFlow, QObject* parent)
    : QObject(parent)
    , m_viewModel(viewModel)
    , m_notifications(notifications)
    , m_startFlow(startFlow)
{
    // Works for any source class that has a `changed` signal, deducing the class from the pointer.
    // It connects signal to signal with this object as receiver, so Qt drops the connection when
    // either side is destroyed.
    const auto follow = [this](auto* source) {
        connect(source, &std::remove_pointer_t<decltype(source)>::changed, this,
                &InterviewSettingsScreenModel::changed);
    };
    follow(&viewModel);
    follow(&viewModel.settings());
    follow(&viewModel.resumeList());
    follow(&viewModel.hotwords());
    follow(&viewModel.edgeNodes());
    follow(&viewModel.answerInstructions());
    follow(viewModel.audioPreflight());
    // The commands have different types, so they are cast to their common base to fit one list.
    // Their changes matter because tierRow() reads the load's result and startRunning() reads
    // whether either start is running.
    for (CommandBase* command : {static_cast<CommandBase*>(viewModel.load()),
                                 static_cast<CommandBase*>(viewModel.startInterviewCopilotSession()),
                                 static_cast<CommandBase*>(viewModel.startSingleStreamInterviewWithRecording())})
        follow(command);
    // Connected apart from the others because an error has to be shown and cleared, not merely
    // read again.
    connect(viewModel.session(), &CopilotSessionState::sessionErrorMessageChanged, this,
            &InterviewSettingsScreenModel::showSessionError);
    // Nothing awaits this task, so it has to cope by itself with the screen closing before it
    // ends.
    if (viewModel.usesNativeAudioCapture())
        runDetached(this, prepareAudioCheck());
}

// Starts the sound check without a button press once the permissions turn out to be granted. A
// failed request or a missing permission ends it quietly, and the readiness panel goes on showing
// the audio state.
QCoro::Task<void> InterviewSettingsScreenModel::prepareAudioCheck()
{
    // Both guards are taken before the wait, because afterwards neither this object nor the
    // preflight is certain to exist and members may not be touched until `self` has been tested.
    const QPointer<InterviewSettingsScreenModel> self(this);
    const QPointer<CopilotAudioPreflight> preflight(m_viewModel.audioPreflight());
    const Result<void> checked = co_await preflight->checkPermissions();
    // The null tests come first so that permissionsReady() is never called through an empty
    // pointer. From here on the code uses the local guard, not m_viewModel.
    if (!self || !preflight || checked.error() || !preflight->permissionsReady())
        co_return;
    preflight->startCheck();
}

QVariantMap InterviewSettingsScreenModel::resumeRow() const
{
    const CopilotResumeList& resumes = m_viewModel.resumeList();
    // The namespace is needed: inside the class, the plain name finds this member function and
    // hides the free function that builds the row.
    return rowMap(vantoro::resumeRow(resumes.resumesLoaded(), resumes.resumesLoadFailed(),
                                     m_viewModel.settings().record().resume));
}

// Only the caption depends on the attachment; the row can be opened with or without one.
QVariantMap InterviewSettingsScreenModel::jdRow() const
{
    const auto& attachment = m_viewModel.settings().record().jdAttachment;
    return rowMap({.caption = attachment ? attachment->title : qtTrId("interview_settings_no_jd"),
                   .actionLabel = qtTrId("interview_settings_select"),
                   .action = SettingsRowAction::open,
                   .help = qtTrId("interview_settings_jd_help")});
}

bool InterviewSettingsScreenModel::jdAttached() const
{
    return m_viewModel.settings().record().jdAttachment.has_value();
}

QString InterviewSettingsScreenModel::speechLanguageName() const
{
    return label(m_viewModel.settings().record().speechLanguage);
}

// Any stored error counts as failed, but hotwordsRow lets loading win, so a retry in progress
// shows as loading.
QVariantMap InterviewSettingsScreenModel::termsRow() const
{
    const CopilotHotwords& hotwords = m_viewModel.hotwords();
    return rowMap(hotwordsRow(hotwords.isLoading(), hotwords.error().has_value(), hotwords.interviewHotwords().size()));
}

// Shows at most three terms and then a chip with the number left over. Five terms give three texts
// and "+2"; three give no extra chip, and no terms give an empty list.
QStringList InterviewSettingsScreenModel::termChips() const
{
    const QList<InterviewHotword>& terms = m_viewModel.hotwords().interviewHotwords();
    QStringList chips;
    // The template argument gives both operands one type, since std::min cannot deduce it from an
    // int literal and a qsizetype.
    for (qsizetype index = 0; index < std::min<qsizetype>(3, terms.size()); ++index)
        chips << terms[index].text;
    if (terms.size() > 3)
        chips << u"+"_qs + QString::number(terms.size() - 3);
    return chips;
}

QVariantMap InterviewSettingsScreenModel::tierRow() const
{
    // The result may be empty, so it is tested before its error is read; without a result the row
    // counts as not failed and, lacking a tier, shows as loading.
    const auto& loaded = m_viewModel.load()->result();
    return rowMap(modelTierRow(m_viewModel.settings().record().modelTier, loaded && loaded->error()));
}

bool InterviewSettingsScreenModel::knowledgeBaseEnabled() const
{
    return m_viewModel.settings().record().knowledgeBaseEnabled;
}

QString InterviewSettingsScreenModel::answerPromptName() const
{
    const auto& current = m_viewModel.settings().record().currentInterviewAnswerInstruction;
    return current ? current->name() : qtTrId("interview_settings_prompt_default");
}

// Without a target this returns the help sentence for the settings row. The readiness panel wants
// a short state instead, so readinessState() reads the target itself.
QString InterviewSettingsScreenModel::translationName() const
{
    const auto& target = m_viewModel.settings().record().translateTo;
    return target ? label(*target) : qtTrId("interview_settings_translation_help");
}

int InterviewSettingsScreenModel::silenceTimeout() const
{
    return static_cast<int>(m_viewModel.settings().record().silenceTimeout);
}

// Tries three sources in order: the unavailable text, the title of the selected node, then the
// display name of the stored region. The title is built with the whole node list at hand, and an
// unset region is passed on as an empty string.
QString InterviewSettingsScreenModel::regionName() const
{
    if (!regionAvailable())
        return qtTrId("interview_settings_region_unavailable");
    const CopilotEdgeNodes& nodes = m_viewModel.edgeNodes();
    if (const std::optional<InterviewEdgeNode> selected = nodes.selectedInterviewEdgeNode())
        return interviewEdgeNodeTitle(*selected, nodes.interviewEdgeNodes());
    return interviewEdgeRegionDisplayName(m_viewModel.settings().record().selectedEdgeRegion.value_or(QString()));
}

bool InterviewSettingsScreenModel::regionAvailable() const
{
    return m_viewModel.edgeNodes().isSelectedInterviewEdgeNodeAvailable();
}

// Collects a fresh snapshot so that the rules can judge it without knowing the view model.
// Optional names stay unset when nothing is chosen, which lets readinessRows supply the default
// texts.
ReadinessState InterviewSettingsScreenModel::readinessState() const
{
    const InterviewCopilotSessionSettings& record = m_viewModel.settings().record();
    ReadinessState state;
    state.resumesLoaded = m_viewModel.resumeList().resumesLoaded();
    state.resumesLoadFailed = m_viewModel.resumeList().resumesLoadFailed();
    state.resume = record.resume;
    if (record.jdAttachment)
        state.jdTitle = record.jdAttachment->title;
    state.speechLanguageName = speechLanguageName();
    state.hotwordCount = m_viewModel.hotwords().interviewHotwords().size();
    state.hotwordsFailed = m_viewModel.hotwords().error().has_value();
    state.modelTier = record.modelTier;
    state.knowledgeBaseEnabled = record.knowledgeBaseEnabled;
    if (record.currentInterviewAnswerInstruction)
        state.answerPromptName = record.currentInterviewAnswerInstruction->name();
    if (record.translateTo)
        state.translationName = label(*record.translateTo);
    state.translationBlocked = translationBlocked(record.speechLanguage, record.translateTo);
    state.regionName = regionName();
    state.regionAvailable = regionAvailable();
    // Dereferenced whether or not the app captures natively, so the view model must provide a
    // preflight in both cases.
    const CopilotAudioPreflight& preflight = *m_viewModel.audioPreflight();
    state.audio = {.captureMode = m_viewModel.settings().interviewCaptureMode(),
                   .microphonePermissionGranted = preflight.microphonePermissionGranted(),
                   .screenCapturePermissionGranted = preflight.screenCapturePermissionGranted(),
                   .microphoneAudioDetected = preflight.microphoneAudioDetected(),
                   .systemAudioDetected = preflight.systemAudioDetected(),
                   .checkRunning = preflight.isRunning()};
    return state;
}

QVariantList InterviewSettingsScreenModel::readinessRows() const
{
    QVariantList rows;
    // Qualified for the same reason as in resumeRow(): the plain name would find this member,
    // which takes no arguments.
    for (const ReadinessRow& row : vantoro::readinessRows(readinessState()))
        rows.append(QVariantMap{{u"label"_qs, row.label}, {u"value"_qs, row.value}, {u"ready"_qs, row.ready}});
    return rows;
}

bool InterviewSettingsScreenModel::usesNativeAudioCapture() const
{
    return m_viewModel.usesNativeAudioCapture();
}

CopilotAudioPreflight* InterviewSettingsScreenModel::audioPreflight() const
{
    return m_viewModel.audioPreflight();
}

bool InterviewSettingsScreenModel::advancedCapture() const
{
    return m_viewModel.settings().interviewCaptureMode() == InterviewCaptureMode::advanced;
}

// Emits nothing itself; the screen refreshes through the settings' own `changed` signal, which the
// constructor forwards.
void InterviewSettingsScreenModel::setAdvancedCapture(bool advanced)
{
    m_viewModel.settings().setInterviewCaptureMode(advanced ? InterviewCaptureMode::advanced
                                                            : InterviewCaptureMode::automatic);
}

// Shares its first condition with showsRelayPairingCard() but asks for the other mode, so at most
// one of the two cards shows, and neither does with native capture.
bool InterviewSettingsScreenModel::showsMicrophonePermissionCard() const
{
    return !usesNativeAudioCapture()
        && m_viewModel.settings().record().mode == InterviewCopilotSessionMode::singleStream;
}

bool InterviewSettingsScreenModel::showsRelayPairingCard() const
{
    return !usesNativeAudioCapture()
        && m_viewModel.settings().record().mode == InterviewCopilotSessionMode::doubleStream;
}

bool InterviewSettingsScreenModel::microphonePermissionGranted() const
{
    return m_viewModel.settings().microphonePermissionGranted();
}

bool InterviewSettingsScreenModel::relayPaired() const
{
    return m_viewModel.settings().interviewPairing().has_value();
}

void InterviewSettingsScreenModel::setPairingAddress(const QString& address)
{
    // The address carries the pairing secret: the reader's failure text is not shown.
    const QString error = m_viewModel.settings().setInterviewPairingAddress(address).error()
        ? qtTrId("interview_settings_pairing_invalid")
        : QString();
    // Repeating the same outcome, good or bad, announces nothing from here. A valid address after
    // a bad one does get past this test, since it empties the error.
    if (error == m_pairingError)
        return;
    m_pairingError = error;
    emit changed();
}

// setPairingAddress must run first: it brings m_pairingError up to date, and an empty error is how
// this method knows that the address was accepted.
void InterviewSettingsScreenModel::applyScannedPairingAddress(const QString& address)
{
    setPairingAddress(address);
    if (m_pairingError.isEmpty())
        emit scannedPairingAddressApplied();
}

// Either of the two ways to start counts, so the button cannot launch one while the other is under
// way.
bool InterviewSettingsScreenModel::startRunning() const
{
    return m_viewModel.startInterviewCopilotSession()->running()
        || m_viewModel.startSingleStreamInterviewWithRecording()->running();
}

// The model tier is the only setting that holds back the button here; the other readiness rows
// inform the user without disabling it.
bool InterviewSettingsScreenModel::startEnabled() const
{
    return !startRunning() && m_viewModel.settings().record().modelTier != nullptr;
}

void InterviewSettingsScreenModel::retryResumes()
{
    m_viewModel.listResumes()->execute(1);
}

// Runs the same command whose result tierRow() reads, which is how its retry button leaves the
// failed state.
void InterviewSettingsScreenModel::retryLoad()
{
    m_viewModel.load()->execute();
}

void InterviewSettingsScreenModel::clearJdAttachment()
{
    m_viewModel.settings().setInterviewJdAttachment(std::nullopt);
}

void InterviewSettingsScreenModel::setKnowledgeBaseEnabled(bool enabled)
{
    m_viewModel.settings().setInterviewKnowledgeBaseEnabled(enabled);
}

// QML passes a double, and the cast drops any fraction: 1500.9 is stored as 1500.
void InterviewSettingsScreenModel::setSilenceTimeout(double milliseconds)
{
    m_viewModel.settings().setInterviewSilenceTimeout(static_cast<qint64>(milliseconds));
}

void InterviewSettingsScreenModel::startInterview()
{
    if (m_startFlow)
        m_startFlow->start();
}

// Runs on each change of the session's error message, including a change to empty.
void InterviewSettingsScreenModel::showSessionError()
{
    CopilotSessionState* session = m_viewModel.session();
    // Clearing the message below can raise the same signal again; this test ends that second call
    // before it shows an empty notification.
    if (session->sessionErrorMessage().isEmpty())
        return;
    // Copied because the log line and the banner both need the text before the session's own
    // message is cleared.
    const QString report = session->sessionErrorMessage();
    if (sessionErrorIsTextForm(report))
        qCWarning(lcInterviewSettingsScreen).noquote() << u"Interview session failed: "_qs + report;
    const SessionErrorBanner banner = sessionErrorBanner(report, session->sessionErrorIsAudio());
    m_notifications.showTopSnackBar(5s, banner.message, banner.title);
    // Comes last, after the text and the audio flag have been read. It also leaves the session
    // empty, so a later error with the same text can count as a change again.
    session->clearSessionErrorMessage();
}

} // namespace vantoro
