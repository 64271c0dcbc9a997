/*
 * Pairs the written test with a computer, by scanning or by pasting an address. Both ways first
 * run prepareForNewPairing, which asks before it ends an existing connection, then get an address
 * and pass it to pairWith, which applies it and connects. Declining the question or closing the
 * scanner or dialog without an address ends the flow quietly. The flow can be destroyed during any
 * wait, so each step tests a QPointer to itself before going on.
 */
#include "ui/written_test/settings/written_test_pairing_flow.h"

#include "application/phone_relay/relay_refusal.h"
#include "ui/core/ui/confirm_dialog_model.h"
#include "ui/written_test/written_test_copilot_view_model.h"
#include "ui/written_test/written_test_relay_error_message.h"
#include "ui/written_test/pairing_scanner/pairing_address_dialog_model.h"
#include "utils/dialog_presenter.h"
#include "utils/logging.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"

#include <QPointer>

#include <chrono>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcWrittenTestPairingFlow, "WrittenTestPairingFlow")

constexpr std::chrono::seconds kNetworkBannerDuration{5};

// A page or dialog may close with something other than a string, for example when it is dismissed.
// That becomes an empty address, which the callers take as nothing to pair with.
QString addressOf(const QVariant& closedWith)
{
    return closedWith.typeId() == QMetaType::QString ? closedWith.toString() : QString();
}

} // namespace

WrittenTestPairingFlow::WrittenTestPairingFlow(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
{
}

QCoro::Task<void> WrittenTestPairingFlow::scan()
{
    const QPointer<WrittenTestPairingFlow> self(this);
    // Taken before the first wait, so the coroutine holds the navigator itself and needn't reach
    // it through m_services later.
    PageNavigator& navigator = m_services.navigator;
    const bool goOn = co_await prepareForNewPairing();
    if (!self || !goOn)
        co_return;
    const QVariant scanned = co_await navigator.pushLocation(u"/copilot/written-test/scanner"_qs);
    const QString address = addressOf(scanned);
    if (self && !address.isEmpty())
        co_await pairWith(address, WrittenTestPairingSource::scan);
}

QCoro::Task<void> WrittenTestPairingFlow::paste()
{
    const QPointer<WrittenTestPairingFlow> self(this);
    DialogPresenter& dialogs = m_services.dialogs;
    const bool goOn = co_await prepareForNewPairing();
    if (!self || !goOn)
        co_return;
    // The dialog's model lives in this frame, which outlives the dialog.
    PairingAddressDialogModel dialogModel(PcRelayPurpose::writtenTest, m_services.reader);
    const DialogRoute route{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/written_test/pairing_scanner/PairingAddressDialog.qml"_qs),
                            .viewModel = &dialogModel};
    const QString address = addressOf(co_await dialogs.showDialog(route));
    if (self && !address.isEmpty())
        co_await pairWith(address, WrittenTestPairingSource::paste);
}

// Returns true when a new pairing may start: at once if nothing is connected, else after the user
// agreed and the disconnect has finished. It returns false when the user declines or this object
// is gone, and then the caller must stop.
QCoro::Task<bool> WrittenTestPairingFlow::prepareForNewPairing()
{
    if (!m_services.viewModel.isConnected())
        co_return true;
    const QPointer<WrittenTestPairingFlow> self(this);
    WrittenTestCopilotViewModel* viewModel = &m_services.viewModel;
    NotificationManager& notifications = m_services.notifications;
    ConfirmDialogModel::Texts question{
        //% "Change computer"
        .title = qtTrId("written_test_change_computer"),
        .iconName = u"sync"_qs,
        //% "Changing computers will disconnect the current connection. You will need to scan again or paste a pairing
        //address."
        .message = qtTrId("written_test_change_computer_message"),
        .confirmText = qtTrId("written_test_change_computer"),
        .destructive = false,
    };
    const bool confirmed = co_await askToConfirm(m_services.dialogs, std::move(question));
    if (!self || !confirmed)
        co_return false;
    const Result<void> disconnected = co_await viewModel->disconnectFromPc();
    if (!self)
        co_return false;
    // The view model is idle whatever the close reported, so the new pairing goes on.
    if (disconnected.error()) {
        // A failed disconnect is logged and shown but doesn't cancel the pairing.
        qCWarning(lcWrittenTestPairingFlow).noquote() << disconnected.failure()->toString();
        notifications.showErrorToast(writtenTestDisconnectFailureMessage());
    }
    co_return true;
}

// Takes the address by value so that the coroutine's frame owns it. Connecting is tried only when
// the view model accepts the address; a rejected one shows an error toast and leads to no
// connection attempt.
QCoro::Task<void> WrittenTestPairingFlow::pairWith(QString address, WrittenTestPairingSource source)
{
    if (m_services.viewModel.applyPairingAddress(address, source)) {
        co_await connectToPc();
        co_return;
    }
    m_services.notifications.showErrorToast(qtTrId("pairing_address_dialog_error"));
}

QCoro::Task<void> WrittenTestPairingFlow::connectToPc()
{
    const QPointer<WrittenTestPairingFlow> self(this);
    NotificationManager& notifications = m_services.notifications;
    const Result<void> connected = co_await m_services.viewModel.connectToPc();
    if (!self || !connected.error())
        co_return;
    // A failure that isn't a relay refusal gives a null pointer here, so no code is passed and the
    // message is chosen without one.
    const PcRelayClientException* refusal = relayRefusal(connected.failure());
    const std::optional<QString> code = refusal ? std::optional(refusal->code()) : std::nullopt;
    //% "Network Error"
    notifications.showTopSnackBar(kNetworkBannerDuration, writtenTestRelayErrorMessage(code),
                                  qtTrId("written_test_network_error"));
}

} // namespace vantoro
