#include "knowledge_import_view_model.h"

#include "data/repositories/knowledge/knowledge_repository.h"
#include "data/services/api/knowledge_import_upload_cancellation.h"
#include "domain/models/file_intake/file_intake_rule.h"
#include "domain/models/knowledge/knowledge_import_exceptions.h"
#include "utils/detached.h"
#include "utils/format_error.h"
#include "utils/general_exception.h"
#include "utils/logging.h"

#include <QPointer>
#include <QUuid>

#include <algorithm>

VANTORO_LOGGING_CATEGORY(lcKnowledgeImport, "KnowledgeImportViewModel")

namespace vantoro {

namespace {

Error knowledgeImportCancelled()
{
    return Error{makeFailure<KnowledgeImportCancelledException>()};
}

KnowledgeImportViewModel::Dependencies withUuidRequestIds(KnowledgeImportViewModel::Dependencies dependencies)
{
    if (!dependencies.newRequestId)
        dependencies.newRequestId = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); };
    return dependencies;
}

} // namespace

KnowledgeImportViewModel::KnowledgeImportViewModel(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_dependencies(withUuidRequestIds(std::move(dependencies)))
    , m_dismissedStore(m_dependencies.preferences)
    , m_saver(m_dependencies.repository, m_dependencies.clock, m_dependencies.newRequestId,
              [this](std::optional<QString> errorText) { m_errorText = std::move(errorText); })
{
}

KnowledgeImportViewModel::~KnowledgeImportViewModel()
{
    dispose();
}

void KnowledgeImportViewModel::notify()
{
    if (!m_disposed)
        emit changed();
}

bool KnowledgeImportViewModel::hasActiveBatches() const
{
    return std::ranges::any_of(m_stored, [](const KnowledgeImportBatch& batch) { return isActive(batch.status); });
}

std::chrono::milliseconds KnowledgeImportViewModel::backoffDuration(int failures)
{
    return KnowledgeImportPollingPolicy::delayAfter(failures);
}

void KnowledgeImportViewModel::showStored()
{
    QList<KnowledgeImportBatch> visible;
    visible.reserve(m_stored.size());
    std::ranges::copy_if(m_stored, std::back_inserter(visible),
                         [this](const KnowledgeImportBatch& batch) { return !m_dismissed.contains(batch.id); });
    m_visible.sync(visible);
}

void KnowledgeImportViewModel::upsertBatch(const KnowledgeImportBatch& batch)
{
    const auto same
        = std::ranges::find_if(m_stored, [&](const KnowledgeImportBatch& kept) { return kept.id == batch.id; });
    if (same != m_stored.end())
        *same = batch;
    else
        m_stored.prepend(batch);
    showStored();
}

// Monitoring

void KnowledgeImportViewModel::startMonitoring()
{
    if (m_disposed || m_isMonitoring)
        return;
    m_isMonitoring = true;
    notify();
    runDetached(this, refreshBatches());
}

void KnowledgeImportViewModel::stopMonitoring()
{
    m_isMonitoring = false;
    m_pollTimer.reset();
    m_pollDelay.reset();
    notify();
}

void KnowledgeImportViewModel::schedulePollIfNeeded()
{
    m_pollTimer.reset();
    m_pollDelay.reset();
    if (!m_isMonitoring || m_disposed || !hasActiveBatches())
        return;
    const std::chrono::milliseconds delay = backoffDuration(m_consecutiveFailures);
    m_pollDelay = delay;
    m_pollTimer = m_dependencies.clock.startTimer(delay, false, [this] {
        m_pollDelay.reset();
        runDetached(this, refreshBatches());
    });
}

QCoro::Task<Result<void>> KnowledgeImportViewModel::refreshBatches()
{
    if (m_disposed)
        co_return Ok{};
    ensureDismissedLoaded();
    if (m_isRefreshing)
        co_return Ok{};
    m_isRefreshing = true;
    notify();

    QPointer<KnowledgeImportViewModel> self(this);
    const QList<KnowledgeImportBatchStatus> statuses{
        KnowledgeImportBatchStatus::queued, KnowledgeImportBatchStatus::running, KnowledgeImportBatchStatus::succeeded,
        KnowledgeImportBatchStatus::failed};
    const Result<QList<KnowledgeImportBatch>> listed
        = co_await m_dependencies.repository.listKnowledgeImportBatches(kListLimit, statuses);
    if (!self)
        co_return Ok{};
    if (m_disposed) {
        m_isRefreshing = false;
        co_return Ok{};
    }
    Result<void> outcome = Ok{};
    if (const Error* error = listed.error()) {
        ++m_consecutiveFailures;
        m_errorText = error->error->toString();
        outcome = *error;
    } else {
        m_stored = listed.value();
        showStored();
        m_consecutiveFailures = 0;
        m_errorText.reset();
    }
    schedulePollIfNeeded();
    m_isRefreshing = false;
    notify();
    co_return outcome;
}

// Importing

void KnowledgeImportViewModel::setUploadProgress(double value)
{
    m_uploadProgress = std::clamp(value, 0.0, 1.0);
    notify();
}

QCoro::Task<Result<KnowledgeImportBatch>> KnowledgeImportViewModel::importPdf(KnowledgeImportFile file)
{
    if (m_uploadStage != KnowledgeImportUploadStage::idle)
        co_return Error{makeFailure<GeneralException>(u"A knowledge import is already running"_qs)};
    const FileIntakeRule& rule = FileIntakeRule::knowledgePdf();
    if (!rule.acceptsName(file.name))
        co_return formatError(u"Only PDF files are supported"_qs);
    if (rule.checkSize(file.bytes.size()) != FileIntake::accepted)
        co_return formatError(u"PDF file must be between 1 byte and 8 MiB"_qs);

    m_uploadStage = KnowledgeImportUploadStage::preparing;
    m_uploadProgress = 0;
    m_errorText.reset();
    m_uploadCancellation = std::make_shared<KnowledgeImportUploadCancellation>();
    const std::shared_ptr<KnowledgeImportUploadCancellation> cancellation = m_uploadCancellation;
    notify();

    QPointer<KnowledgeImportViewModel> self(this);
    KnowledgeRepository& repository = m_dependencies.repository;
    const Result<KnowledgeImportUploadTarget> target = co_await repository.createKnowledgeImportUpload(file);
    if (!self)
        co_return knowledgeImportCancelled();
    if (const Error* error = target.error())
        co_return failImport(error->error);
    if (target.value().maxBytes < file.bytes.size())
        co_return failImport(makeFailure<FormatException>(u"PDF exceeds the server upload limit"_qs));

    m_uploadStage = KnowledgeImportUploadStage::uploading;
    notify();
    KnowledgeRepository::UploadProgress onProgress = [self](double value) {
        if (self)
            self->setUploadProgress(value);
    };
    const Result<void> uploaded
        = co_await repository.uploadKnowledgeImportFile(target.value(), file, std::move(onProgress), cancellation);
    if (!self)
        co_return knowledgeImportCancelled();
    if (const Error* error = uploaded.error())
        co_return failImport(error->error);

    m_uploadStage = KnowledgeImportUploadStage::submitting;
    m_uploadProgress = 1;
    notify();
    const QString requestId = m_dependencies.newRequestId();
    const QStringList uploadRefs{target.value().uploadRef};
    const Result<KnowledgeImportBatch> batch = co_await repository.createKnowledgeImportBatch(requestId, uploadRefs);
    if (!self)
        co_return batch;
    if (const Error* error = batch.error())
        co_return failImport(error->error);

    m_uploadStage = KnowledgeImportUploadStage::idle;
    m_uploadProgress = 0;
    m_uploadCancellation.reset();
    upsertBatch(batch.value());
    schedulePollIfNeeded();
    notify();
    co_return batch;
}

Result<KnowledgeImportBatch> KnowledgeImportViewModel::failImport(Failure failure)
{
    if (m_uploadCancellation && m_uploadCancellation->isCancelled())
        failure = makeFailure<KnowledgeImportCancelledException>();
    const bool cancelled = dynamic_cast<const KnowledgeImportCancelledException*>(failure.get()) != nullptr;
    m_errorText = cancelled ? std::nullopt : std::optional(failure->toString());
    m_uploadStage = KnowledgeImportUploadStage::idle;
    m_uploadProgress = 0;
    m_uploadCancellation.reset();
    notify();
    return Error{std::move(failure)};
}

void KnowledgeImportViewModel::cancelUpload()
{
    const bool cancellable = m_uploadStage == KnowledgeImportUploadStage::preparing
        || m_uploadStage == KnowledgeImportUploadStage::uploading;
    if (cancellable && m_uploadCancellation)
        m_uploadCancellation->cancel();
}

// Batches

QCoro::Task<Result<KnowledgeImportBatch>> KnowledgeImportViewModel::loadBatch(qint64 batchId)
{
    QPointer<KnowledgeImportViewModel> self(this);
    const Result<KnowledgeImportBatch> batch = co_await m_dependencies.repository.getKnowledgeImportBatch(batchId);
    if (!self || m_disposed)
        co_return batch;
    if (const Error* error = batch.error()) {
        m_errorText = error->error->toString();
    } else {
        upsertBatch(batch.value());
        m_errorText.reset();
        schedulePollIfNeeded();
    }
    notify();
    co_return batch;
}

void KnowledgeImportViewModel::dismissBatch(qint64 batchId)
{
    if (m_dismissed.contains(batchId))
        return;
    m_dismissed.insert(batchId);
    showStored();
    notify();
    persistDismissed();
}

void KnowledgeImportViewModel::ensureDismissedLoaded()
{
    if (m_dismissedLoaded)
        return;
    m_dismissedLoaded = true;
    const Result<QSet<qint64>> stored = m_dismissedStore.load();
    if (const Error* error = stored.error()) {
        qCDebug(lcKnowledgeImport).noquote()
            << u"Failed to load dismissed knowledge imports: "_qs + error->error->toString();
        return;
    }
    // Ids dismissed before the load stay.
    m_dismissed.unite(stored.value());
    showStored();
    notify();
}

void KnowledgeImportViewModel::persistDismissed()
{
    const Result<void> written = m_dismissedStore.persist(m_dismissed);
    if (const Error* error = written.error())
        qCDebug(lcKnowledgeImport).noquote()
            << u"Failed to persist dismissed knowledge imports: "_qs + error->error->toString();
}

void KnowledgeImportViewModel::dispose()
{
    if (m_disposed)
        return;
    cancelUpload();
    m_disposed = true;
    m_pollTimer.reset();
    m_pollDelay.reset();
    m_saver.cancel();
}

QCoro::Task<Result<qint64>> KnowledgeImportViewModel::saveCandidates(QList<KnowledgeImportCandidate> candidates,
                                                                     QString scopeKey)
{
    if (m_isSaving)
        co_return Error{makeFailure<GeneralException>(u"Knowledge candidates are already saving"_qs)};
    if (candidates.isEmpty())
        co_return formatError(u"No candidates selected"_qs);
    m_isSaving = true;
    m_errorText.reset();
    notify();

    QPointer<KnowledgeImportViewModel> self(this);
    const Result<qint64> outcome = co_await m_saver.save(std::move(candidates), std::move(scopeKey));
    if (!self)
        co_return outcome;
    m_isSaving = false;
    notify();
    co_return outcome;
}

} // namespace vantoro
