#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

namespace vantoro {

class AnswerPromptDialogs;
class CopilotViewModel;
class DialogPresenter;
class NotificationManager;

// The running session's settings sheet: the answer model, the knowledge base, the jump to new
// questions, the answer prompt and how translations show, each change made at once through
// the view model, which tells the running session. Without a loaded tier the model row reads
// as the settings screen's does and opens nothing.
class InterviewSettingsMenuModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by showInterviewSettingsMenu")
    Q_PROPERTY(bool hasTier READ hasTier NOTIFY changed)
    Q_PROPERTY(QString tierLabel READ tierLabel NOTIFY changed)
    Q_PROPERTY(QString tierDescription READ tierDescription NOTIFY changed)
    Q_PROPERTY(QString tierShortLabel READ tierShortLabel NOTIFY changed)
    Q_PROPERTY(bool knowledgeBaseEnabled READ knowledgeBaseEnabled NOTIFY changed)
    Q_PROPERTY(bool autoJumpToNewQuestion READ autoJumpToNewQuestion NOTIFY changed)
    Q_PROPERTY(bool hasCurrentPrompt READ hasCurrentPrompt NOTIFY changed)
    Q_PROPERTY(QString currentPromptName READ currentPromptName NOTIFY changed)
    Q_PROPERTY(QString currentPromptDescription READ currentPromptDescription NOTIFY changed)
    // The translation display choices in the order shown, as maps with "text", "value" (a
    // `ShowTranslation`) and "selected".
    Q_PROPERTY(QVariantList translationModes READ translationModes NOTIFY changed)

public:
    // Both services are app-wide; the view model may go with its route while the sheet shows.
    InterviewSettingsMenuModel(CopilotViewModel& viewModel, DialogPresenter& dialogs,
                               NotificationManager& notifications, QObject* parent = nullptr);

    [[nodiscard]] bool hasTier() const;
    // Without a tier: "loading" or "failed", as the settings screen's row says it.
    [[nodiscard]] QString tierLabel() const;
    [[nodiscard]] QString tierDescription() const;
    [[nodiscard]] QString tierShortLabel() const;
    [[nodiscard]] bool knowledgeBaseEnabled() const;
    [[nodiscard]] bool autoJumpToNewQuestion() const;
    [[nodiscard]] bool hasCurrentPrompt() const;
    [[nodiscard]] QString currentPromptName() const;
    [[nodiscard]] QString currentPromptDescription() const;
    [[nodiscard]] QVariantList translationModes() const;

    Q_INVOKABLE void selectTier();
    Q_INVOKABLE void setKnowledgeBaseEnabled(bool enabled);
    Q_INVOKABLE void setAutoJumpToNewQuestion(bool enabled);
    Q_INVOKABLE void showPrompts();
    Q_INVOKABLE void setShowTranslation(int show);

signals:
    void changed();
    // The sheet closes: its screen is gone.
    void closeRequested();

private:
    QPointer<CopilotViewModel> m_viewModel;
    DialogPresenter& m_dialogs;
    AnswerPromptDialogs* m_prompts;
};

// Shows the sheet over the session screen until the user closes it.
[[nodiscard]] QCoro::Task<void> showInterviewSettingsMenu(DialogPresenter& dialogs, NotificationManager& notifications,
                                                          QPointer<CopilotViewModel> viewModel);

} // namespace vantoro
