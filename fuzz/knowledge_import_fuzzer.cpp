// The knowledge import's replies (upload target, batch, batch list, save attempt), as the
// service sends them, read and mapped to the app's values.

#include "data/repositories/knowledge/knowledge_import_mapping.h"
#include "json_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantoro;
    const std::optional<Json> json = fuzz::jsonOf(data, size);
    if (!json)
        return 0;
    static_cast<void>(knowledgeImportStringList(*json));
    if (!json->is_object())
        return 0;
    static_cast<void>(toDomain(KnowledgeImportUploadTargetApiModel::fromJson(*json)));
    static_cast<void>(mapKnowledgeImportBatch(KnowledgeImportBatchApiModel::fromJson(*json)));
    for (const KnowledgeImportBatchApiModel& batch : KnowledgeImportBatchListResponseApiModel::fromJson(*json).items)
        static_cast<void>(mapKnowledgeImportBatch(batch));
    static_cast<void>(mapKnowledgeImportSaveAttempt(KnowledgeImportSaveAttemptApiModel::fromJson(*json)));
    return 0;
}
