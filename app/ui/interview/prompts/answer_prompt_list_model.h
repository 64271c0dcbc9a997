#pragma once

#include "domain/models/interview/interview_answer_instruction.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include <optional>

namespace vantoro {

class CopilotAnswerInstructions;
class CopilotSettings;
class NotificationManager;

// The answer-prompt list of a dialog or page, following the prompts as they change. Rows
// reach QML as maps with "name", "description" and "current" (the current prompt by id).
// A tap selects; a failed choice keeps the list open under a message bar, any other outcome
// closes it. Edit, delete and new are handed to whoever shows the list.
class AnswerPromptListModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AnswerPromptDialogs")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool defaultCurrent READ defaultCurrent NOTIFY changed)
    Q_PROPERTY(bool showsDefaultTile READ showsDefaultTile CONSTANT)

public:
    enum class Action {
        edit,
        remove,
        create,
    };

    // The settings screen's list starts with the default style's tile; the session's lists
    // only the user's prompts. The notifications are app-wide.
    AnswerPromptListModel(CopilotAnswerInstructions& prompts, CopilotSettings& settings,
                          NotificationManager& notifications, bool showsDefaultTile, QObject* parent = nullptr);

    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] bool defaultCurrent() const;
    [[nodiscard]] bool showsDefaultTile() const { return m_showsDefaultTile; }
    [[nodiscard]] Q_INVOKABLE int listHeight(int windowHeight) const;

    // A row's prompt; -1 the default style.
    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void edit(int index);
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void create();
    // The close button, "Close" and the page's back arrow.
    Q_INVOKABLE void close();

signals:
    void changed();
    // The dialog or page closes with `result`.
    void closeRequested(const QVariant& result);
    // `instruction` is none for `create`.
    void requested(vantoro::AnswerPromptListModel::Action action,
                   const std::optional<vantoro::InterviewAnswerInstruction>& instruction);

private:
    [[nodiscard]] std::optional<InterviewAnswerInstruction> instructionAt(int index) const;
    [[nodiscard]] QCoro::Task<void> runSelect(std::optional<InterviewAnswerInstruction> instruction);

    QPointer<CopilotAnswerInstructions> m_prompts;
    QPointer<CopilotSettings> m_settings;
    NotificationManager& m_notifications;
    const bool m_showsDefaultTile;
};

} // namespace vantoro
