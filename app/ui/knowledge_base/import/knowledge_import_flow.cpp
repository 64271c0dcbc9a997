/*
 * Runs two coroutines: one takes a picked file through its checks, the read and the upload, the
 * other loads a batch, presents its review and follows up on a save. The screen and the view
 * models can be destroyed during any wait, so the pointers a later step needs are tested again
 * before it goes on. Failures are told in a toast while the screen exists; a cancelled upload or a
 * closed review ends silently.
 */
#include "knowledge_import_flow.h"

#include "domain/models/file_intake/file_intake_rule.h"
#include "domain/models/knowledge/knowledge_import_exceptions.h"
#include "knowledge_import_action_label.h"
#include "ui/core/layout/adaptive_presenter.h"
#include "ui/knowledge_base/knowledge_base_view_model.h"
#include "ui/knowledge_base/knowledge_import_view_model.h"
#include "ui/knowledge_base/review/knowledge_import_review_hosts.h"
#include "utils/file_chooser.h"
#include "utils/local_file_reader.h"
#include "utils/notification/notification.h"

#include <QFileInfo>

namespace vantoro {

namespace {

constexpr std::chrono::milliseconds kFileReadLimit{30'000};

QString importFailedText()
{
    //% "File import failed. Try again."
    return qtTrId("knowledge_import_failed");
}

bool isCancelled(const Error& error)
{
    // The concrete exception type is what tells a cancel from a failure; a null pointer casts to
    // null and so counts as a failure.
    return dynamic_cast<const KnowledgeImportCancelledException*>(error.error.get()) != nullptr;
}

} // namespace

QCoro::Task<void> pickAndStartKnowledgeImport(KnowledgeImportFlowContext context,
                                              QPointer<KnowledgeImportViewModel> imports)
{
    // A QPointer turns null when its object is destroyed, so testing it after a wait tells whether
    // the context's references may still be used.
    const QPointer<QObject> screen = context.screen;
    const FileIntakeRule& rule = FileIntakeRule::knowledgePdf();
    QString title = knowledgeImportActionLabel(KnowledgeImportUploadStage::idle, 0);
    const std::optional<QString> path = co_await context.files.chooseFile(std::move(title), rule.extensions());
    if (!screen || !imports || !path || path->isEmpty())
        co_return;
    const QFileInfo picked(*path);
    // The name is tested first, so a wrong file type gets its own message whatever the check of
    // the file would report.
    if (!rule.acceptsName(picked.fileName())) {
        //% "Choose a PDF file"
        context.notifications.showErrorToast(qtTrId("knowledge_import_choose_pdf"));
        co_return;
    }
    const FileIntake intake = rule.check(*path);
    if (intake == FileIntake::empty || intake == FileIntake::tooLarge) {
        //% "PDF files must be 8 MB or smaller"
        context.notifications.showErrorToast(qtTrId("knowledge_import_too_large"));
        co_return;
    }
    if (intake == FileIntake::notAFile) {
        context.notifications.showErrorToast(importFailedText());
        co_return;
    }
    LocalFileReader reader(context.clock);
    const Result<QByteArray> bytes = co_await reader.read(*path, rule.maxBytes(), kFileReadLimit);
    if (!screen || !imports)
        co_return;
    if (!bytes.ok()) {
        context.notifications.showErrorToast(importFailedText());
        co_return;
    }
    // The content type is dereferenced without a test: the rule has to supply one for every name
    // that acceptsName lets through.
    KnowledgeImportFile file{
        .name = picked.fileName(), .bytes = bytes.value(), .contentType = *rule.contentTypeOf(picked.fileName())};
    const Result<KnowledgeImportBatch> imported = co_await imports->importPdf(std::move(file));
    // The import view model isn't used from here on, so only the screen matters.
    if (!screen)
        co_return;
    if (imported.ok()) {
        //% "Background extraction started. You can work on something else."
        context.notifications.showInfoToast(qtTrId("knowledge_import_started"));
        co_return;
    }
    // A cancel comes back as an error too, but the user asked for it, so it gets no toast.
    if (!isCancelled(*imported.error()))
        context.notifications.showErrorToast(importFailedText());
}

QCoro::Task<void> openKnowledgeImportBatchReview(qint64 batchId, KnowledgeImportFlowContext context,
                                                 QPointer<KnowledgeImportViewModel> imports,
                                                 QPointer<KnowledgeBaseViewModel> knowledge)
{
    const QPointer<QObject> screen = context.screen;
    if (!screen || !imports)
        co_return;
    const Result<KnowledgeImportBatch> loaded = co_await imports->loadBatch(batchId);
    if (!screen || !imports)
        co_return;
    if (!loaded.ok()) {
        context.notifications.showErrorToast(qtTrId("core_load_failed"));
        co_return;
    }
    const KnowledgeImportBatch& batch = loaded.value();
    // A batch that hasn't succeeded and one that succeeded without candidates have nothing to
    // review and get the same message.
    if (batch.status != KnowledgeImportBatchStatus::succeeded || batch.candidates.isEmpty()) {
        //% "No knowledge candidates to save"
        context.notifications.showErrorToast(qtTrId("knowledge_import_nothing_to_save"));
        co_return;
    }
    const KnowledgeImportReviewServices services{
        .dialogs = context.dialogs, .navigator = context.navigator, .notifications = context.notifications};
    // Both presenters capture their own copy of the batch and hold the view model weakly, so
    // neither depends on this function's references.
    const AdaptivePresenter<KnowledgeImportReviewResult> page
        = [services, batch, imports] { return pushKnowledgeImportReviewScreen(services, batch, imports); };
    const AdaptivePresenter<KnowledgeImportReviewResult> dialog
        = [services, batch, imports] { return showKnowledgeImportReviewDialog(services, batch, imports); };
    const std::optional<KnowledgeImportReviewResult> result = co_await presentAdaptive(context.layout, page, dialog);
    if (!screen || !imports || !result || result->outcome != KnowledgeImportReviewOutcome::saved)
        co_return;
    // Hiding the saved batch comes before the reload, so it happens even when the knowledge view
    // model is gone or the reload fails.
    imports->dismissBatch(batch.id);
    if (!knowledge)
        co_return;
    const Result<void> reloaded = co_await knowledge->refreshQaPairs();
    if (screen && !reloaded.ok())
        context.notifications.showErrorToast(qtTrId("core_load_failed"));
}

} // namespace vantoro
