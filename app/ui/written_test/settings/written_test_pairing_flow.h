#pragma once

#include "ui/written_test/written_test_pairing_status.h"
#include "ui/written_test/pairing_scanner/pairing_address_reader.h"

#include <QCoroTask>
#include <QObject>

namespace vantoro {

class DialogPresenter;
class NotificationManager;
class PageNavigator;
class WrittenTestCopilotViewModel;

// How the settings screen pairs the phone with a desktop: by the scanner or the paste
// dialog, after asking before it drops a connection that is up, then connecting. Failures
// reach the user as toasts and the network banner.
class WrittenTestPairingFlow final : public QObject {
    Q_OBJECT

public:
    // Each outlives the flow.
    struct Services {
        WrittenTestCopilotViewModel& viewModel;
        PageNavigator& navigator;
        DialogPresenter& dialogs;
        NotificationManager& notifications;
        PairingAddressReader reader;
    };

    explicit WrittenTestPairingFlow(Services services, QObject* parent = nullptr);

    [[nodiscard]] QCoro::Task<void> scan();
    [[nodiscard]] QCoro::Task<void> paste();
    // Connects to the address the view model holds.
    [[nodiscard]] QCoro::Task<void> connectToPc();

private:
    // Whether to go on: true unless a connection is up and the user keeps it.
    [[nodiscard]] QCoro::Task<bool> prepareForNewPairing();
    [[nodiscard]] QCoro::Task<void> pairWith(QString address, WrittenTestPairingSource source);

    Services m_services;
};

} // namespace vantoro
