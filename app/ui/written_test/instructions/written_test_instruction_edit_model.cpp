/*
 * Backs the add or edit dialog: confirm() hands the typed texts to the save callback and reports
 * the outcome as saved() or as an error toast. Whether an instruction was given at construction
 * picks the texts, and that never changes afterwards, which is what lets those properties be
 * constant.
 */
#include "ui/written_test/instructions/written_test_instruction_edit_model.h"

#include "utils/detached.h"
#include "utils/notification/notification.h"

namespace vantoro {

WrittenTestInstructionEditModel::WrittenTestInstructionEditModel(
    std::optional<SimpleWrittenTestQuestionInstruction> editing, Save save, NotificationManager& notifications,
    QObject* parent)
    : QObject(parent)
    , m_editing(std::move(editing))
    , m_save(std::move(save))
    , m_notifications(notifications)
{
}

QString WrittenTestInstructionEditModel::title() const
{
    //% "Edit Instruction"
    return m_editing ? qtTrId("written_test_instruction_edit_title")
                     //% "Add Instruction"
                     : qtTrId("written_test_instruction_add_title");
}

QString WrittenTestInstructionEditModel::confirmText() const
{
    //% "Save"
    return m_editing ? qtTrId("written_test_instruction_save")
                     //% "Add"
                     : qtTrId("written_test_instruction_add");
}

void WrittenTestInstructionEditModel::confirm(const QString& name, const QString& description)
{
    // A second confirm during a running save is dropped; otherwise a double click could add the
    // same instruction twice.
    if (m_saving)
        return;
    setSaving(true);
    runDetached(this, m_save({.name = name, .description = description}), [this](const Result<bool>& result) {
        // Cleared before the result is looked at, so that the user can confirm again after a
        // failure too.
        setSaving(false);
        if (result.error()) {
            //% "An error occurred, please try again later."
            m_notifications.showErrorToast(qtTrId("written_test_instruction_save_failed"));
            return;
        }
        emit saved();
    });
}

void WrittenTestInstructionEditModel::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    emit savingChanged();
}

} // namespace vantoro
