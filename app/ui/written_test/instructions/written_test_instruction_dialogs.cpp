/*
 * Runs the instruction dialogs as coroutines; the list's and the editor's models live in the frame
 * of the coroutine that waits for their dialog. A tap in the list arrives as a request and takes
 * one of two paths: another dialog runs over the open list, or the list closes first and the loop
 * in showList() carries the request out and decides whether to show the list again. A wait can end
 * after this object is gone, so the code behind it checks a QPointer or uses only locals.
 */
#include "ui/written_test/instructions/written_test_instruction_dialogs.h"

#include "ui/core/ui/confirm_dialog_model.h"
#include "ui/written_test/written_test_copilot_view_model.h"
#include "ui/written_test/instructions/written_test_instruction_edit_model.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/general_exception.h"
#include "utils/notification/notification.h"

#include <QPointer>

namespace vantoro {

namespace {

using Action = WrittenTestInstructionListModel::Action;

QUrl instructionDialog(const QString& file)
{
    return QUrl(u"qrc:/qt/qml/Vantoro/ui/written_test/instructions/"_qs + file);
}

// The save callback returns a task without being a coroutine itself, so this wraps the error in
// one. The edit model then treats it like any other failed save.
QCoro::Task<Result<bool>> failedSave()
{
    co_return Error{makeFailure<GeneralException>(u"The written-test settings were closed"_qs)};
}

} // namespace

WrittenTestInstructionDialogs::WrittenTestInstructionDialogs(Services services, Variant variant,
                                                             std::function<void()> redraw, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_variant(variant)
    , m_redraw(std::move(redraw))
{
}

QCoro::Task<void> WrittenTestInstructionDialogs::showList()
{
    if (m_listShown)
        co_return;
    // Set before the first wait, so a second call made while the list is open returns at once.
    m_listShown = true;
    const QPointer<WrittenTestInstructionDialogs> self(this);
    DialogPresenter& dialogs = m_services.dialogs;
    // With the name match, an instruction whose description differs from the current one's still
    // shows as current in the sheet.
    const auto match = m_variant == Variant::sheet ? WrittenTestInstructionListModel::CurrentMatch::name
                                                   : WrittenTestInstructionListModel::CurrentMatch::nameAndDescription;
    bool reopen = true;
    while (reopen) {
        // Each round starts with no request. If the dialog closes without one, reopen stays false
        // and the loop ends.
        std::optional<Request> closingRequest;
        // The list can outlive these dialogs when the screen goes while it is open.
        WrittenTestInstructionListModel list(match, [&, self](const Request& request) {
            if (!self)
                return;
            if (keepsListOpen(request.action)) {
                // The request is copied into the new coroutine, because the reference is only good
                // for the duration of this callback.
                runDetached(this, runOverList(request));
                return;
            }
            // Only stored here: the work waits until showDialog() has completed, so the next
            // dialog does not open over a list that is closing.
            closingRequest = request;
            list.close();
        });
        refresh(list);
        // The list is the connection's context, so the connection ends with this round's list and
        // the lambda cannot reach a destroyed one.
        if (m_variant == Variant::sheet)
            connect(&m_services.viewModel, &WrittenTestCopilotViewModel::changed, &list, [&] { refresh(list); });
        const DialogRoute route{.dialog = instructionDialog(u"WrittenTestInstructionListDialog.qml"_qs),
                                .viewModel = &list};
        co_await dialogs.showDialog(route);
        if (!self)
            co_return;
        reopen = false;
        if (closingRequest) {
            reopen = co_await runClosingList(*closingRequest);
            if (!self)
                co_return;
        }
    }
    // Reached only while this object still exists; the early returns above must not touch the
    // member.
    m_listShown = false;
}

// Selecting and adding close the list in both variants; the settings variant also closes it to
// edit or remove.
bool WrittenTestInstructionDialogs::keepsListOpen(Action action) const
{
    return m_variant == Variant::sheet && (action == Action::edit || action == Action::remove);
}

void WrittenTestInstructionDialogs::refresh(WrittenTestInstructionListModel& list) const
{
    list.setInstructions(m_services.viewModel.simpleWrittenTestQuestionInstructions(),
                         m_services.viewModel.currentSimpleWrittenQuestionInstruction());
}

// Carries out the request that closed the list. Selecting ends the dialog flow, while the other
// actions bring the list back if they went through: a cancelled add returns false, so the list
// stays closed.
QCoro::Task<bool> WrittenTestInstructionDialogs::runClosingList(Request request)
{
    const QPointer<WrittenTestInstructionDialogs> self(this);
    switch (request.action) {
    case Action::select:
        // Dereferencing is fine for a row action, since the list model fills in the instruction
        // for each action but add.
        m_services.viewModel.setCurrentSimpleWrittenQuestionInstruction(*request.instruction);
        redraw();
        co_return false;
    case Action::add: {
        const bool saved = co_await showEditDialog(std::nullopt);
        if (self && saved)
            redraw();
        co_return self&& saved;
    }
    case Action::edit:
        co_return co_await showEditDialog(request.instruction);
    case Action::remove:
        co_return co_await deleteAfterAsking(*request.instruction);
    }
    co_return false;
}

// Only edit and remove get here, as keepsListOpen() lets no other action through, so the else
// branch means remove.
QCoro::Task<void> WrittenTestInstructionDialogs::runOverList(Request request)
{
    const QPointer<WrittenTestInstructionDialogs> self(this);
    bool changed = false;
    if (request.action == Action::edit)
        changed = co_await showEditDialog(request.instruction);
    else
        changed = co_await deleteAfterAsking(*request.instruction);
    if (self && changed)
        redraw();
}

QCoro::Task<bool>
WrittenTestInstructionDialogs::showEditDialog(std::optional<SimpleWrittenTestQuestionInstruction> editing)
{
    // The dialog can outlive the view model when the screen goes while it is open.
    const QPointer<WrittenTestCopilotViewModel> viewModel(&m_services.viewModel);
    DialogPresenter& dialogs = m_services.dialogs;
    // The callback copies `editing` before the model below takes it by move. It needs the original
    // to tell an update from an add and to name the instruction that is replaced.
    WrittenTestInstructionEditModel::Save save
        = [viewModel, editing](SimpleWrittenTestQuestionInstruction typed) -> QCoro::Task<Result<bool>> {
        if (!viewModel)
            return failedSave();
        return editing ? viewModel->updateSimpleWrittenTestQuestionInstruction(*editing, std::move(typed))
                       : viewModel->addSimpleWrittenTestQuestionInstruction(std::move(typed));
    };
    // The model lives in this frame, which outlives the dialog.
    WrittenTestInstructionEditModel model(std::move(editing), std::move(save), m_services.notifications);
    const DialogRoute route{.dialog = instructionDialog(u"WrittenTestInstructionEditDialog.qml"_qs),
                            .viewModel = &model};
    const QVariant closedWith = co_await dialogs.showDialog(route);
    // A dialog dismissed without a value gives an invalid QVariant, which counts as not saved. The
    // type check also keeps out values that merely convert to true, such as a non-empty string.
    co_return closedWith.typeId() == QMetaType::Bool&& closedWith.toBool();
}

QCoro::Task<bool> WrittenTestInstructionDialogs::deleteAfterAsking(SimpleWrittenTestQuestionInstruction instruction)
{
    const QPointer<WrittenTestInstructionDialogs> self(this);
    WrittenTestCopilotViewModel* viewModel = &m_services.viewModel;
    // Taken before the waits: after the removal there is no further check of `self`, so the toast
    // must not go through a member.
    NotificationManager& notifications = m_services.notifications;
    ConfirmDialogModel::Texts question{
        //% "Delete Instruction"
        .title = qtTrId("written_test_instruction_delete_title"),
        .iconName = u"warning_amber"_qs,
        //% "Are you sure you want to delete this instruction?"
        .message = qtTrId("written_test_instruction_delete_message"),
        //% "Delete"
        .confirmText = qtTrId("written_test_instruction_delete"),
        .destructive = true,
    };
    const bool confirmed = co_await askToConfirm(m_services.dialogs, std::move(question));
    if (!self || !confirmed)
        co_return false;
    const Result<bool> removed = co_await viewModel->removeSimpleWrittenTestQuestionInstruction(instruction);
    if (removed.error())
        notifications.showErrorToast(qtTrId("written_test_instruction_save_failed"));
    // True even when the removal failed, so the caller reopens the list or redraws as it does
    // after a success.
    co_return true;
}

// The callback is optional, and calling an empty std::function would throw.
void WrittenTestInstructionDialogs::redraw() const
{
    if (m_redraw)
        m_redraw();
}

} // namespace vantoro
