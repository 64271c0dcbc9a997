/*
 * Builds both action objects on view models the screen owns, then serves the pull and the way
 * back. refresh() starts the refreshAll() coroutine and returns at once, while a caller that must
 * know when both reloads have ended awaits refreshAll() itself.
 */
#include "knowledge_base_main_screen_model.h"

#include "utils/await_all.h"
#include "utils/detached.h"
#include "utils/file_chooser.h"
#include "utils/page_navigator.h"

namespace vantoro {

// m_viewModels is declared before both action objects, so it is filled before they dereference it
// here and is destroyed after them.
KnowledgeBaseMainScreenModel::KnowledgeBaseMainScreenModel(KnowledgeBaseViewModels viewModels,
                                                           KnowledgeBaseItemActions::Services services,
                                                           std::unique_ptr<FileChooser> files, Clock& clock,
                                                           QObject* parent)
    : QObject(parent)
    , m_viewModels(std::move(viewModels))
    , m_navigator(services.navigator)
    , m_actions(services, *m_viewModels.items)
    , m_importActions({.files = std::move(files),
                       .notifications = services.notifications,
                       .dialogs = services.dialogs,
                       .navigator = services.navigator,
                       .clock = clock},
                      *m_viewModels.imports, *m_viewModels.items)
{
}

void KnowledgeBaseMainScreenModel::refresh()
{
    runDetached(this, refreshAll());
}

QCoro::Task<void> KnowledgeBaseMainScreenModel::refreshAll()
{
    std::vector<QCoro::Task<void>> steps;
    steps.push_back(m_actions.refreshItems());
    // discardValue() makes this a Task<void>, so it fits the vector beside the item reload and its
    // result is dropped.
    steps.push_back(discardValue(m_viewModels.imports->refreshBatches()));
    co_await awaitAll(std::move(steps));
}

void KnowledgeBaseMainScreenModel::goBack()
{
    m_navigator.pop();
}

} // namespace vantoro
