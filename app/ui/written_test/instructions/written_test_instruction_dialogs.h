#pragma once

#include "ui/written_test/instructions/written_test_instruction_list_model.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

namespace vantoro {

class DialogPresenter;
class NotificationManager;
class WrittenTestCopilotViewModel;

// The three dialogs that keep the user's answer instructions: the list, the add or edit
// dialog and the delete question. The settings screen's variant closes the list for every
// change and opens it again; the session sheet's keeps it open for edits and deletions,
// follows the view model while open, and redraws the sheet after each change.
class WrittenTestInstructionDialogs final : public QObject {
    Q_OBJECT

public:
    enum class Variant { settings, sheet };

    // Each outlives these dialogs.
    struct Services {
        WrittenTestCopilotViewModel& viewModel;
        DialogPresenter& dialogs;
        NotificationManager& notifications;
    };

    WrittenTestInstructionDialogs(Services services, Variant variant, std::function<void()> redraw = {},
                                  QObject* parent = nullptr);

    // Shows the list until the user is done with it; does nothing while it is shown.
    [[nodiscard]] QCoro::Task<void> showList();

private:
    using Request = WrittenTestInstructionListModel::Request;

    [[nodiscard]] bool keepsListOpen(WrittenTestInstructionListModel::Action action) const;
    void refresh(WrittenTestInstructionListModel& list) const;
    // Whether the list opens again.
    [[nodiscard]] QCoro::Task<bool> runClosingList(Request request);
    [[nodiscard]] QCoro::Task<void> runOverList(Request request);
    // Whether the instruction was saved.
    [[nodiscard]] QCoro::Task<bool> showEditDialog(std::optional<SimpleWrittenTestQuestionInstruction> editing);
    // Whether the user asked to delete and it was tried.
    [[nodiscard]] QCoro::Task<bool> deleteAfterAsking(SimpleWrittenTestQuestionInstruction instruction);
    void redraw() const;

    Services m_services;
    Variant m_variant;
    std::function<void()> m_redraw;
    bool m_listShown = false;
};

} // namespace vantoro
