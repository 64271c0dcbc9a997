/*
 * Saves the edited item from a dialog and turns the dialog's result into true, false or none.
 * Submitting starts a detached save, and its success is announced through saved(). The function at
 * the end owns the model for the whole time: it shows the dialog, marks the model closed, then
 * waits for a running save before it answers.
 */
#include "knowledge_base_item_dialog_model.h"

#include "utils/detached.h"
#include "utils/dialog_presenter.h"

#include <QCoroSignal>
#include <QPointer>
#include <QUrl>

namespace vantoro {

KnowledgeBaseItemDialogModel::KnowledgeBaseItemDialogModel(KnowledgeBaseViewModel& items,
                                                           NotificationManager& notifications,
                                                           std::optional<QaPair> qaPair, QObject* parent)
    : KnowledgeBaseItemEditor(items, notifications, std::move(qaPair), parent)
{
}

void KnowledgeBaseItemDialogModel::submit()
{
    if (saving() || !checkFilled())
        return;
    runDetached(this, store());
}

QCoro::Task<void> KnowledgeBaseItemDialogModel::store()
{
    const QPointer<KnowledgeBaseItemDialogModel> self(this);
    QaPair pair{.id = item().id, .question = question().trimmed(), .answer = answer().trimmed()};
    const bool stored = co_await save(std::move(pair));
    // The model may be gone after the wait, so self is tested before ended() reads a member.
    if (self && stored && !ended())
        emit saved();
}

QCoro::Task<void> KnowledgeBaseItemDialogModel::settled()
{
    // The signal also fires for text edits, so the flag is tested again after each one.
    while (saving())
        co_await qCoro(this, &KnowledgeBaseItemEditor::changed);
}

QCoro::Task<std::optional<bool>> showKnowledgeBaseItemDialog(DialogPresenter& dialogs, KnowledgeBaseViewModel& items,
                                                             NotificationManager& notifications,
                                                             std::optional<QaPair> qaPair)
{
    KnowledgeBaseItemDialogModel model(items, notifications, std::move(qaPair));
    DialogRoute route{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/item/KnowledgeBaseItemDialog.qml"_qs),
                      .viewModel = &model};
    const QVariant result = co_await dialogs.showDialog(std::move(route));
    // Closing comes before the wait because a running save looks at that flag when its command
    // ends.
    model.close();
    co_await model.settled();
    // A result of another type, such as an invalid QVariant, means the dialog closed without an
    // answer.
    if (result.typeId() == QMetaType::Bool)
        co_return result.toBool();
    co_return std::nullopt;
}

} // namespace vantoro
