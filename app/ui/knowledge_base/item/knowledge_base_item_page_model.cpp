/*
 * Edits one item on a full page and leaves it by popping the navigator. Saving and going back both
 * end in close(), which acts once; going back with changed texts first asks whether to save,
 * discard or stay. The flag set by end() also keeps a save that finishes after the page was left
 * from popping another page.
 */
#include "knowledge_base_item_page_model.h"

#include "ui/core/ui/save_changes_question.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/page_navigator.h"

#include <QPointer>

namespace vantoro {

KnowledgeBaseItemPageModel::KnowledgeBaseItemPageModel(Services services, KnowledgeBaseViewModel& items,
                                                       NotificationManager& notifications, std::optional<QaPair> qaPair,
                                                       QObject* parent)
    : KnowledgeBaseItemEditor(items, notifications, std::move(qaPair), parent)
    , m_services(services)
    , m_editing(creating())
{
}

bool KnowledgeBaseItemPageModel::isContentModified() const
{
    return question() != item().question || answer() != item().answer;
}

void KnowledgeBaseItemPageModel::startEditing()
{
    if (m_editing || ended())
        return;
    m_editing = true;
    emit changed();
}

void KnowledgeBaseItemPageModel::saveChanges()
{
    if (saving() || ended() || !checkFilled())
        return;
    runDetached(this, store());
}

QCoro::Task<void> KnowledgeBaseItemPageModel::store()
{
    const QPointer<KnowledgeBaseItemPageModel> self(this);
    QaPair pair{.id = item().id, .question = question(), .answer = answer()};
    // Passes a copy, because the pair is needed again below as the item's new content.
    const bool stored = co_await save(pair);
    // A failed save leaves the page open and the typed texts untouched.
    if (!self || ended() || !stored)
        co_return;
    if (!creating()) {
        m_editing = false;
        setItem(std::move(pair));
        emit changed();
    }
    close();
}

void KnowledgeBaseItemPageModel::goBack()
{
    // While the question is open, a further back press is ignored instead of asking twice.
    if (ended() || m_asking)
        return;
    if (m_editing && isContentModified())
        runDetached(this, askBeforeLeaving());
    else
        close();
}

QCoro::Task<void> KnowledgeBaseItemPageModel::askBeforeLeaving()
{
    m_asking = true;
    const QPointer<KnowledgeBaseItemPageModel> self(this);
    const SaveChangesAnswer answer = co_await askToSaveChanges(m_services.dialogs, this);
    if (!self)
        co_return;
    m_asking = false;
    // Saving may still be refused for a blank text or fail, and then the page stays open.
    if (answer == SaveChangesAnswer::save)
        saveChanges();
    else if (answer == SaveChangesAnswer::discard)
        close();
}

void KnowledgeBaseItemPageModel::close()
{
    if (ended())
        return;
    end();
    m_services.navigator.pop();
}

} // namespace vantoro
