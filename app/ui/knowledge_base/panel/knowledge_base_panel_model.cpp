#include "knowledge_base_panel_model.h"

namespace vantoro {

KnowledgeBasePanelModel::KnowledgeBasePanelModel(KnowledgeBaseViewModels viewModels,
                                                 KnowledgeBaseItemActions::Services services, QObject* parent)
    : QObject(parent)
    , m_viewModels(std::move(viewModels))
    , m_actions(services, *m_viewModels.items)
{
}

} // namespace vantoro
