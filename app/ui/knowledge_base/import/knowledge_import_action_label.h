#pragma once

#include "application/knowledge_base/knowledge_import_upload_stage.h"

#include <QString>

namespace vantoro {

class KnowledgeImportViewModel;

// The import button's words for the running import's stage, in the current language; while
// uploading they end with the share sent, in whole percent with halves rounded up.
[[nodiscard]] QString knowledgeImportActionLabel(KnowledgeImportUploadStage stage, double progress);
[[nodiscard]] QString knowledgeImportActionLabel(const KnowledgeImportViewModel& imports);

} // namespace vantoro
