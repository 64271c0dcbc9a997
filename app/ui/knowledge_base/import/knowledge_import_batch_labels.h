#pragma once

#include "domain/models/knowledge/knowledge_import.h"

#include <QString>

namespace vantoro {

// A batch's title: its file's name, the first name and " +n" for n further files, or "PDF".
[[nodiscard]] QString knowledgeImportSourceLabel(const KnowledgeImportBatch& batch);
// The status badge's words and tone (an `AppBadgeTone`).
[[nodiscard]] QString knowledgeImportStatusLabel(KnowledgeImportBatchStatus status);
[[nodiscard]] int knowledgeImportStatusTone(KnowledgeImportBatchStatus status);
// "12 records": the extracted count, 0 when the service sent none.
[[nodiscard]] QString knowledgeImportExtractedCount(const KnowledgeImportBatch& batch);

} // namespace vantoro
