/*
 * Builds the panel's item and import actions over the one pair of view models that the panel owns.
 */
#include "knowledge_base_panel_model.h"

#include "utils/file_chooser.h"

namespace vantoro {

// `m_viewModels` is declared first, so it holds the pair before both actions are given its
// objects, and it is destroyed after them.
KnowledgeBasePanelModel::KnowledgeBasePanelModel(KnowledgeBaseViewModels viewModels,
                                                 KnowledgeBaseItemActions::Services services,
                                                 std::unique_ptr<FileChooser> files, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_viewModels(std::move(viewModels))
    , m_actions(services, *m_viewModels.items)
    , m_importActions({.files = std::move(files),
                       .notifications = services.notifications,
                       .dialogs = services.dialogs,
                       .navigator = services.navigator,
                       .clock = clock},
                      *m_viewModels.imports, *m_viewModels.items)
{
}

} // namespace vantoro
