/*
 * Runs the list's add, open, delete and reload requests as detached coroutines. Adding and opening
 * share one path: it shows the editor as a dialog or a pushed page, waits for it, then resets the
 * list. Deleting runs inside a confirmation dialog, whose action resets the list only once the
 * delete command succeeded. The list's view model is held weakly, so each path that uses it takes
 * its own pointer first and does nothing when it is gone.
 */
#include "knowledge_base_item_actions.h"

#include "knowledge_base_item_dialog_model.h"
#include "knowledge_base_item_page_model.h"
#include "ui/core/navigation/tracked_navigation.h"
#include "ui/knowledge_base/knowledge_base_view_model.h"
#include "ui/core/ui/record_action_dialog_model.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/notification/notification.h"

#include <QUrl>

#include <algorithm>

namespace vantoro {

KnowledgeBaseItemActions::KnowledgeBaseItemActions(Services services, KnowledgeBaseViewModel& items, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_items(&items)
{
}

void KnowledgeBaseItemActions::setUsesDialogs(bool usesDialogs)
{
    if (usesDialogs == m_usesDialogs)
        return;
    m_usesDialogs = usesDialogs;
    emit usesDialogsChanged();
}

void KnowledgeBaseItemActions::addItem()
{
    runDetached(this, open(std::nullopt));
}

void KnowledgeBaseItemActions::openItem(const QString& id)
{
    if (!m_items)
        return;
    // Searches only the pages loaded so far; an id that is not among them does nothing. The
    // coroutine takes its item by value, so a list replaced while the editor is open does not
    // change it.
    const QList<QaPair>& items = m_items->qaPairs();
    const auto found = std::find_if(items.begin(), items.end(), [&id](const QaPair& item) { return item.id == id; });
    if (found != items.end())
        runDetached(this, open(*found));
}

void KnowledgeBaseItemActions::deleteItem(const QString& id)
{
    runDetached(this, removeAfterAsking(id));
}

void KnowledgeBaseItemActions::refresh()
{
    runDetached(this, refreshItems());
}

QCoro::Task<void> KnowledgeBaseItemActions::refreshItems()
{
    const QPointer<KnowledgeBaseViewModel> items = m_items;
    if (!items)
        co_return;
    const QPointer<KnowledgeBaseItemActions> self(this);
    // A refresh overtaken by a newer one or by a reset comes back as ok, so only a failure of the
    // current one is toasted. The toast goes through a member, hence the check of self first.
    const Result<void> refreshed = co_await items->refreshQaPairs();
    if (self && !refreshed.ok())
        m_services.notifications.showErrorToast(qtTrId("core_load_failed"));
}

QCoro::Task<void> KnowledgeBaseItemActions::open(std::optional<QaPair> item)
{
    const QPointer<KnowledgeBaseViewModel> items = m_items;
    if (!items)
        co_return;
    if (m_usesDialogs) {
        // The answer has three states: true and none both differ from false, so both reload.
        const std::optional<bool> saved
            = co_await showKnowledgeBaseItemDialog(m_services.dialogs, *items, m_services.notifications, item);
        // Only "Cancel" leaves the list as it was; a close while saving may have stored it.
        if (items && saved != false)
            items->resetQaPairs();
        co_return;
    }
    PageRoute route{
        .name = u"KnowledgeBaseItemDisplayScreen"_qs,
        .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/item/KnowledgeBaseItemDisplayScreen.qml"_qs),
        .viewModel = std::make_unique<KnowledgeBaseItemPageModel>(
            KnowledgeBaseItemPageModel::Services{.navigator = m_services.navigator, .dialogs = m_services.dialogs},
            *items, m_services.notifications, std::move(item)),
    };
    const QString screenName = QString::fromUtf16(kItemScreenName);
    // The page hands back no answer, so the list is reset whether or not something was saved.
    // After the wait only the local pointer is used, not this object's members.
    co_await pushTrackedScreen(m_services.navigator, m_services.analyticsContext, m_services.analytics,
                               std::move(route), screenName);
    if (items)
        items->resetQaPairs();
}

QCoro::Task<void> KnowledgeBaseItemActions::removeAfterAsking(QString id)
{
    // The route takes a plain pointer to this model, which lives in the coroutine's frame and so
    // lasts until the dialog has completed.
    RecordActionDialogModel model(QString(), [this, id](QString) { return remove(id); });
    DialogRoute route{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/item/KnowledgeBaseDeleteDialog.qml"_qs),
                      .viewModel = &model,
                      .scope = this};
    co_await m_services.dialogs.showDialog(std::move(route));
}

QCoro::Task<bool> KnowledgeBaseItemActions::remove(QString id)
{
    const QPointer<KnowledgeBaseViewModel> items = m_items;
    if (!items)
        co_return false;
    const QPointer<KnowledgeBaseItemActions> self(this);
    // The command is a member of the view model, so after the wait the pointer must be checked
    // before the reference is used again.
    auto& command = items->deleteQaPair();
    co_await command.execute(std::move(id));
    const bool deleted = items && command.result() && command.result()->ok();
    if (!self)
        co_return false;
    if (!deleted) {
        m_services.notifications.showErrorToast(qtTrId("knowledge_base_error"));
        co_return false;
    }
    items->resetQaPairs();
    co_return true;
}

} // namespace vantoro
