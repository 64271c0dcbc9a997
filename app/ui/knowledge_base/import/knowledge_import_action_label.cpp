/*
 * Maps an upload stage to translated button text; the view model overload only reads the stage and
 * progress and hands them on.
 */
#include "knowledge_import_action_label.h"

#include "ui/knowledge_base/knowledge_import_view_model.h"

#include <cmath>

namespace vantoro {

QString knowledgeImportActionLabel(KnowledgeImportUploadStage stage, double progress)
{
    switch (stage) {
    case KnowledgeImportUploadStage::idle:
        //% "Import file"
        return qtTrId("knowledge_import_action_import");
    case KnowledgeImportUploadStage::preparing:
        //% "Cancel upload"
        return qtTrId("knowledge_import_action_cancel");
    case KnowledgeImportUploadStage::uploading:
        // The progress is a fraction of one: 0.426 becomes 42.6 and rounds to 43, so the text ends
        // in "· 43%".
        return qtTrId("knowledge_import_action_cancel") + u" · "_qs + QString::number(std::lround(progress * 100))
            + u'%';
    case KnowledgeImportUploadStage::submitting:
        //% "Submitting"
        return qtTrId("knowledge_import_action_submitting");
    }
    // Reached only by a value that no case names.
    return {};
}

QString knowledgeImportActionLabel(const KnowledgeImportViewModel& imports)
{
    return knowledgeImportActionLabel(imports.uploadStage(), imports.uploadProgress());
}

} // namespace vantoro
