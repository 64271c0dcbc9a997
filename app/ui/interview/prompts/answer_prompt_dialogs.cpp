/*
 * Runs the answer-prompt list and the dialogs it leads to as coroutines. On the settings screen
 * `showList()` loops: the list closes with a request packed into text, `requestOf()` unpacks it,
 * `run()` carries it out and the list opens again. In a session the list is shown once, and its
 * requests start `run()` on top of it while it stays open. Screen and view model may vanish during
 * a wait, so `present()` is asked before either is used again.
 */
#include "ui/interview/prompts/answer_prompt_dialogs.h"

#include "ui/interview/copilot_answer_instructions.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/prompts/answer_prompt_editor_model.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"

#include <QUrl>

#include <memory>

namespace vantoro {

namespace {

QUrl promptQml(const QString& file)
{
    return QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/prompts/"_qs + file);
}

// What the settings screen's list closes with when the user asked for add, edit or delete:
// the action's number and the prompt's id, as text, which passes through QML unchanged.
QVariant requestResult(AnswerPromptListModel::Action action, const std::optional<InterviewAnswerInstruction>& prompt)
{
    // For a prompt with id "p7" and an action numbered 1 this gives "1:p7"; without a prompt the
    // part after the colon is empty. `requestOf()` reads this form back, so the two must change
    // together.
    return QString(QString::number(static_cast<int>(action)) + u':' + (prompt ? prompt->id() : QString()));
}

// `instruction` is empty for `create` and filled for the other actions.
struct ListRequest {
    AnswerPromptListModel::Action action;
    std::optional<InterviewAnswerInstruction> instruction;
};

// None when the list closed for any other reason, or its prompt is gone meanwhile.
std::optional<ListRequest> requestOf(const QVariant& closedWith, const QList<InterviewAnswerInstruction>& prompts)
{
    // A list closed without a request does not give a string, and that is what ends the loop in
    // `showList()`.
    if (closedWith.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = closedWith.toString();
    const auto action = static_cast<AnswerPromptListModel::Action>(text.section(u':', 0, 0).toInt());
    // Takes all that follows the first colon, so an id with colons of its own survives: "1:a:b"
    // gives "a:b".
    const QString id = text.section(u':', 1);
    if (action == AnswerPromptListModel::Action::create)
        return ListRequest{action, std::nullopt};
    // Only the id travelled through QML; the prompt is taken from the current list, so the action
    // works on its present text.
    for (const InterviewAnswerInstruction& prompt : prompts) {
        if (prompt.id() == id)
            return ListRequest{action, prompt};
    }
    return std::nullopt;
}

} // namespace

AnswerPromptDialogs::AnswerPromptDialogs(CopilotViewModel& viewModel, Screen screen, Services services, QObject* parent)
    : QObject(parent)
    , m_viewModel(&viewModel)
    , m_screen(screen)
    , m_services(std::move(services))
{
}

// Static and given the pointer, so it can be asked after a wait when `this` may no longer exist.
bool AnswerPromptDialogs::present(const QPointer<AnswerPromptDialogs>& self)
{
    return self && self->m_viewModel;
}

QCoro::Task<void> AnswerPromptDialogs::showList()
{
    const QPointer<AnswerPromptDialogs> self(this);
    if (!present(self))
        co_return;
    // One showing is enough here: requests are handled while the list is open, so what it closes
    // with does not matter.
    if (!onSettingsScreen()) {
        co_await showListOnce();
        co_return;
    }
    for (;;) {
        const QVariant closedWith = co_await showListOnce();
        if (!present(self))
            co_return;
        const std::optional<ListRequest> request
            = requestOf(closedWith, m_viewModel->answerInstructions().interviewAnswerInstructions());
        // The way out of the loop: the user closed the list without asking for anything, or the
        // prompt asked for no longer exists.
        if (!request)
            co_return;
        co_await run(request->action, request->instruction);
        if (!present(self))
            co_return;
    }
}

// Returns what the list closed with. The model belongs to this coroutine while a dialog shows it,
// and to the route when a page does.
QCoro::Task<QVariant> AnswerPromptDialogs::showListOnce()
{
    auto model = std::make_unique<AnswerPromptListModel>(m_viewModel->answerInstructions(), m_viewModel->settings(),
                                                         m_services.notifications, onSettingsScreen());
    if (!onSettingsScreen()) {
        // The list does not wait for the action, so `run()` is started detached and its dialog
        // opens above the list.
        connect(model.get(), &AnswerPromptListModel::requested, this,
                [this](AnswerPromptListModel::Action action, const std::optional<InterviewAnswerInstruction>& prompt) {
                    runDetached(this, run(action, prompt));
                });
        DialogRoute route{.dialog = promptQml(u"AnswerPromptListDialog.qml"_qs), .viewModel = model.get()};
        co_return co_await m_services.dialogs.showDialog(std::move(route));
    }
    // The settings screen closes the list for what was asked and opens it again afterwards.
    AnswerPromptListModel* list = model.get();
    // The list is its own context object, so the connection ends with it and the raw pointer in
    // the lambda cannot outlive it.
    connect(list, &AnswerPromptListModel::requested, list,
            [list](AnswerPromptListModel::Action action, const std::optional<InterviewAnswerInstruction>& prompt) {
                emit list->closeRequested(requestResult(action, prompt));
            });
    // A missing callback counts as expanded. The page form therefore needs both a callback that
    // answers false and a navigator; false without a navigator still gives the dialog.
    const bool expanded = !m_services.usesExpandedContent || m_services.usesExpandedContent();
    if (expanded || !m_services.navigator) {
        DialogRoute route{.dialog = promptQml(u"AnswerPromptListDialog.qml"_qs), .viewModel = list};
        co_return co_await m_services.dialogs.showDialog(std::move(route));
    }
    PageNavigator& navigator = *m_services.navigator;
    // Once, and after the signal has returned: the page and its model go with the pop. A page
    // left by going back meanwhile drops the call with its model.
    connect(
        list, &AnswerPromptListModel::closeRequested, list,
        [list, &navigator](const QVariant& result) {
            QMetaObject::invokeMethod(
                list, [&navigator, result] { navigator.pop(result); }, Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
    // Ownership of the model moves into the route here, which is why the connections above were
    // made first and through the raw `list`.
    PageRoute page{
        .name = u"answerPrompts"_qs, .page = promptQml(u"AnswerPromptListPage.qml"_qs), .viewModel = std::move(model)};
    // The value given to `pop()` above comes back from this wait, so page and dialog report a
    // request in the same way.
    co_return co_await navigator.push(std::move(page));
}

QCoro::Task<void> AnswerPromptDialogs::run(AnswerPromptListModel::Action action,
                                           std::optional<InterviewAnswerInstruction> instruction)
{
    // Deleting takes a prompt to delete. The rest goes to the editor, which edits the prompt it is
    // given or starts a new one without it.
    if (action == AnswerPromptListModel::Action::remove && instruction)
        co_await showDelete(*instruction);
    else
        co_await showAddOrEdit(std::move(instruction));
}

QCoro::Task<void> AnswerPromptDialogs::showAddOrEdit(std::optional<InterviewAnswerInstruction> instruction)
{
    if (!m_viewModel)
        co_return;
    // Lives until the dialog has closed.
    AnswerPromptEditorModel editor(m_viewModel->answerInstructions(), std::move(instruction), onSettingsScreen(),
                                   {.dialogs = m_services.dialogs, .notifications = m_services.notifications});
    DialogRoute route{.dialog = promptQml(u"AnswerPromptEditDialog.qml"_qs), .viewModel = &editor};
    // Nothing of this object is used after the wait, so no check for its survival follows.
    co_await m_services.dialogs.showDialog(std::move(route));
}

QCoro::Task<void> AnswerPromptDialogs::showDelete(InterviewAnswerInstruction instruction)
{
    const QPointer<AnswerPromptDialogs> self(this);
    DialogRoute route{.dialog = promptQml(u"AnswerPromptDeleteDialog.qml"_qs), .viewModel = this};
    const QVariant confirmed = co_await m_services.dialogs.showDialog(std::move(route));
    // Closing the dialog without an answer gives an empty QVariant, which `toBool()` reads as
    // false: only a clear yes deletes.
    if (!present(self) || !confirmed.toBool())
        co_return;
    const Result<bool> removed
        = co_await m_viewModel->answerInstructions().removeInterviewAnswerInstruction(std::move(instruction));
    // Success is silent; the result's bool is not looked at.
    if (!present(self) || !removed.error())
        co_return;
    // The settings screen gets a fixed, translated text, the session the error's own.
    if (onSettingsScreen())
        m_services.notifications.showMessageBar(qtTrId("interview_prompt_delete_failed"));
    else
        m_services.notifications.showErrorToast(removed.toString());
}

} // namespace vantoro
