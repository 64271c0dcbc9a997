#pragma once

#include "domain/models/interview/simple_written_test_question_instruction.h"
#include "domain/models/interview/written_test_algo_programming_lang.h"
#include "domain/models/interview/written_test_request_question_type.h"
#include "platform/pc_relay/pc_relay_event.h"
#include "platform/pc_relay/pc_relay_host_rules.h"
#include "platform/pc_relay/pc_relay_pairing_info.h"
#include "ui/written_test/written_test_pairing_status.h"
#include "ui/written_test/written_test_question_pages.h"
#include "utils/command.h"
#include "utils/completer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

namespace vantoro {

class AnalyticsProperties;
class AppAnalyticsService;
class Clock;
class InterviewPreferencesRepository;
class TimerHandle;
class UserRatingRepository;
class PhoneRelaySession;
class WrittenTestRepository;

// What the written-test view model is made with; every reference outlives it.
struct WrittenTestCopilotServices {
    AppAnalyticsService& analytics;
    InterviewPreferencesRepository& preferences;
    WrittenTestRepository& writtenTests;
    UserRatingRepository& ratings;
    // Bounds the relay's connect and the screenshot requests.
    Clock& clock;
    PcRelayHostRules hostRules = PcRelayHostRules::fromEnvironment();
};

// The phone's written-test copilot: pairs with the desktop relay from a scanned or pasted
// address, asks it for screenshots, turns each into a question page whose answer streams in,
// and holds the session's choices and one pending error for the screens. The settings route
// makes and disposes it; the session route borrows it.
class WrittenTestCopilotViewModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The written-test settings route makes it")
    Q_PROPERTY(vantoro::CommandBase* load READ load CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* requestScreenshot READ requestScreenshot CONSTANT)
    Q_PROPERTY(vantoro::WrittenTestRequestQuestionType mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(vantoro::WrittenTestAlgoProgrammingLang algoProgrammingLang READ algoProgrammingLang WRITE
                   setAlgoProgrammingLang NOTIFY changed)
    Q_PROPERTY(bool enableImageCropping READ enableImageCropping WRITE setEnableImageCropping NOTIFY changed)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY changed)
    Q_PROPERTY(bool isConnecting READ isConnecting NOTIFY changed)
    Q_PROPERTY(vantoro::WrittenTestPairingStatus pairingStatus READ pairingStatus NOTIFY changed)
    Q_PROPERTY(QString pairingErrorCode READ pairingErrorCodeText NOTIFY changed)
    Q_PROPERTY(bool holdsPairingAddress READ holdsPairingAddress NOTIFY changed)
    Q_PROPERTY(QString networkConnectionEndpoint READ networkConnectionEndpointText NOTIFY changed)
    Q_PROPERTY(int currentQuestionIndex READ currentQuestionIndex WRITE setCurrentQuestionIndex NOTIFY changed)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY changed)

public:
    static constexpr std::chrono::seconds kScreenshotTimeout{9};
    // Error slot codes of the relay itself.
    static constexpr qint64 kConnectionEndedError = -10001;
    static constexpr qint64 kDesktopError = -10002;

    WrittenTestCopilotViewModel(WrittenTestCopilotServices services, WrittenTestRequestQuestionType mode,
                                QObject* parent = nullptr);
    ~WrittenTestCopilotViewModel() override;

    [[nodiscard]] Command0<void>* load() const { return m_load; }
    [[nodiscard]] Command0<void>* requestScreenshot() const { return m_requestScreenshot; }

    [[nodiscard]] WrittenTestRequestQuestionType mode() const { return m_mode; }
    void setMode(WrittenTestRequestQuestionType mode);
    [[nodiscard]] bool enableImageCropping() const { return m_enableImageCropping; }
    void setEnableImageCropping(bool enabled);

    // Instructions for general questions and the language of algorithm questions.
    [[nodiscard]] WrittenTestAlgoProgrammingLang algoProgrammingLang() const { return m_algoProgrammingLang; }
    // Stores the language without waiting for the store.
    void setAlgoProgrammingLang(WrittenTestAlgoProgrammingLang lang);
    [[nodiscard]] const QList<SimpleWrittenTestQuestionInstruction>& simpleWrittenTestQuestionInstructions() const
    {
        return m_instructions;
    }
    [[nodiscard]] const std::optional<SimpleWrittenTestQuestionInstruction>&
    currentSimpleWrittenQuestionInstruction() const
    {
        return m_currentInstruction;
    }
    // The selection is not stored: the next load starts at the first instruction.
    void setCurrentSimpleWrittenQuestionInstruction(SimpleWrittenTestQuestionInstruction instruction);
    // Each saves the whole list; a failed save puts the list and the selection back as they were.
    [[nodiscard]] QCoro::Task<Result<bool>>
    addSimpleWrittenTestQuestionInstruction(SimpleWrittenTestQuestionInstruction instruction);
    [[nodiscard]] QCoro::Task<Result<bool>>
    removeSimpleWrittenTestQuestionInstruction(SimpleWrittenTestQuestionInstruction instruction);
    // The edited instruction moves to the end of the list.
    [[nodiscard]] QCoro::Task<Result<bool>>
    updateSimpleWrittenTestQuestionInstruction(SimpleWrittenTestQuestionInstruction old,
                                               SimpleWrittenTestQuestionInstruction updated);

    // Pairing with the desktop.
    [[nodiscard]] bool isConnected() const;
    [[nodiscard]] bool isConnecting() const;
    [[nodiscard]] WrittenTestPairingStatus pairingStatus() const { return m_pairingStatus; }
    [[nodiscard]] const std::optional<QString>& pairingErrorCode() const { return m_pairingErrorCode; }
    [[nodiscard]] QString pairingErrorCodeText() const { return m_pairingErrorCode.value_or(QString()); }
    [[nodiscard]] const std::optional<PcRelayPairingInfo>& pairingInfo() const { return m_pairingInfo; }
    [[nodiscard]] bool holdsPairingAddress() const { return m_pairingInfo.has_value(); }
    [[nodiscard]] std::optional<WrittenTestPairingSource> pairingSource() const { return m_pairingSource; }
    // "host:port" of the desktop, kept after connecting so that it can be shown.
    [[nodiscard]] std::optional<QString> networkConnectionEndpoint() const;
    [[nodiscard]] QString networkConnectionEndpointText() const
    {
        return networkConnectionEndpoint().value_or(QString());
    }
    // False, changing nothing, while connected or connecting; a rejected address fails the pairing.
    Q_INVOKABLE bool applyPairingAddress(const QString& address, vantoro::WrittenTestPairingSource source);
    [[nodiscard]] QCoro::Task<Result<void>> connectToPc();
    // The state is idle at once; the result says whether the close went cleanly.
    [[nodiscard]] QCoro::Task<Result<void>> disconnectFromPc();

    // The last screenshot, handed out once.
    [[nodiscard]] std::optional<QString> getLatestScreenshotData();

    // The pending error for the session screen; one at a time, a new one replaces it.
    [[nodiscard]] std::optional<qint64> errorCode() const { return m_errorCode; }
    [[nodiscard]] const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    [[nodiscard]] const std::optional<QString>& errorRelayCode() const { return m_errorRelayCode; }
    Q_INVOKABLE void consumeError();

    // Question pages.
    [[nodiscard]] QList<WrittenQuestionAnswer> writtenQuestionAnswers() const { return m_pages.pages(); }
    [[nodiscard]] int questionCount() const { return m_pages.count(); }
    [[nodiscard]] int currentQuestionIndex() const { return m_currentQuestionIndex; }
    void setCurrentQuestionIndex(int index);
    // Asks the service about a screenshot (a data URI); each question streams on its own page.
    Q_INVOKABLE void processImage(const QString& dataUri);

    [[nodiscard]] bool isDisposed() const { return m_disposed; }
    // Ends the connection and every answer stream; nothing notifies afterwards.
    void dispose();

signals:
    void changed();

private:
    [[nodiscard]] QCoro::Task<Result<void>> runLoad();
    [[nodiscard]] QCoro::Task<Result<void>> loadInstructions();
    [[nodiscard]] QCoro::Task<Result<void>> loadAlgoProgrammingLang();
    // Saves the list as it now is; on failure restores `list` and `current` and notifies.
    [[nodiscard]] QCoro::Task<Result<bool>>
    saveInstructions(QList<SimpleWrittenTestQuestionInstruction> list,
                     std::optional<SimpleWrittenTestQuestionInstruction> current);
    [[nodiscard]] QCoro::Task<Result<void>> runRequestScreenshot();
    void clearPairingAddress(bool keepEndpoint);
    void onRelayEvent(const PcRelayEvent& event);
    void onScreenshot(const PcRelayScreenshotEvent& event);
    void onDesktopError(const PcRelayErrorEvent& event);
    void onConnectionTerminated(const Failure& cause);
    // Ends the outstanding request exactly once; later endings have no effect.
    void completeScreenshotRequest(Result<void> result, bool notify = true);
    void setError(qint64 code, std::optional<QString> message, std::optional<QString> relayCode = std::nullopt);
    void trackInterviewAction(const QString& action, const AnalyticsProperties& properties);
    void notifyListeners();

    WrittenTestCopilotServices m_services;
    WrittenTestRequestQuestionType m_mode;
    WrittenTestAlgoProgrammingLang m_algoProgrammingLang = WrittenTestAlgoProgrammingLang::python;
    bool m_enableImageCropping = true;
    QList<SimpleWrittenTestQuestionInstruction> m_instructions;
    std::optional<SimpleWrittenTestQuestionInstruction> m_currentInstruction;

    PhoneRelaySession* m_relay;
    std::optional<PcRelayPairingInfo> m_pairingInfo;
    std::optional<QString> m_pairingHost;
    std::optional<int> m_pairingPort;
    std::optional<WrittenTestPairingSource> m_pairingSource;
    WrittenTestPairingStatus m_pairingStatus = WrittenTestPairingStatus::idle;
    std::optional<QString> m_pairingErrorCode;

    std::optional<qint64> m_errorCode;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_errorRelayCode;

    std::optional<QString> m_latestScreenshotData;
    std::optional<Completer<Result<void>>> m_pendingScreenshotRequest;
    std::optional<QString> m_pendingScreenshotRequestId;
    std::unique_ptr<TimerHandle> m_screenshotTimer;

    WrittenTestQuestionPages m_pages;
    int m_currentQuestionIndex = 0;
    bool m_disposed = false;

    Command0<void>* m_load;
    Command0<void>* m_requestScreenshot;
};

} // namespace vantoro
