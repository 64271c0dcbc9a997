/*
 * Turns an import batch into the short texts and the badge tone shown for it. The functions keep
 * no state, so each call reflects the batch it gets and the language in use.
 */
#include "knowledge_import_batch_labels.h"

#include "ui/core/ui/components/app_badge_tone.h"

namespace vantoro {

QString knowledgeImportSourceLabel(const KnowledgeImportBatch& batch)
{
    // A missing source and a source without files share this fallback, which also keeps first()
    // below from running on an empty list.
    if (!batch.source || batch.source->files.isEmpty())
        return u"PDF"_qs;
    const QList<KnowledgeImportSourceFile>& files = batch.source->files;
    if (files.size() == 1)
        return files.first().fileName;
    // Three files led by "a.pdf" give "a.pdf +2".
    return files.first().fileName + u" +"_qs + QString::number(files.size() - 1);
}

QString knowledgeImportStatusLabel(KnowledgeImportBatchStatus status)
{
    switch (status) {
    case KnowledgeImportBatchStatus::queued:
        //% "Queued"
        return qtTrId("knowledge_import_status_queued");
    case KnowledgeImportBatchStatus::running:
        //% "Extracting"
        return qtTrId("knowledge_import_status_running");
    case KnowledgeImportBatchStatus::succeeded:
        //% "Ready to review"
        return qtTrId("knowledge_import_status_succeeded");
    case KnowledgeImportBatchStatus::failed:
        //% "Failed"
        return qtTrId("knowledge_import_status_failed");
    }
    return {};
}

int knowledgeImportStatusTone(KnowledgeImportBatchStatus status)
{
    switch (status) {
    case KnowledgeImportBatchStatus::queued:
        return AppBadgeTone::Accent;
    case KnowledgeImportBatchStatus::running:
        return AppBadgeTone::Warning;
    case KnowledgeImportBatchStatus::succeeded:
        return AppBadgeTone::Success;
    case KnowledgeImportBatchStatus::failed:
        return AppBadgeTone::Danger;
    }
    // Neutral is left for a status that no case names.
    return AppBadgeTone::Neutral;
}

// A missing count and a true zero read the same.
QString knowledgeImportExtractedCount(const KnowledgeImportBatch& batch)
{
    //% "records"
    return QString::number(batch.extractedCount.value_or(0)) + u' ' + qtTrId("knowledge_import_records");
}

} // namespace vantoro
