#pragma once

#include "data/services/api/model/knowledge/knowledge_import_api_models.h"
#include "data/services/api/model/knowledge/qa_pair_api_model.h"
#include "domain/models/knowledge/knowledge_import.h"
#include "domain/models/knowledge/qa_pair.h"
#include "utils/result.h"

namespace vantoro {

// Between the knowledge base's wire models and the app's values.

[[nodiscard]] QaPairApiModel toApi(const QaPair& pair);
[[nodiscard]] QaPair toDomain(const QaPairApiModel& pair);
[[nodiscard]] GetQaPairsResponse toDomain(const GetQaPairsResponseApiModel& page);

[[nodiscard]] KnowledgeImportFileApiModel toApi(const KnowledgeImportFile& file);
[[nodiscard]] KnowledgeImportUploadTarget toDomain(const KnowledgeImportUploadTargetApiModel& target);
[[nodiscard]] KnowledgeImportUploadTargetApiModel toApi(const KnowledgeImportUploadTarget& target);
[[nodiscard]] KnowledgeImportCandidateApiModel toApi(const KnowledgeImportCandidate& candidate);

// A status outside "queued", "running", "succeeded" and "failed" is a format failure that
// names it. Candidates past `kMaxKeptImportCandidates` are counted, not kept.
[[nodiscard]] Result<KnowledgeImportBatch> mapKnowledgeImportBatch(const KnowledgeImportBatchApiModel& batch);
[[nodiscard]] Result<KnowledgeImportSaveAttempt>
mapKnowledgeImportSaveAttempt(const KnowledgeImportSaveAttemptApiModel& attempt);

} // namespace vantoro
