#pragma once

#include "domain/models/interview/simple_written_test_question_instruction.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vantoro {

class NotificationManager;

// The add or edit dialog of one instruction: its texts, and the save of what was typed. A
// save that fails says so in a toast and leaves the dialog open with the typed texts.
class WrittenTestInstructionEditModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The instruction dialogs make it")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString confirmText READ confirmText CONSTANT)
    Q_PROPERTY(QString initialName READ initialName CONSTANT)
    Q_PROPERTY(QString initialDescription READ initialDescription CONSTANT)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    using Save = std::function<QCoro::Task<Result<bool>>(SimpleWrittenTestQuestionInstruction)>;

    // Adds when `editing` is none.
    WrittenTestInstructionEditModel(std::optional<SimpleWrittenTestQuestionInstruction> editing, Save save,
                                    NotificationManager& notifications, QObject* parent = nullptr);

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString confirmText() const;
    [[nodiscard]] QString initialName() const { return m_editing ? m_editing->name : QString(); }
    [[nodiscard]] QString initialDescription() const { return m_editing ? m_editing->description : QString(); }
    [[nodiscard]] bool saving() const { return m_saving; }

    // Saves the texts exactly as typed; empty texts too.
    Q_INVOKABLE void confirm(const QString& name, const QString& description);

signals:
    void savingChanged();
    void saved();

private:
    void setSaving(bool saving);

    std::optional<SimpleWrittenTestQuestionInstruction> m_editing;
    Save m_save;
    NotificationManager& m_notifications;
    bool m_saving = false;
};

} // namespace vantoro
