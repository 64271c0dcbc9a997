/*
 * Holds the state behind the written-test screens and changes it on their calls and on events from
 * the relay session. Pairing goes through applyPairingAddress() and then connectToPc(); after that
 * a screenshot request waits until an event, a timeout or a lost connection completes it. The
 * image is then taken once with getLatestScreenshotData(), and processImage() starts a question
 * page from an image. Coroutines that touch members after a wait first check a QPointer, since the
 * view model may be gone by then. After dispose() no change is announced.
 */
#include "ui/written_test/written_test_copilot_view_model.h"

#include "application/phone_relay/phone_relay_session.h"
#include "application/phone_relay/relay_refusal.h"
#include "data/repositories/interview/interview_preferences_repository.h"
#include "data/services/analytics/analytics_properties.h"
#include "data/services/analytics/app_analytics_service.h"
#include "platform/pc_relay/pc_relay_client_exception.h"
#include "ui/written_test/written_test_screenshot_request_exception.h"
#include "utils/clock.h"
#include "utils/detached.h"
#include "utils/enum_text.h"
#include "utils/general_exception.h"
#include "utils/logging.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUuid>

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcWrittenTestCopilotViewModel, "WrittenTestCopilotViewModel")

namespace {

const QString kSetupScreen = u"written_test_setup"_qs;

Failure screenshotFailure(WrittenTestScreenshotRequestFailure failure, std::optional<QString> code = std::nullopt,
                          std::optional<QString> message = std::nullopt, Failure cause = nullptr)
{
    return makeFailure<WrittenTestScreenshotRequestException>(failure, std::move(code), std::move(message),
                                                              std::move(cause));
}

// Codes after which the address cannot work again: a new one must be applied.
bool endsThePairing(const QString& code)
{
    // A code outside this list, such as connection_failed, leaves the address in place so that it
    // can be tried again.
    return code == u"pairing_expired" || code == u"authentication_failed" || code == u"protocol_mismatch"
        || code == u"secure_pairing_required";
}

} // namespace

// The relay and page callbacks capture this object, so they work on its state directly. m_pages
// gets separate callbacks for errors and changes because setError() stores an error without
// notifying.
WrittenTestCopilotViewModel::WrittenTestCopilotViewModel(WrittenTestCopilotServices services,
                                                         WrittenTestRequestQuestionType mode, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_mode(mode)
    , m_relay(new PhoneRelaySession(m_services.clock, m_services.hostRules,
                                    {.onEvent = [this](const PcRelayEvent& event) { onRelayEvent(event); },
                                     .onEnded = [this](const Failure& cause) { onConnectionTerminated(cause); }},
                                    this))
    , m_pages(*this, m_services.writtenTests, m_services.ratings,
              {.reportError = [this](qint64 code, const QString& message) { setError(code, message); },
               .changed = [this] { notifyListeners(); }})
    , m_load(new Command0<void>([this] { return runLoad(); }, this))
    , m_requestScreenshot(new Command0<void>([this] { return runRequestScreenshot(); }, this))
{
    // Started in the body, once the members are set, because a task runs at once up to its first
    // wait and the load uses the services.
    runDetached(this, m_load->execute());
}

WrittenTestCopilotViewModel::~WrittenTestCopilotViewModel()
{
    // Does nothing when dispose() was already called.
    dispose();
}

// The mode is copied into a request when processImage() builds it, so a change affects later pages
// and not those already started.
void WrittenTestCopilotViewModel::setMode(WrittenTestRequestQuestionType mode)
{
    m_mode = mode;
    notifyListeners();
}

void WrittenTestCopilotViewModel::setEnableImageCropping(bool enabled)
{
    m_enableImageCropping = enabled;
    notifyListeners();
}

// The steps run one after the other and the first failure ends the load, so what an earlier step
// stored stays. The pairing state is reset only when both steps succeed.
QCoro::Task<Result<void>> WrittenTestCopilotViewModel::runLoad()
{
    QPointer<WrittenTestCopilotViewModel> self(this);
    const Result<void> instructions = co_await loadInstructions();
    if (!self || instructions.error())
        co_return instructions;
    const Result<void> lang = co_await loadAlgoProgrammingLang();
    if (!self || lang.error())
        co_return lang;
    // No pairing address is ever stored: every view model starts unpaired.
    clearPairingAddress(false);
    m_pairingErrorCode.reset();
    m_pairingStatus = WrittenTestPairingStatus::idle;
    notifyListeners();
    co_return Ok{};
}

QCoro::Task<Result<void>> WrittenTestCopilotViewModel::loadInstructions()
{
    QPointer<WrittenTestCopilotViewModel> self(this);
    const auto stored = co_await m_services.preferences.getSimpleWrittenTestQuestionInstructions();
    // The error is returned before the pointer check because that touches no member; the writes
    // below do, and need the view model alive.
    if (const Error* error = stored.error())
        co_return *error;
    if (!self)
        co_return Ok{};
    m_instructions = stored.value();
    // The first stored instruction becomes the current one; an earlier choice is not restored.
    if (!m_instructions.isEmpty())
        m_currentInstruction = m_instructions.first();
    notifyListeners();
    co_return Ok{};
}

QCoro::Task<Result<void>> WrittenTestCopilotViewModel::loadAlgoProgrammingLang()
{
    QPointer<WrittenTestCopilotViewModel> self(this);
    const auto stored = co_await m_services.preferences.getAlgoProgrammingLang();
    if (const Error* error = stored.error())
        co_return *error;
    if (!self)
        co_return Ok{};
    m_algoProgrammingLang = stored.value();
    notifyListeners();
    co_return Ok{};
}

void WrittenTestCopilotViewModel::setAlgoProgrammingLang(WrittenTestAlgoProgrammingLang lang)
{
    m_algoProgrammingLang = lang;
    // A failed save only costs the choice at the next start; the repository logs it.
    runDetached(this, m_services.preferences.saveAlgoProgrammingLang(lang));
    notifyListeners();
}

void WrittenTestCopilotViewModel::setCurrentSimpleWrittenQuestionInstruction(
    SimpleWrittenTestQuestionInstruction instruction)
{
    m_currentInstruction = std::move(instruction);
    notifyListeners();
}

QCoro::Task<Result<bool>>
WrittenTestCopilotViewModel::addSimpleWrittenTestQuestionInstruction(SimpleWrittenTestQuestionInstruction instruction)
{
    // The state before the change is copied first, so that saveInstructions() can put it back when
    // the save fails.
    auto list = m_instructions;
    auto current = m_currentInstruction;
    m_instructions.append(instruction);
    // The first instruction ever in the list becomes current at once: adding A to an empty list
    // selects A, while adding B after it leaves A selected.
    if (m_instructions.size() == 1)
        m_currentInstruction = instruction;
    co_return co_await saveInstructions(std::move(list), std::move(current));
}

QCoro::Task<Result<bool>> WrittenTestCopilotViewModel::removeSimpleWrittenTestQuestionInstruction(
    SimpleWrittenTestQuestionInstruction instruction)
{
    auto list = m_instructions;
    auto current = m_currentInstruction;
    m_instructions.removeOne(instruction);
    // Removing the current instruction moves the choice to the first one left: from A, B with A
    // current, removing A selects B. Removing the last one leaves no choice.
    if (m_currentInstruction == instruction) {
        m_currentInstruction.reset();
        if (!m_instructions.isEmpty())
            m_currentInstruction = m_instructions.first();
    }
    co_return co_await saveInstructions(std::move(list), std::move(current));
}

QCoro::Task<Result<bool>>
WrittenTestCopilotViewModel::updateSimpleWrittenTestQuestionInstruction(SimpleWrittenTestQuestionInstruction old,
                                                                        SimpleWrittenTestQuestionInstruction updated)
{
    auto list = m_instructions;
    auto current = m_currentInstruction;
    // The updated instruction goes to the end: changing A to C in A, B gives B, C. The choice
    // follows it if the old one was current.
    m_instructions.removeOne(old);
    m_instructions.append(updated);
    if (m_currentInstruction == old)
        m_currentInstruction = updated;
    co_return co_await saveInstructions(std::move(list), std::move(current));
}

// The arguments are the list and choice from before the change, while the members already hold the
// new ones. A failure puts the old ones back and is passed on to the caller even when the view
// model is gone.
QCoro::Task<Result<bool>>
WrittenTestCopilotViewModel::saveInstructions(QList<SimpleWrittenTestQuestionInstruction> list,
                                              std::optional<SimpleWrittenTestQuestionInstruction> current)
{
    QPointer<WrittenTestCopilotViewModel> self(this);
    // This copy belongs to the coroutine, so the list being saved does not depend on the view
    // model staying alive.
    const QList<SimpleWrittenTestQuestionInstruction> saving = m_instructions;
    const Result<void> saved = co_await m_services.preferences.saveSimpleWrittenTestQuestionInstructions(saving);
    if (const Error* error = saved.error()) {
        // The screens show what is stored, so that a change that was not kept does not look kept.
        if (self) {
            m_instructions = std::move(list);
            m_currentInstruction = std::move(current);
            notifyListeners();
        }
        co_return *error;
    }
    // The callers change the members without notifying, so the screens hear of a kept change only
    // here.
    if (self)
        notifyListeners();
    co_return Ok{true};
}

bool WrittenTestCopilotViewModel::isConnected() const
{
    return m_relay->isConnected();
}

bool WrittenTestCopilotViewModel::isConnecting() const
{
    return m_relay->isConnecting();
}

// Needs both parts: host desk with port 8080 gives desk:8080. They outlast the pairing address
// after a connection or a failure to connect, so the status can still name the desktop.
std::optional<QString> WrittenTestCopilotViewModel::networkConnectionEndpoint() const
{
    if (!m_pairingHost || !m_pairingPort)
        return std::nullopt;
    return *m_pairingHost + u':' + QString::number(*m_pairingPort);
}

// The pairing info is what connectToPc() needs, so without a connection that call fails until a
// new address is applied. Host and port only feed networkConnectionEndpoint(), and keepEndpoint
// preserves them for display.
void WrittenTestCopilotViewModel::clearPairingAddress(bool keepEndpoint)
{
    m_pairingInfo.reset();
    m_pairingSource.reset();
    if (!keepEndpoint) {
        m_pairingHost.reset();
        m_pairingPort.reset();
    }
}

bool WrittenTestCopilotViewModel::applyPairingAddress(const QString& address, WrittenTestPairingSource source)
{
    // A busy relay keeps its state: false with the status untouched means this case, while false
    // with the status failed means the address did not parse.
    if (m_relay->isConnected() || m_relay->isConnecting())
        return false;
    const auto parsed = PcRelayPairingInfo::parseSecure(address, PcRelayWirePurpose::writtenTest, m_services.hostRules);
    if (parsed.error()) {
        // The earlier address goes too, so a retry cannot connect to a desktop other than the one
        // just scanned or pasted.
        clearPairingAddress(false);
        m_pairingErrorCode = u"invalid_pairing_address"_qs;
        m_pairingStatus = WrittenTestPairingStatus::failed;
        notifyListeners();
        return false;
    }
    m_pairingInfo = parsed.value();
    m_pairingHost = parsed.value().host;
    m_pairingPort = parsed.value().port;
    m_pairingSource = source;
    m_pairingErrorCode.reset();
    m_pairingStatus = WrittenTestPairingStatus::ready;
    notifyListeners();
    return true;
}

QCoro::Task<Result<void>> WrittenTestCopilotViewModel::connectToPc()
{
    // This must come before the address test: a successful connection clears the address, and a
    // second call would otherwise report it as not set.
    if (m_relay->isConnected())
        co_return Ok{};
    if (!m_pairingInfo)
        co_return Error{makeFailure<GeneralException>(u"Network connection URL is not set"_qs)};
    if (m_relay->isConnecting())
        co_return Error{makeFailure<GeneralException>(u"PC connection is already in progress"_qs)};
    m_pairingErrorCode.reset();
    m_pairingStatus = WrittenTestPairingStatus::connecting;
    // Tasks start at once: the session is connecting before the screens hear of it.
    QCoro::Task<Result<void>> opening = m_relay->open(*m_pairingInfo);
    notifyListeners();
    AnalyticsProperties clicked{{u"screen"_qs, kSetupScreen}};
    if (m_pairingSource)
        clicked.set(u"pairing_source"_qs, name(*m_pairingSource));
    trackInterviewAction(u"written_test_pc_connect_clicked"_qs, clicked);

    QPointer<WrittenTestCopilotViewModel> self(this);
    const Result<void> connected = co_await std::move(opening);
    // Two cases end here. A destroyed view model is left alone; one that is disposed but still
    // alive closes the relay again, because the opening may have succeeded after dispose() closed
    // it. The application is the context, so the close does not depend on this object.
    if (!self || m_disposed) {
        if (self)
            runDetached(QCoreApplication::instance(), m_relay->close());
        co_return Error{makeFailure<GeneralException>(u"Written test session was disposed"_qs)};
    }
    if (connected.ok()) {
        // The address has served its purpose once the connection is up; the endpoint stays for the
        // status text.
        clearPairingAddress(true);
        m_pairingErrorCode.reset();
        m_pairingStatus = WrittenTestPairingStatus::connected;
        trackInterviewAction(u"written_test_pc_connect_result"_qs,
                             {{u"screen"_qs, kSetupScreen}, {u"result"_qs, u"success"_qs}});
        notifyListeners();
        co_return Ok{};
    }
    const Failure failure = connected.failure();
    const PcRelayClientException* refusal = relayRefusal(failure);
    // A failure that is not a relay refusal gets this general code, which does not end the
    // pairing, so the address remains for a retry.
    const QString code = refusal ? refusal->code() : u"connection_failed"_qs;
    m_pairingErrorCode = code;
    m_pairingStatus = WrittenTestPairingStatus::failed;
    if (endsThePairing(code))
        clearPairingAddress(true);
    trackInterviewAction(u"written_test_pc_connect_result"_qs,
                         {{u"screen"_qs, kSetupScreen}, {u"result"_qs, u"failure"_qs}});
    notifyListeners();
    co_return Error{failure};
}

void WrittenTestCopilotViewModel::onRelayEvent(const PcRelayEvent& event)
{
    // Events of other kinds are ignored.
    if (const auto* shot = std::get_if<PcRelayScreenshotEvent>(&event))
        onScreenshot(*shot);
    else if (const auto* error = std::get_if<PcRelayErrorEvent>(&event))
        onDesktopError(*error);
}

void WrittenTestCopilotViewModel::onScreenshot(const PcRelayScreenshotEvent& event)
{
    // The id must match, so a late answer to a request that has timed out cannot fill in for a
    // newer one.
    if (!m_pendingScreenshotRequest || event.requestId != m_pendingScreenshotRequestId)
        return;
    // The image is stored before the request completes, because whoever waits on it may read the
    // image as soon as it resumes. Completion stays quiet, and one notification covers both
    // changes.
    m_latestScreenshotData = event.dataUri();
    completeScreenshotRequest(Ok{}, false);
    notifyListeners();
}

void WrittenTestCopilotViewModel::onDesktopError(const PcRelayErrorEvent& event)
{
    // An error without a request id concerns no single screenshot, so it becomes the view model's
    // error. One with an id belongs to the pending request, and is dropped when the ids differ.
    if (!event.requestId) {
        setError(kDesktopError, event.message, event.code);
        notifyListeners();
        return;
    }
    if (!m_pendingScreenshotRequestId || event.requestId != m_pendingScreenshotRequestId)
        return;
    const auto failure = event.code == u"pc_relay_client_disconnected"
        ? WrittenTestScreenshotRequestFailure::disconnected
        : WrittenTestScreenshotRequestFailure::sendFailed;
    completeScreenshotRequest(Error{screenshotFailure(failure, event.code, event.message)});
}

void WrittenTestCopilotViewModel::onConnectionTerminated(const Failure& cause)
{
    // With the address gone, a lost connection needs a new scan or paste, while the endpoint can
    // still be shown.
    clearPairingAddress(true);
    m_pairingErrorCode = u"connection_lost"_qs;
    m_pairingStatus = WrittenTestPairingStatus::failed;
    // The loss is reported once: through the request when one is waiting, otherwise through the
    // view model's error.
    if (m_pendingScreenshotRequest) {
        completeScreenshotRequest(Error{screenshotFailure(WrittenTestScreenshotRequestFailure::disconnected,
                                                          std::nullopt, std::nullopt, cause)},
                                  false);
    } else {
        setError(kConnectionEndedError, cause ? std::optional(cause->toString()) : std::nullopt);
    }
    notifyListeners();
}

QCoro::Task<Result<void>> WrittenTestCopilotViewModel::runRequestScreenshot()
{
    if (!m_relay->isConnected())
        co_return Error{screenshotFailure(WrittenTestScreenshotRequestFailure::disconnected)};
    const std::optional<PcRelayPairingInfo>& pairing = m_relay->pairing();
    // A connection alone is not enough: the pairing must use protocol version 2 and be meant for
    // written tests.
    if (!pairing || pairing->protocolVersion != 2 || pairing->purpose != PcRelayWirePurpose::writtenTest)
        co_return Error{screenshotFailure(WrittenTestScreenshotRequestFailure::sendFailed,
                                          u"secure_pairing_required"_qs,
                                          u"Written-test screenshots require an authenticated v2 pairing"_qs)};
    // One request at a time: a second one fails at once and leaves the first waiting.
    if (m_pendingScreenshotRequest)
        co_return Error{screenshotFailure(WrittenTestScreenshotRequestFailure::sendFailed)};
    trackInterviewAction(
        u"screenshot_requested"_qs,
        {{u"screen"_qs, u"written_test_session"_qs}, {u"algo_language"_qs, name(m_algoProgrammingLang)}});
    // An earlier image is dropped first, so a failed request cannot leave it to be taken as the
    // new one.
    m_latestScreenshotData.reset();

    const Completer<Result<void>> request;
    // The member and the local completer share one outcome. The member is emptied on completion,
    // while the local one keeps the future that is awaited below.
    m_pendingScreenshotRequest = request;
    const QString requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Request, id and timer are in place before the send, so an answer that comes straight away
    // finds its request.
    m_pendingScreenshotRequestId = requestId;
    m_screenshotTimer = m_services.clock.startTimer(kScreenshotTimeout, false, [this, requestId] {
        // Compares ids so that a timer left from an earlier request cannot end a newer one.
        if (m_pendingScreenshotRequestId == requestId)
            completeScreenshotRequest(Error{screenshotFailure(WrittenTestScreenshotRequestFailure::timeout)});
    });
    const Result<QString> sent = m_relay->requestScreenshot(requestId);
    notifyListeners();
    if (const Error* error = sent.error()) {
        const PcRelayClientException* refusal = relayRefusal(error->error);
        // A failed send completes the same request, so the wait below ends with this error and
        // every sent or unsent request leaves by one path.
        completeScreenshotRequest(Error{screenshotFailure(
            WrittenTestScreenshotRequestFailure::sendFailed, refusal ? std::optional(refusal->code()) : std::nullopt,
            refusal ? std::optional(refusal->message()) : std::nullopt, error->error)});
    }
    // No member is touched after this wait, so no pointer check is needed.
    co_return co_await request.future();
}

void WrittenTestCopilotViewModel::completeScreenshotRequest(Result<void> result, bool notify)
{
    // The first outcome wins: an answer, timeout or disconnection that comes later finds nothing
    // pending and does nothing.
    if (!m_pendingScreenshotRequest)
        return;
    // The member is emptied before completion, so code that resumes from it sees no pending
    // request and can start another.
    auto request = *std::exchange(m_pendingScreenshotRequest, std::nullopt);
    m_pendingScreenshotRequestId.reset();
    m_screenshotTimer.reset();
    request.complete(std::move(result));
    if (notify)
        notifyListeners();
}

QCoro::Task<Result<void>> WrittenTestCopilotViewModel::disconnectFromPc()
{
    // The relay starts closing at once, and the state is reset before the wait, so only the
    // notification still needs the view model afterwards.
    QCoro::Task<void> closing = m_relay->close();
    clearPairingAddress(false);
    m_pairingErrorCode.reset();
    m_pairingStatus = WrittenTestPairingStatus::idle;
    // Without this a waiting request would hang on until its timeout.
    completeScreenshotRequest(Error{screenshotFailure(WrittenTestScreenshotRequestFailure::disconnected)}, false);
    QPointer<WrittenTestCopilotViewModel> self(this);
    co_await std::move(closing);
    if (!self)
        co_return Ok{};
    notifyListeners();
    co_return Ok{};
}

std::optional<QString> WrittenTestCopilotViewModel::getLatestScreenshotData()
{
    // Hands the image over once: a second call gives nothing until another screenshot arrives.
    return std::exchange(m_latestScreenshotData, std::nullopt);
}

// Replaces all three parts together, so the relay code of an earlier error does not cling to a new
// one. Callers notify once their other changes are made.
void WrittenTestCopilotViewModel::setError(qint64 code, std::optional<QString> message,
                                           std::optional<QString> relayCode)
{
    m_errorCode = code;
    m_errorMessage = std::move(message);
    m_errorRelayCode = std::move(relayCode);
}

void WrittenTestCopilotViewModel::consumeError()
{
    m_errorCode.reset();
    m_errorMessage.reset();
    m_errorRelayCode.reset();
    notifyListeners();
}

void WrittenTestCopilotViewModel::setCurrentQuestionIndex(int index)
{
    if (m_currentQuestionIndex == index)
        return;
    m_currentQuestionIndex = index;
    notifyListeners();
}

void WrittenTestCopilotViewModel::processImage(const QString& dataUri)
{
    // The request takes copies of the present settings. The instruction is sent only in simple
    // mode with one chosen; algorithm mode sends an empty text.
    WrittenTestRequest request{
        .questionType = m_mode,
        .simpleQuestionInstruction = m_mode == WrittenTestRequestQuestionType::simple && m_currentInstruction
            ? m_currentInstruction->description
            : QString(),
        .algoProgrammingLang = m_algoProgrammingLang,
    };
    const std::optional<int> page = m_pages.start(dataUri, std::move(request));
    // When no page was started the index stays where it was.
    if (page)
        m_currentQuestionIndex = *page;
    notifyListeners();
}

// Adds the current mode to the action and does not wait for the sending, so analytics cannot hold
// up pairing or screenshots.
void WrittenTestCopilotViewModel::trackInterviewAction(const QString& action, const AnalyticsProperties& properties)
{
    runDetached(this, m_services.analytics.trackInterviewAction(action, name(m_mode), properties));
}

// The flag keeps callbacks and coroutines that finish after dispose() from announcing changes.
void WrittenTestCopilotViewModel::notifyListeners()
{
    if (!m_disposed)
        emit changed();
}

void WrittenTestCopilotViewModel::dispose()
{
    if (m_disposed)
        return;
    // Set first, so nothing below emits changed and a repeated call returns early.
    m_disposed = true;
    clearPairingAddress(false);
    m_pairingErrorCode.reset();
    m_pairingStatus = WrittenTestPairingStatus::idle;
    m_screenshotTimer.reset();
    // Completes a waiting request so that its caller is not left suspended after the timer is
    // gone.
    completeScreenshotRequest(Error{screenshotFailure(WrittenTestScreenshotRequestFailure::disconnected)}, false);
    // Under the application: the close may end after the view model is gone.
    runDetached(QCoreApplication::instance(), m_relay->close());
    m_pages.dispose();
}

} // namespace vantoro
