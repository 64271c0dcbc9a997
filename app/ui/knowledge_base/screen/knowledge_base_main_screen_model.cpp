#include "knowledge_base_main_screen_model.h"

#include "utils/await_all.h"
#include "utils/detached.h"
#include "utils/page_navigator.h"

namespace vantoro {

KnowledgeBaseMainScreenModel::KnowledgeBaseMainScreenModel(KnowledgeBaseViewModels viewModels,
                                                           KnowledgeBaseItemActions::Services services, QObject* parent)
    : QObject(parent)
    , m_viewModels(std::move(viewModels))
    , m_navigator(services.navigator)
    , m_actions(services, *m_viewModels.items)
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
    steps.push_back(discardValue(m_viewModels.imports->refreshBatches()));
    co_await awaitAll(std::move(steps));
}

void KnowledgeBaseMainScreenModel::goBack()
{
    m_navigator.pop();
}

} // namespace vantoro
