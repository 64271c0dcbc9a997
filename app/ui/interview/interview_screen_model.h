#pragma once

#include "platform/audio/display_wake_lock.h"
#include "platform/overlay/desktop_overlay_client.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/interview_capture_mode.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace vantoro {

class CopilotSessionState;
class DialogPresenter;
class ExpandedTranscriptSignature;
class NotificationManager;
class PageNavigator;

struct InterviewScreenServices {
    NotificationManager& notifications;
    PageNavigator& navigator;
    // Shows the settings sheet and its dialogs; none opens no sheet.
    DialogPresenter* dialogs = nullptr;
    // Kept on while the screen shows; none where nothing keeps the display awake.
    std::unique_ptr<DisplayWakeLock> wakeLock{};
    // The desktop's floating answer card; none where there is no card.
    std::unique_ptr<DesktopOverlayClient> overlay{};
};

// The running interview screen of a view model the settings route owns: the banners of
// errors, notices and new questions, the new-question marks of the wide layout, the typed
// question, back and end, the floating card, the app's lifecycle and the display. Leaving
// the screen ends the session and forgets its messages.
class InterviewScreenModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The interview session route makes it")
    Q_PROPERTY(vantoro::CopilotViewModel* viewModel READ viewModel CONSTANT)
    Q_PROPERTY(vantoro::CopilotSessionState* session READ session NOTIFY viewModelGone)
    // False once the view model went before the page (both routes closing at once): the
    // page then stops showing a session that no longer exists.
    Q_PROPERTY(bool hasViewModel READ hasViewModel NOTIFY viewModelGone)
    Q_PROPERTY(bool usesExpandedContent READ usesExpandedContent WRITE setUsesExpandedContent NOTIFY
                   usesExpandedContentChanged)
    Q_PROPERTY(QStringList newQuestionIds READ newQuestionIds NOTIFY newQuestionIdsChanged)
    Q_PROPERTY(QString typedQuestion READ typedQuestion WRITE setTypedQuestion NOTIFY typedQuestionChanged)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool translating READ translating NOTIFY changed)
    Q_PROPERTY(int showTranslation READ showTranslationIndex NOTIFY changed)
    Q_PROPERTY(bool singleStream READ singleStream NOTIFY changed)
    Q_PROPERTY(QString modelTierLabel READ modelTierLabel NOTIFY changed)
    Q_PROPERTY(QString emptySessionHint READ emptySessionHint NOTIFY changed)
    Q_PROPERTY(QString emptyAnswerMessage READ emptyAnswerMessage NOTIFY changed)
    Q_PROPERTY(QString emptyTranscriptMessage READ emptyTranscriptMessage NOTIFY changed)
    // What tells the wide transcript that it changed: differs whenever transcriptSignature()
    // does, and is 0 while the transcript is empty.
    Q_PROPERTY(qint64 transcriptKey READ transcriptKey NOTIFY textsChanged)
    // The wide view's heading of the selected question.
    Q_PROPERTY(QString currentQuestionText READ currentQuestionText NOTIFY textsChanged)
    // The original under it, where a translation leads; empty otherwise.
    Q_PROPERTY(QString currentQuestionOriginal READ currentQuestionOriginal NOTIFY textsChanged)
    // The narrow layout's title.
    Q_PROPERTY(QString compactStatus READ compactStatus NOTIFY textsChanged)
    // The wide toolbar's question pill and the questions panel's count.
    Q_PROPERTY(QString questionProgress READ questionProgress NOTIFY textsChanged)
    Q_PROPERTY(QString questionCount READ questionCount NOTIFY textsChanged)
    // In place of a question's missing answer: it is on its way, or, once the session has
    // ended, that none came.
    Q_PROPERTY(QString missingAnswerText READ missingAnswerText NOTIFY changed)

public:
    // The view model is the settings route's; when both routes close at once it may go first.
    InterviewScreenModel(CopilotViewModel& viewModel, InterviewScreenServices services, QObject* parent = nullptr);
    ~InterviewScreenModel() override;
    InterviewScreenModel(const InterviewScreenModel&) = delete;
    InterviewScreenModel& operator=(const InterviewScreenModel&) = delete;
    InterviewScreenModel(InterviewScreenModel&&) = delete;
    InterviewScreenModel& operator=(InterviewScreenModel&&) = delete;

    [[nodiscard]] CopilotViewModel* viewModel() const { return m_viewModel; }
    [[nodiscard]] CopilotSessionState* session() const;
    [[nodiscard]] bool hasViewModel() const { return !m_viewModel.isNull(); }
    [[nodiscard]] bool usesExpandedContent() const { return m_usesExpandedContent; }
    void setUsesExpandedContent(bool expanded);
    [[nodiscard]] const QStringList& newQuestionIds() const { return m_newQuestionIds; }
    [[nodiscard]] const QString& typedQuestion() const { return m_typedQuestion; }
    void setTypedQuestion(const QString& text);
    [[nodiscard]] bool isConnected() const { return m_viewModel->isConnected(); }
    // A start command runs.
    [[nodiscard]] bool busy() const;
    [[nodiscard]] bool translating() const;
    [[nodiscard]] ShowTranslation showTranslation() const;
    [[nodiscard]] int showTranslationIndex() const { return static_cast<int>(showTranslation()); }
    [[nodiscard]] bool singleStream() const;
    [[nodiscard]] QString modelTierLabel() const;
    [[nodiscard]] QString emptySessionHint() const;
    [[nodiscard]] QString emptyAnswerMessage() const;
    [[nodiscard]] QString emptyTranscriptMessage() const;
    [[nodiscard]] qint64 transcriptKey() const;
    // The wide transcript's "id:length|…" over its rows as shown.
    [[nodiscard]] QString transcriptSignature() const;
    [[nodiscard]] QString currentQuestionText() const;
    [[nodiscard]] QString currentQuestionOriginal() const;
    [[nodiscard]] QString compactStatus() const;
    [[nodiscard]] QString questionProgress() const;
    [[nodiscard]] QString questionCount() const;
    [[nodiscard]] QString missingAnswerText() const;

    // Leaves at once without a session, otherwise asks to end it first.
    Q_INVOKABLE void goBack();
    // The end dialog's "End".
    Q_INVOKABLE void endInterview(bool leaveAfterEnd);
    Q_INVOKABLE void startInterview();
    // Sends the typed question; false keeps its dialog open.
    Q_INVOKABLE bool sendTypedQuestion();
    Q_INVOKABLE void cutOffCurrentQuestion();
    Q_INVOKABLE void showSettingsMenu();
    // The wide layout's selection of a question, which is no longer new.
    Q_INVOKABLE void selectExpandedQuestion(const QString& id);
    // Shows the question at `index`, kept within the list, as the wide layout's selection.
    Q_INVOKABLE void selectExpandedQuestionAt(int index);
    // "prev" or "next" from the card's hot keys.
    void handleOverlayCommand(const QString& action);
    void applicationStateChanged(Qt::ApplicationState state);

    // The texts of a pair and of a narrow transcript row, as {primary, secondary}; the row's
    // also says whether the user or the interviewer spoke (fromUser, fromInterviewer).
    Q_INVOKABLE QVariantMap questionText(const QString& question, const QString& translation) const;
    Q_INVOKABLE QVariantMap transcriptText(const QString& text, const QString& translation, bool fromMicrophone) const;
    // The questions as detected, for the narrow layout's drawer, which lists them as they were
    // when it opened.
    Q_INVOKABLE QStringList questionList() const;
    Q_INVOKABLE QString expandedQuestionText(const QString& question, const QString& translation) const;
    // A wide timeline item's line under its question.
    Q_INVOKABLE QString answerStatus(const QString& answer, bool connected) const;
    Q_INVOKABLE QVariantMap expandedTranscriptText(const QString& text, const QString& translation,
                                                   bool fromMicrophone) const;

signals:
    void changed();
    void usesExpandedContentChanged();
    void newQuestionIdsChanged();
    void typedQuestionChanged();
    void textsChanged();
    void viewModelGone();
    // Ask with the end dialog; `leaveAfterEnd` goes back to `endInterview`.
    void endDialogRequested(bool leaveAfterEnd);

private:
    void handleNewQuestion();
    void handleAudioNotice();
    void handleErrorMessage();
    void syncOverlayHotkey();
    void pushContentToOverlay();
    [[nodiscard]] QCoro::Task<void> runStart();
    [[nodiscard]] const ExpandedTranscriptSignature& shownTranscript() const;

    // Owned by the settings route, which may close together with this one.
    QPointer<CopilotViewModel> m_viewModel;
    InterviewScreenServices m_services;
    bool m_usesExpandedContent = true;
    QStringList m_newQuestionIds;
    QString m_typedQuestion;
    bool m_hotkeySent = false;
    // None until the first push, which always goes out.
    std::optional<OverlayContent> m_lastPushed;
    // Follows the transcript's rows; told the translation settings as it is read, since they
    // change without a signal of their own.
    ExpandedTranscriptSignature* m_transcriptSignature;
};

} // namespace vantoro
