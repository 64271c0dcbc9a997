/*
 * Links the session screen to a view model it doesn't own. Each change of the view model enters
 * through onViewModelChanged, which syncs the page rows, tells QML, starts picking up screenshots
 * and shows a pending error. User actions go the other way: simple choices are passed straight on,
 * while requests, connection changes and cropping run as detached coroutines. Both this object and
 * the view model can be destroyed during a co_await, so the coroutines test a QPointer before they
 * touch members again. m_isProcessingScreenshot lets one screenshot at a time through the cropper.
 */
#include "written_test_screen_model.h"

#include "ui/written_test/instructions/written_test_instruction_dialogs.h"
#include "ui/written_test/settings/written_test_settings_screen_model.h"
#include "ui/written_test/written_test_relay_error_message.h"
#include "utils/detached.h"
#include "utils/logging.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"
#include "written_test_session_texts.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcWrittenTestScreen, "WrittenTestScreen")

} // namespace

// m_instructions is built from m_services, so m_services has to stay declared before it in the
// class.
WrittenTestScreenModel::WrittenTestScreenModel(WrittenTestCopilotViewModel& viewModel,
                                               WrittenTestScreenServices services, QObject* parent)
    : QObject(parent)
    , m_viewModel(&viewModel)
    , m_services(std::move(services))
    // The sheet follows the view model by itself, so the dialogs need not redraw it.
    , m_instructions(new WrittenTestInstructionDialogs(
          {.viewModel = viewModel, .dialogs = m_services.dialogs, .notifications = m_services.notifications},
          WrittenTestInstructionDialogs::Variant::sheet, {}, this))
{
    m_pages.sync(viewModel.writtenQuestionAnswers());
    connect(&viewModel, &WrittenTestCopilotViewModel::changed, this, &WrittenTestScreenModel::onViewModelChanged);
    // The running state of this command feeds isWaitingForScreenshot, so its changes only need to
    // refresh the QML bindings and don't go through onViewModelChanged.
    connect(viewModel.requestScreenshot(), &CommandBase::changed, this, &WrittenTestScreenModel::changed);
    if (m_services.wakeLock)
        m_services.wakeLock->setEnabled(true);
    // A screenshot or an error that came while the screen was away.
    onViewModelChanged();
}

WrittenTestScreenModel::~WrittenTestScreenModel()
{
    if (m_services.wakeLock)
        m_services.wakeLock->setEnabled(false);
}

QString WrittenTestScreenModel::statusText() const
{
    if (!m_viewModel)
        return {};
    return writtenTestStatusText(m_viewModel->mode(), isConnected(), m_viewModel->questionCount(),
                                 currentQuestionIndex());
}

bool WrittenTestScreenModel::isConnected() const
{
    return m_viewModel && m_viewModel->isConnected();
}

bool WrittenTestScreenModel::isConnecting() const
{
    return m_viewModel && m_viewModel->isConnecting();
}

bool WrittenTestScreenModel::isAlgorithmMode() const
{
    return m_viewModel && m_viewModel->mode() == WrittenTestRequestQuestionType::algorithm;
}

bool WrittenTestScreenModel::isWaitingForScreenshot() const
{
    return m_viewModel && m_viewModel->requestScreenshot()->running();
}

// Reports a negative index, or a view model that is gone, as 0. statusText passes this value on to
// be shown counted from 1, so the pill never shows page 0.
int WrittenTestScreenModel::currentQuestionIndex() const
{
    return m_viewModel ? std::max(0, m_viewModel->currentQuestionIndex()) : 0;
}

void WrittenTestScreenModel::setCurrentQuestionIndex(int index)
{
    // Compares with the view model's own index, not the clamped one: if that is -1, choosing page
    // 0 still counts as a change and is passed on.
    if (m_viewModel && index != m_viewModel->currentQuestionIndex())
        m_viewModel->setCurrentQuestionIndex(index);
}

QStringList WrittenTestScreenModel::languageLabels()
{
    // Listed as on the settings screen.
    return WrittenTestSettingsScreenModel::languages();
}

// The position is taken from the same array that chooseLanguage indexes, so an index read here can
// be handed back there. It is -1 when the view model is gone.
int WrittenTestScreenModel::languageIndex() const
{
    if (!m_viewModel)
        return -1;
    const auto* found = std::find(kWrittenTestAlgoProgrammingLangs.cbegin(), kWrittenTestAlgoProgrammingLangs.cend(),
                                  m_viewModel->algoProgrammingLang());
    return static_cast<int>(found - kWrittenTestAlgoProgrammingLangs.cbegin());
}

bool WrittenTestScreenModel::enableImageCropping() const
{
    return m_viewModel && m_viewModel->enableImageCropping();
}

bool WrittenTestScreenModel::hasInstruction() const
{
    return m_viewModel && m_viewModel->currentSimpleWrittenQuestionInstruction().has_value();
}

QString WrittenTestScreenModel::instructionName() const
{
    // The optional is dereferenced only after hasInstruction() has found both the view model and a
    // value.
    return hasInstruction() ? m_viewModel->currentSimpleWrittenQuestionInstruction()->name : QString();
}

QString WrittenTestScreenModel::instructionDescription() const
{
    return hasInstruction() ? m_viewModel->currentSimpleWrittenQuestionInstruction()->description : QString();
}

void WrittenTestScreenModel::requestScreenshot()
{
    // Refuses a new request while one is running and also while a screenshot that has arrived is
    // still being cropped or submitted.
    if (m_viewModel && !m_isProcessingScreenshot && !isWaitingForScreenshot())
        runDetached(this, runRequestScreenshot());
}

QCoro::Task<void> WrittenTestScreenModel::runRequestScreenshot()
{
    // Both pointers live in the coroutine's frame, so they can still be tested after the wait even
    // if this object is gone.
    QPointer<WrittenTestScreenModel> self(this);
    QPointer<WrittenTestCopilotViewModel> viewModel = m_viewModel;
    co_await viewModel->requestScreenshot()->execute();
    if (!self || !viewModel)
        co_return;
    // This refers to the command's stored result, which is why the view model is tested first and
    // nothing is awaited while the reference is in use.
    const std::optional<Result<void>>& result = viewModel->requestScreenshot()->result();
    // Success needs no message here; the screenshot itself is collected by pickUpScreenshots.
    if (!result || !result->error())
        co_return;
    const WrittenTestBanner banner = writtenTestScreenshotErrorBanner(result->failure());
    m_services.notifications.showTopSnackBar(kBannerTime, banner.message, banner.title);
}

void WrittenTestScreenModel::toggleConnection()
{
    if (m_viewModel && !isConnecting())
        runDetached(this, runToggleConnection());
}

QCoro::Task<void> WrittenTestScreenModel::runToggleConnection()
{
    QPointer<WrittenTestScreenModel> self(this);
    QPointer<WrittenTestCopilotViewModel> viewModel = m_viewModel;
    std::optional<Result<void>> result;
    // The direction is fixed before the wait because isConnected() may answer differently
    // afterwards, and the failure text depends on what was attempted.
    const bool connecting = !viewModel->isConnected();
    if (connecting)
        result = co_await viewModel->connectToPc();
    else
        result = co_await viewModel->disconnectFromPc();
    if (!self || !result->error())
        co_return;
    qCWarning(lcWrittenTestScreen).noquote() << result->toString();
    m_services.notifications.showErrorToast(connecting ? writtenTestConnectFailureMessage(result->failure())
                                                       : writtenTestDisconnectFailureMessage());
}

// Pops the page at once while not connected. Otherwise it emits exitConfirmationRequested and
// ignores further calls until exitConfirmationClosed is called, so QML has to report a refused
// dialog as well as a confirmed one, or Back stays blocked.
void WrittenTestScreenModel::requestExit()
{
    if (m_isExitDialogShowing)
        return;
    if (!isConnected()) {
        m_services.navigator.pop();
        return;
    }
    m_isExitDialogShowing = true;
    emit exitConfirmationRequested();
}

void WrittenTestScreenModel::exitConfirmationClosed(bool confirmed)
{
    m_isExitDialogShowing = false;
    if (confirmed && m_viewModel)
        runDetached(this, disconnectAndLeave());
}

QCoro::Task<void> WrittenTestScreenModel::disconnectAndLeave()
{
    QPointer<WrittenTestScreenModel> self(this);
    // How the close went changes nothing: the state is idle either way.
    std::ignore = co_await m_viewModel->disconnectFromPc();
    // If the screen has closed during the disconnect, its page is already gone and a pop could
    // take away another one.
    if (self)
        m_services.navigator.pop();
}

void WrittenTestScreenModel::copyAnswer(const QString& answer)
{
    QGuiApplication::clipboard()->setText(answer);
    //% "Copied to clipboard"
    m_services.notifications.showInfoToast(qtTrId("written_test_session_copied"));
}

void WrittenTestScreenModel::chooseMode(bool algorithm)
{
    const auto mode = algorithm ? WrittenTestRequestQuestionType::algorithm : WrittenTestRequestQuestionType::simple;
    if (m_viewModel && m_viewModel->mode() != mode)
        m_viewModel->setMode(mode);
}

void WrittenTestScreenModel::chooseLanguage(int index)
{
    // The index comes from QML, so -1 for no selection and positions past the end of the array are
    // ignored.
    if (!m_viewModel || index < 0 || index >= static_cast<int>(kWrittenTestAlgoProgrammingLangs.size()))
        return;
    const WrittenTestAlgoProgrammingLang lang = kWrittenTestAlgoProgrammingLangs.at(static_cast<std::size_t>(index));
    if (lang != m_viewModel->algoProgrammingLang())
        m_viewModel->setAlgoProgrammingLang(lang);
}

void WrittenTestScreenModel::toggleCropping()
{
    if (m_viewModel)
        m_viewModel->setEnableImageCropping(!m_viewModel->enableImageCropping());
}

void WrittenTestScreenModel::showInstructions()
{
    runDetached(this, m_instructions->showList());
}

// Rows are synced before changed() is emitted, so bindings that read the question index or the
// status text again find the pages already there. A screenshot still in progress holds back only
// the pickup; rows and errors are handled on each call.
void WrittenTestScreenModel::onViewModelChanged()
{
    m_pages.sync(m_viewModel->writtenQuestionAnswers());
    emit changed();
    if (!m_isProcessingScreenshot)
        runDetached(this, pickUpScreenshots());
    checkForNewErrors();
}

// Hands over screenshots one after another until the view model has none. Changes that come during
// cropping don't start a second pickup, so the loop asks again after each one: if B arrives while
// A is being cropped, B is taken once A has been submitted.
QCoro::Task<void> WrittenTestScreenModel::pickUpScreenshots()
{
    QPointer<WrittenTestScreenModel> self(this);
    while (self && m_viewModel && !m_isProcessingScreenshot) {
        std::optional<QString> screenshot = m_viewModel->getLatestScreenshotData();
        if (!screenshot)
            co_return;
        // Has to be set before submit(), because a change signalled during it would otherwise
        // start another pickup.
        setProcessingScreenshot(true);
        co_await submit(std::move(*screenshot));
        if (!self)
            co_return;
        setProcessingScreenshot(false);
    }
}

// Makes a question of one screenshot. With cropping off the whole image is sent; with cropping on
// the cropped image is sent. When the cropper returns neither an image nor an error, nothing is
// sent and the screenshot is dropped.
QCoro::Task<void> WrittenTestScreenModel::submit(QString screenshot)
{
    if (!m_viewModel->enableImageCropping()) {
        m_viewModel->processImage(screenshot);
        co_return;
    }
    QPointer<WrittenTestScreenModel> self(this);
    const Result<std::optional<QString>> cropped = co_await m_services.cropper.cropB64(screenshot);
    if (!self || !m_viewModel)
        co_return;
    if (const Error* error = cropped.error()) {
        // The cropper's failures read "Failed to crop image: " and the cause, in every language.
        m_services.notifications.showErrorToast(error->error->toString());
        // A failed crop still submits the uncropped screenshot, so the question isn't lost.
        m_viewModel->processImage(screenshot);
    } else if (cropped.value()) {
        m_viewModel->processImage(*cropped.value());
    }
}

void WrittenTestScreenModel::setProcessingScreenshot(bool processing)
{
    if (m_isProcessingScreenshot == processing)
        return;
    m_isProcessingScreenshot = processing;
    emit changed();
}

void WrittenTestScreenModel::checkForNewErrors()
{
    const std::optional<qint64> code = m_viewModel->errorCode();
    if (!code)
        return;
    // The banner has to be built before consumeError(), while the code, message and relay code are
    // still pending. Consuming it then keeps the next change from showing the same error again.
    const WrittenTestBanner banner
        = writtenTestErrorBanner(*code, m_viewModel->errorMessage(), m_viewModel->errorRelayCode());
    m_viewModel->consumeError();
    m_services.notifications.showTopSnackBar(kBannerTime, banner.message, banner.title);
}

} // namespace vantoro
