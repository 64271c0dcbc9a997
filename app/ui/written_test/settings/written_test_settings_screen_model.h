#pragma once

#include "ui/written_test/pairing_scanner/pairing_address_reader.h"
#include "ui/written_test/instructions/written_test_instruction_dialogs.h"
#include "ui/written_test/settings/written_test_pairing_flow.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

class DialogPresenter;
class NotificationManager;
class PageNavigator;
class WrittenTestCopilotViewModel;

// What the written-test settings screen is made with besides its view model; each outlives it.
struct WrittenTestSettingsScreenServices {
    PageNavigator& navigator;
    DialogPresenter& dialogs;
    NotificationManager& notifications;
    PairingAddressReader reader;
};

// The written-test settings screen: what it shows of the view model (mode, instruction,
// language, pairing) and what its controls do. Its one state of its own is whether the
// session screen is being opened.
class WrittenTestSettingsScreenModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The written-test settings route makes it")
    Q_PROPERTY(Content content READ content NOTIFY changed)
    Q_PROPERTY(bool algorithmMode READ algorithmMode NOTIFY changed)
    Q_PROPERTY(bool hasInstruction READ hasInstruction NOTIFY changed)
    Q_PROPERTY(QString instructionName READ instructionName NOTIFY changed)
    Q_PROPERTY(QString instructionDescription READ instructionDescription NOTIFY changed)
    Q_PROPERTY(QStringList languages READ languages CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    Q_PROPERTY(bool connecting READ connecting NOTIFY changed)
    Q_PROPERTY(bool statusShown READ statusShown NOTIFY changed)
    Q_PROPERTY(QString statusIcon READ statusIcon NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(int statusTone READ statusTone NOTIFY changed)
    Q_PROPERTY(QString scanText READ scanText NOTIFY changed)
    Q_PROPERTY(QString scanIcon READ scanIcon NOTIFY changed)
    Q_PROPERTY(bool retryShown READ retryShown NOTIFY changed)
    Q_PROPERTY(bool starting READ starting NOTIFY changed)
    Q_PROPERTY(bool startEnabled READ startEnabled NOTIFY changed)

public:
    enum class Content { Loading, Failed, Ready };
    Q_ENUM(Content)

    WrittenTestSettingsScreenModel(WrittenTestCopilotViewModel& viewModel, WrittenTestSettingsScreenServices services,
                                   QObject* parent = nullptr);

    [[nodiscard]] Content content() const;
    [[nodiscard]] bool algorithmMode() const;
    [[nodiscard]] bool hasInstruction() const;
    [[nodiscard]] QString instructionName() const;
    [[nodiscard]] QString instructionDescription() const;
    [[nodiscard]] static QStringList languages();
    [[nodiscard]] int languageIndex() const;
    [[nodiscard]] bool connected() const;
    [[nodiscard]] bool connecting() const;
    [[nodiscard]] bool statusShown() const;
    [[nodiscard]] QString statusIcon() const;
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] int statusTone() const;
    [[nodiscard]] QString scanText() const;
    [[nodiscard]] QString scanIcon() const;
    // Only a failed attempt whose address the view model kept can be tried again.
    [[nodiscard]] bool retryShown() const;
    [[nodiscard]] bool starting() const { return m_starting; }
    [[nodiscard]] bool startEnabled() const { return connected() && !m_starting; }

    Q_INVOKABLE void retryLoad();
    // Choosing the mode already chosen changes nothing.
    Q_INVOKABLE void setAlgorithmMode(bool algorithm);
    // Stores the choice at once.
    Q_INVOKABLE void chooseLanguage(int index);
    Q_INVOKABLE void showInstructions();
    Q_INVOKABLE void scanPairingCode();
    Q_INVOKABLE void pastePairingAddress();
    Q_INVOKABLE void retryPairing();
    // Opens the session screen with the view model; a second tap while it opens does nothing.
    Q_INVOKABLE void start();
    Q_INVOKABLE void goBack();

signals:
    void changed();

private:
    [[nodiscard]] QCoro::Task<void> openSession();

    WrittenTestCopilotViewModel& m_viewModel;
    PageNavigator& m_navigator;
    WrittenTestPairingFlow* m_pairing;
    WrittenTestInstructionDialogs* m_instructions;
    bool m_starting = false;
};

} // namespace vantoro
