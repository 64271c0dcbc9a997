/*
 * Builds the items and imports view models on the same repository and returns them together;
 * making the items one already starts loading its first page.
 */
#include "knowledge_base_view_models.h"

namespace vantoro {

KnowledgeBaseViewModels KnowledgeBaseViewModels::make(KnowledgeRepository& repository, PreferenceStore& preferences,
                                                      Clock& clock)
{
    return KnowledgeBaseViewModels{
        .items = std::make_unique<KnowledgeBaseViewModel>(repository),
        .imports = std::make_unique<KnowledgeImportViewModel>(KnowledgeImportViewModel::Dependencies{
            .repository = repository, .preferences = preferences, .clock = clock}),
    };
}

} // namespace vantoro
