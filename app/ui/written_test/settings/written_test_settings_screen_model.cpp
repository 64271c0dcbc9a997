/*
 * Answers the screen's reads from the view model at each call and turns its taps into calls on the
 * view model, the pairing flow and the instruction dialogs. No shown value is cached: the view
 * model and its load command both feed one changed signal, after which the properties are read
 * again. Pairing, dialogs and navigation run detached, so the tap handlers return without waiting
 * for them.
 */
#include "ui/written_test/settings/written_test_settings_screen_model.h"

#include "ui/written_test/written_test_copilot_view_model.h"
#include "ui/written_test/settings/written_test_pairing_status_line.h"
#include "utils/detached.h"
#include "utils/page_navigator.h"

#include <QPointer>

namespace vantoro {

namespace {

// The status getters each build the line anew, so icon, text and tone agree as long as the view
// model does not change between the reads.
std::optional<WrittenTestPairingStatusLine> statusLineOf(const WrittenTestCopilotViewModel& viewModel)
{
    return writtenTestPairingStatusLine(viewModel.pairingStatus(), viewModel.pairingErrorCode(),
                                        viewModel.networkConnectionEndpoint());
}

} // namespace

// Only the reader is moved out of the services; the rest are references, so the dialogs and
// notifications can still be handed to the second child. Both children have this object as parent
// and are deleted with it.
WrittenTestSettingsScreenModel::WrittenTestSettingsScreenModel(WrittenTestCopilotViewModel& viewModel,
                                                               WrittenTestSettingsScreenServices services,
                                                               QObject* parent)
    : QObject(parent)
    , m_viewModel(viewModel)
    , m_navigator(services.navigator)
    , m_pairing(new WrittenTestPairingFlow({.viewModel = viewModel,
                                            .navigator = services.navigator,
                                            .dialogs = services.dialogs,
                                            .notifications = services.notifications,
                                            .reader = std::move(services.reader)},
                                           this))
    , m_instructions(new WrittenTestInstructionDialogs(
          {.viewModel = viewModel, .dialogs = services.dialogs, .notifications = services.notifications},
          WrittenTestInstructionDialogs::Variant::settings, {}, this))
{
    // Both signals are needed: content() reads the load command, and a load that fails returns
    // without a notification from the view model.
    connect(&viewModel, &WrittenTestCopilotViewModel::changed, this, &WrittenTestSettingsScreenModel::changed);
    connect(viewModel.load(), &CommandBase::changed, this, &WrittenTestSettingsScreenModel::changed);
}

WrittenTestSettingsScreenModel::Content WrittenTestSettingsScreenModel::content() const
{
    // Running is tested first, so a retry after a failure shows Loading and not the earlier error.
    // A command without an error counts as Ready.
    const CommandBase& load = *m_viewModel.load();
    if (load.running())
        return Content::Loading;
    return load.resultKind() == CommandBase::ResultKind::Error ? Content::Failed : Content::Ready;
}

bool WrittenTestSettingsScreenModel::algorithmMode() const
{
    return m_viewModel.mode() == WrittenTestRequestQuestionType::algorithm;
}

bool WrittenTestSettingsScreenModel::hasInstruction() const
{
    return m_viewModel.currentSimpleWrittenQuestionInstruction().has_value();
}

// Empty when no instruction is current; hasInstruction() tells that apart from an instruction with
// an empty name.
QString WrittenTestSettingsScreenModel::instructionName() const
{
    const auto& current = m_viewModel.currentSimpleWrittenQuestionInstruction();
    return current ? current->name : QString();
}

QString WrittenTestSettingsScreenModel::instructionDescription() const
{
    const auto& current = m_viewModel.currentSimpleWrittenQuestionInstruction();
    return current ? current->description : QString();
}

// Positions matter: languageIndex() and chooseLanguage() count in
// kWrittenTestAlgoProgrammingLangs, so a new language must go to the same place in both lists.
QStringList WrittenTestSettingsScreenModel::languages()
{
    // The same in every language, in the order of the choices.
    return {u"Python"_qs, u"Java"_qs, u"C++"_qs, u"JavaScript"_qs, u"Golang"_qs};
}

int WrittenTestSettingsScreenModel::languageIndex() const
{
    const auto chosen = std::find(kWrittenTestAlgoProgrammingLangs.begin(), kWrittenTestAlgoProgrammingLangs.end(),
                                  m_viewModel.algoProgrammingLang());
    // The distance from the start is the index: the first entry gives 0. A language that is not in
    // the list would give the list's size, one past the last entry.
    return static_cast<int>(chosen - kWrittenTestAlgoProgrammingLangs.begin());
}

bool WrittenTestSettingsScreenModel::connected() const
{
    return m_viewModel.isConnected();
}

bool WrittenTestSettingsScreenModel::connecting() const
{
    return m_viewModel.isConnecting();
}

bool WrittenTestSettingsScreenModel::statusShown() const
{
    return statusLineOf(m_viewModel).has_value();
}

QString WrittenTestSettingsScreenModel::statusIcon() const
{
    const auto line = statusLineOf(m_viewModel);
    return line ? line->icon : QString();
}

QString WrittenTestSettingsScreenModel::statusText() const
{
    const auto line = statusLineOf(m_viewModel);
    return line ? line->text : QString();
}

int WrittenTestSettingsScreenModel::statusTone() const
{
    const auto line = statusLineOf(m_viewModel);
    // Neutral stands in while idle, when statusShown() is false.
    return line ? line->tone : AppBadgeTone::Neutral;
}

QString WrittenTestSettingsScreenModel::scanText() const
{
    if (connected())
        return qtTrId("written_test_change_computer");
    //% "Connecting to computer…"
    return connecting() ? qtTrId("written_test_pairing_connecting")
                        //% "Scan to connect"
                        : qtTrId("written_test_scan_to_connect");
}

QString WrittenTestSettingsScreenModel::scanIcon() const
{
    return connected() ? u"sync"_qs : u"qr_code_scanner"_qs;
}

bool WrittenTestSettingsScreenModel::retryShown() const
{
    // The view model keeps the address after connection_failed but drops it after pairing_expired,
    // so only the first of these can be retried.
    return m_viewModel.pairingStatus() == WrittenTestPairingStatus::failed && m_viewModel.holdsPairingAddress();
}

void WrittenTestSettingsScreenModel::retryLoad()
{
    // The outcome is not awaited here; it reaches content() through the command's changed signal.
    m_viewModel.load()->execute();
}

void WrittenTestSettingsScreenModel::setAlgorithmMode(bool algorithm)
{
    // The view model's setMode() notifies even for an equal value, so this test is what keeps a
    // repeated choice quiet.
    if (algorithm == algorithmMode())
        return;
    m_viewModel.setMode(algorithm ? WrittenTestRequestQuestionType::algorithm : WrittenTestRequestQuestionType::simple);
}

void WrittenTestSettingsScreenModel::chooseLanguage(int index)
{
    // An index outside the list, such as -1 for no selection, is ignored before at() sees it.
    if (index < 0 || index >= static_cast<int>(kWrittenTestAlgoProgrammingLangs.size()))
        return;
    m_viewModel.setAlgoProgrammingLang(kWrittenTestAlgoProgrammingLangs.at(static_cast<size_t>(index)));
}

void WrittenTestSettingsScreenModel::showInstructions()
{
    runDetached(this, m_instructions->showList());
}

void WrittenTestSettingsScreenModel::scanPairingCode()
{
    // Only an attempt under way blocks this. With a connection up the flow still runs, and asks
    // before dropping it.
    if (!connecting())
        runDetached(this, m_pairing->scan());
}

void WrittenTestSettingsScreenModel::pastePairingAddress()
{
    if (!connecting())
        runDetached(this, m_pairing->paste());
}

void WrittenTestSettingsScreenModel::retryPairing()
{
    // The conditions are tested again because a tap can arrive after the status has moved on.
    if (retryShown() && !connecting())
        runDetached(this, m_pairing->connectToPc());
}

void WrittenTestSettingsScreenModel::start()
{
    // openSession() sets m_starting before its first wait, so a second call already finds
    // startEnabled() false.
    if (!startEnabled())
        return;
    runDetached(this, openSession());
}

QCoro::Task<void> WrittenTestSettingsScreenModel::openSession()
{
    // This object may be destroyed while the push is awaited, so nothing of it is touched
    // afterwards until the pointer has been checked.
    const QPointer<WrittenTestSettingsScreenModel> self(this);
    m_starting = true;
    emit changed();
    PageNavigator& navigator = m_navigator;
    // The session page gets a pointer to this same view model, not a copy, so both screens share
    // one connection and the view model must outlive the page.
    co_await navigator.pushLocation(u"/copilot/written-test/session"_qs, QVariant::fromValue(&m_viewModel));
    if (!self)
        co_return;
    m_starting = false;
    emit changed();
}

void WrittenTestSettingsScreenModel::goBack()
{
    m_navigator.pop();
}

} // namespace vantoro
