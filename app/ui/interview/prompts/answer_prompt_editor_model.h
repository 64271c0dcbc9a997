#pragma once

#include "domain/models/interview/interview_answer_instruction.h"
#include "ui/interview/settings/answer_prompt_edit_guard.h"
#include "utils/exception.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantoro {

class CopilotAnswerInstructions;
class DialogPresenter;
class NotificationManager;

// The add-or-edit prompt dialog. On the settings screen the fields keep to their limits in
// code points and show their counts, a failure stands under the fields, and a close asks
// first when anything differs from what the dialog opened with. In a running session a
// close is immediate and a failure shows as an error toast with the result's text form.
class AnswerPromptEditorModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AnswerPromptDialogs")
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(bool guarded READ guarded CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    Q_PROPERTY(QString nameCounter READ nameCounter NOTIFY changed)
    Q_PROPERTY(QString descriptionCounter READ descriptionCounter NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(QString failureText READ failureText NOTIFY changed)

public:
    struct Services {
        DialogPresenter& dialogs;
        NotificationManager& notifications;
    };

    // Edits `editing`, or adds a prompt when none. Both services are app-wide.
    AnswerPromptEditorModel(CopilotAnswerInstructions& prompts, std::optional<InterviewAnswerInstruction> editing,
                            bool guarded, Services services, QObject* parent = nullptr);

    [[nodiscard]] bool isNew() const { return !m_editing; }
    [[nodiscard]] bool guarded() const { return m_guarded; }
    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] const QString& description() const { return m_description; }
    // Text beyond the limit is dropped where the dialog keeps to limits.
    void setName(const QString& name);
    void setDescription(const QString& description);
    [[nodiscard]] QString nameCounter() const;
    [[nodiscard]] QString descriptionCounter() const;
    [[nodiscard]] bool submitting() const { return m_submitting; }
    [[nodiscard]] const QString& failureText() const { return m_failureText; }

    Q_INVOKABLE void submit();
    // "Cancel", the close button and the Escape key.
    Q_INVOKABLE void requestClose();

signals:
    void changed();
    // The dialog closes now.
    void closeRequested();

private:
    [[nodiscard]] QCoro::Task<void> runSubmit();
    [[nodiscard]] QCoro::Task<void> askToDiscard();
    void setSubmitting(bool submitting);

    QPointer<CopilotAnswerInstructions> m_prompts;
    std::optional<InterviewAnswerInstruction> m_editing;
    const bool m_guarded;
    Services m_services;
    QString m_name;
    QString m_description;
    AnswerPromptEditGuard m_guard;
    bool m_submitting = false;
    QString m_failureText;
};

// What the settings screen's dialog says for a failed add or edit.
[[nodiscard]] QString answerPromptErrorMessage(const Failure& failure);

} // namespace vantoro
