#pragma once

#include "knowledge_base_view_model.h"
#include "knowledge_import_view_model.h"

#include <memory>

namespace vantoro {

class Clock;
class KnowledgeRepository;
class PreferenceStore;

// The pair each knowledge base place makes for itself over the shared repository. The import
// view model ends its monitoring and any upload when it goes.
struct KnowledgeBaseViewModels {
    std::unique_ptr<KnowledgeBaseViewModel> items;
    std::unique_ptr<KnowledgeImportViewModel> imports;

    // The items start loading at once.
    [[nodiscard]] static KnowledgeBaseViewModels make(KnowledgeRepository& repository, PreferenceStore& preferences,
                                                      Clock& clock);
};

} // namespace vantoro
