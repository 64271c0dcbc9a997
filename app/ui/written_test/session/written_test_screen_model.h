#pragma once

#include "platform/audio/display_wake_lock.h"
#include "ui/written_test/written_test_copilot_view_model.h"
#include "utils/image_cropper.h"
#include "written_test_page_list_model.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantoro {

class DialogPresenter;
class NotificationManager;
class PageNavigator;
class WrittenTestInstructionDialogs;

struct WrittenTestScreenServices {
    NotificationManager& notifications;
    PageNavigator& navigator;
    // Where the instruction dialogs of the settings sheet show.
    DialogPresenter& dialogs;
    // Where the user crops a screenshot before it becomes a question.
    ImageCropper cropper;
    // Kept on while the screen shows; none where nothing keeps the display awake.
    std::unique_ptr<DisplayWakeLock> wakeLock{};
};

// The running written test of a view model the settings route owns: takes each screenshot the
// desktop sends through the cropping screen into a new question page, shows the view model's
// errors once each, and leaves only after asking while connected. Leaving ends nothing but
// what the user confirms; the answers go on streaming into the view model.
class WrittenTestScreenModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The written-test session route makes it")
    Q_PROPERTY(vantoro::WrittenTestCopilotViewModel* viewModel READ viewModel CONSTANT)
    Q_PROPERTY(vantoro::WrittenTestPageListModel* pages READ pages CONSTANT)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY changed)
    Q_PROPERTY(bool isConnecting READ isConnecting NOTIFY changed)
    Q_PROPERTY(bool isAlgorithmMode READ isAlgorithmMode NOTIFY changed)
    // A screenshot was asked for and has not arrived.
    Q_PROPERTY(bool isWaitingForScreenshot READ isWaitingForScreenshot NOTIFY changed)
    // A screenshot that arrived is being cropped or submitted.
    Q_PROPERTY(bool isProcessingScreenshot READ isProcessingScreenshot NOTIFY changed)
    Q_PROPERTY(int currentQuestionIndex READ currentQuestionIndex WRITE setCurrentQuestionIndex NOTIFY changed)
    Q_PROPERTY(QStringList languageLabels READ languageLabels CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)
    Q_PROPERTY(bool enableImageCropping READ enableImageCropping NOTIFY changed)
    Q_PROPERTY(bool hasInstruction READ hasInstruction NOTIFY changed)
    Q_PROPERTY(QString instructionName READ instructionName NOTIFY changed)
    Q_PROPERTY(QString instructionDescription READ instructionDescription NOTIFY changed)

public:
    static constexpr std::chrono::seconds kBannerTime{5};

    // The view model is the settings route's; when both routes close at once it may go first.
    WrittenTestScreenModel(WrittenTestCopilotViewModel& viewModel, WrittenTestScreenServices services,
                           QObject* parent = nullptr);
    ~WrittenTestScreenModel() override;
    WrittenTestScreenModel(const WrittenTestScreenModel&) = delete;
    WrittenTestScreenModel& operator=(const WrittenTestScreenModel&) = delete;
    WrittenTestScreenModel(WrittenTestScreenModel&&) = delete;
    WrittenTestScreenModel& operator=(WrittenTestScreenModel&&) = delete;

    [[nodiscard]] WrittenTestCopilotViewModel* viewModel() const { return m_viewModel; }
    [[nodiscard]] WrittenTestPageListModel* pages() { return &m_pages; }
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] bool isConnected() const;
    [[nodiscard]] bool isConnecting() const;
    [[nodiscard]] bool isAlgorithmMode() const;
    [[nodiscard]] bool isWaitingForScreenshot() const;
    [[nodiscard]] bool isProcessingScreenshot() const { return m_isProcessingScreenshot; }
    [[nodiscard]] int currentQuestionIndex() const;
    void setCurrentQuestionIndex(int index);
    [[nodiscard]] static QStringList languageLabels();
    [[nodiscard]] int languageIndex() const;
    [[nodiscard]] bool enableImageCropping() const;
    [[nodiscard]] bool hasInstruction() const;
    [[nodiscard]] QString instructionName() const;
    [[nodiscard]] QString instructionDescription() const;

    // The screenshot button: asks the desktop; a failure shows in the top bar.
    Q_INVOKABLE void requestScreenshot();
    // The app bar's stop or play button.
    Q_INVOKABLE void toggleConnection();
    // Back: leaves at once while not connected, else asks first (once at a time).
    Q_INVOKABLE void requestExit();
    // The exit confirmation closed; confirmed disconnects and then leaves.
    Q_INVOKABLE void exitConfirmationClosed(bool confirmed);
    Q_INVOKABLE void copyAnswer(const QString& answer);
    // The settings sheet's choices.
    Q_INVOKABLE void chooseMode(bool algorithm);
    Q_INVOKABLE void chooseLanguage(int index);
    Q_INVOKABLE void toggleCropping();
    // The sheet's "View": the instruction list, kept open over edits and deletions.
    Q_INVOKABLE void showInstructions();

signals:
    void changed();
    void exitConfirmationRequested();

private:
    void onViewModelChanged();
    void checkForNewErrors();
    [[nodiscard]] QCoro::Task<void> pickUpScreenshots();
    [[nodiscard]] QCoro::Task<void> submit(QString screenshot);
    [[nodiscard]] QCoro::Task<void> runRequestScreenshot();
    [[nodiscard]] QCoro::Task<void> runToggleConnection();
    [[nodiscard]] QCoro::Task<void> disconnectAndLeave();
    void setProcessingScreenshot(bool processing);

    // Owned by the settings route, which may close together with this one.
    QPointer<WrittenTestCopilotViewModel> m_viewModel;
    WrittenTestScreenServices m_services;
    WrittenTestPageListModel m_pages;
    WrittenTestInstructionDialogs* m_instructions;
    bool m_isProcessingScreenshot = false;
    bool m_isExitDialogShowing = false;
};

} // namespace vantoro
