/*
 * Imports one PDF in three service calls: get an upload target, send the bytes, then create a
 * batch from the upload's reference. The stage doubles as the lock that admits one import at a
 * time, so each end of an import must set it back to idle. Failures do that in one shared method,
 * and success hands the new batch to the batch monitor. After every wait the code checks that the
 * importer still exists before using its members.
 */
#include "application/knowledge_base/knowledge_import_pdf_importer.h"

#include "application/knowledge_base/knowledge_import_batch_monitor.h"
#include "data/repositories/knowledge/knowledge_repository.h"
#include "data/services/api/knowledge_import_upload_cancellation.h"
#include "domain/models/file_intake/file_intake_rule.h"
#include "domain/models/knowledge/knowledge_import_exceptions.h"
#include "utils/format_error.h"
#include "utils/general_exception.h"

#include <algorithm>

namespace vantoro {

namespace {

Error knowledgeImportCancelled()
{
    return Error{makeFailure<KnowledgeImportCancelledException>()};
}

} // namespace

KnowledgeImportPdfImporter::KnowledgeImportPdfImporter(KnowledgeRepository& repository,
                                                       KnowledgeImportBatchMonitor& batches,
                                                       RequestIdSource newRequestId, KnowledgeImportListener listener)
    : m_repository(repository)
    , m_batches(batches)
    , m_newRequestId(std::move(newRequestId))
    , m_listener(std::move(listener))
{
}

// Signals an upload under way to end. The import coroutine may resume later; it then finds its
// watch dead and returns without touching members.
KnowledgeImportPdfImporter::~KnowledgeImportPdfImporter()
{
    cancel();
}

// Keeps the value between 0 and 1, so a report of 1.2 is shown as 1.
void KnowledgeImportPdfImporter::setProgress(double value)
{
    m_progress = std::clamp(value, 0.0, 1.0);
    m_listener.changed();
}

QCoro::Task<Result<KnowledgeImportBatch>> KnowledgeImportPdfImporter::importPdf(KnowledgeImportFile file)
{
    if (m_stage != KnowledgeImportUploadStage::idle)
        co_return Error{makeFailure<GeneralException>(u"A knowledge import is already running"_qs)};
    // The name and size are checked before any state changes, so a refused file leaves the
    // importer idle and only the caller hears of it, not the listener.
    const FileIntakeRule& rule = FileIntakeRule::knowledgePdf();
    if (!rule.acceptsName(file.name))
        co_return formatError(u"Only PDF files are supported"_qs);
    if (rule.checkSize(file.bytes.size()) != FileIntake::accepted)
        co_return formatError(u"PDF file must be between 1 byte and 8 MiB"_qs);

    m_stage = KnowledgeImportUploadStage::preparing;
    m_progress = 0;
    m_listener.showError(std::nullopt);
    m_cancellation = std::make_shared<KnowledgeImportUploadCancellation>();
    // The coroutine keeps its own share, so the object lasts until the upload is done with it even
    // if the importer goes.
    const std::shared_ptr<KnowledgeImportUploadCancellation> cancellation = m_cancellation;
    m_listener.changed();

    const LifetimeGuard::Watch self = m_lifetime.watch();
    KnowledgeRepository& repository = m_repository;
    const Result<KnowledgeImportUploadTarget> target = co_await repository.createKnowledgeImportUpload(file);
    if (!self.alive())
        co_return knowledgeImportCancelled();
    // From here on errors must leave through `fail`; a plain return would keep the stage busy and
    // refuse every later import.
    if (const Error* error = target.error())
        co_return fail(error->error);
    // The server's own limit is known only now. A file of exactly `maxBytes` passes.
    if (target.value().maxBytes < file.bytes.size())
        co_return fail(makeFailure<FormatException>(u"PDF exceeds the server upload limit"_qs));

    m_stage = KnowledgeImportUploadStage::uploading;
    m_listener.changed();
    // The upload may report progress after the importer is gone, so the callback carries the watch
    // and asks it first.
    KnowledgeRepository::UploadProgress onProgress = [this, self](double value) {
        if (self.alive())
            setProgress(value);
    };
    const Result<void> uploaded
        = co_await repository.uploadKnowledgeImportFile(target.value(), file, std::move(onProgress), cancellation);
    if (!self.alive())
        co_return knowledgeImportCancelled();
    if (const Error* error = uploaded.error())
        co_return fail(error->error);

    // From this stage on `cancel` does nothing, so a batch being created is not reported as
    // cancelled because of a late request.
    m_stage = KnowledgeImportUploadStage::submitting;
    m_progress = 1;
    m_listener.changed();
    const QString requestId = m_newRequestId();
    const QStringList uploadRefs{target.value().uploadRef};
    const Result<KnowledgeImportBatch> batch = co_await repository.createKnowledgeImportBatch(requestId, uploadRefs);
    // Returns the service's real answer and not a cancellation, since the batch may have been
    // created. It is not added to the monitor here.
    if (!self.alive())
        co_return batch;
    if (const Error* error = batch.error())
        co_return fail(error->error);

    // Reset before the batch is added, so that whoever is told of the change finds the importer
    // idle.
    m_stage = KnowledgeImportUploadStage::idle;
    m_progress = 0;
    m_cancellation.reset();
    // Tells the change once, with the new batch in the list.
    m_batches.add(batch.value());
    co_return batch;
}

Result<KnowledgeImportBatch> KnowledgeImportPdfImporter::fail(Failure failure)
{
    // Once cancelled, whatever error came back counts as the cancellation. This must be read
    // before `m_cancellation` is reset below.
    if (m_cancellation && m_cancellation->isCancelled())
        failure = makeFailure<KnowledgeImportCancelledException>();
    // Also true for a cancellation the repository reported itself. It clears the shown error,
    // while the caller still gets the exception.
    const bool cancelled = dynamic_cast<const KnowledgeImportCancelledException*>(failure.get()) != nullptr;
    m_listener.showError(cancelled ? std::nullopt : std::optional(failure->toString()));
    m_stage = KnowledgeImportUploadStage::idle;
    m_progress = 0;
    m_cancellation.reset();
    m_listener.changed();
    return Error{std::move(failure)};
}

// Only signals; the stage returns to idle when the awaited call comes back. Creating the upload
// target is not given the signal, so a cancel while preparing takes effect after that call, in the
// upload or in `fail`.
void KnowledgeImportPdfImporter::cancel()
{
    const bool cancellable
        = m_stage == KnowledgeImportUploadStage::preparing || m_stage == KnowledgeImportUploadStage::uploading;
    if (cancellable && m_cancellation)
        m_cancellation->cancel();
}

} // namespace vantoro
