/*
 * Puts the batch monitor, the PDF importer and the saver behind one QObject with a single
 * `changed` signal and one error text. The engines report through callbacks, and a change in the
 * monitor rebuilds the visible list before the signal goes out. That list is the monitor's batches
 * without the ids in `m_dismissed`, a set filled from the preferences on the first refresh and
 * written after each new dismissal. Once `dispose` has run, `notify` stays silent.
 */
#include "knowledge_import_view_model.h"

#include "utils/detached.h"
#include "utils/format_error.h"
#include "utils/general_exception.h"
#include "utils/logging.h"

#include <QPointer>

#include <algorithm>

VANTORO_LOGGING_CATEGORY(lcKnowledgeImport, "KnowledgeImportViewModel")

namespace vantoro {

namespace {

// Settles the id source before `m_dependencies` is initialised, since the importer and the saver
// are handed it from there.
KnowledgeImportViewModel::Dependencies withUuidRequestIds(KnowledgeImportViewModel::Dependencies dependencies)
{
    if (!dependencies.newRequestId)
        dependencies.newRequestId = newRequestId;
    return dependencies;
}

} // namespace

// Members are initialised in the header's order, so the engines find `m_dependencies` ready. They
// are declared last and so destroyed first, while the list, the dismissed ids and the error text
// their callbacks use still exist.
KnowledgeImportViewModel::KnowledgeImportViewModel(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_dependencies(withUuidRequestIds(std::move(dependencies)))
    , m_dismissedStore(m_dependencies.preferences)
    , m_monitor(m_dependencies.repository, m_dependencies.clock, this,
                {.changed =
                     [this] {
                         showStored();
                         notify();
                     },
                 .showError = [this](std::optional<QString> errorText) { showError(std::move(errorText)); }})
    , m_importer(m_dependencies.repository, m_monitor, m_dependencies.newRequestId,
                 {.changed = [this] { notify(); },
                  .showError = [this](std::optional<QString> errorText) { showError(std::move(errorText)); }})
    , m_saver(m_dependencies.repository, m_dependencies.clock, this, m_dependencies.newRequestId,
              [this](std::optional<QString> errorText) { showError(std::move(errorText)); })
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

// Stores the text without a signal; QML learns of it with the next `notify`.
void KnowledgeImportViewModel::showError(std::optional<QString> errorText)
{
    m_errorText = std::move(errorText);
}

std::chrono::milliseconds KnowledgeImportViewModel::backoffDuration(int failures)
{
    return KnowledgeImportPollingPolicy::delayAfter(failures);
}

void KnowledgeImportViewModel::showStored()
{
    QList<KnowledgeImportBatch> visible;
    const QList<KnowledgeImportBatch>& stored = m_monitor.batches();
    visible.reserve(stored.size());
    std::ranges::copy_if(stored, std::back_inserter(visible),
                         [this](const KnowledgeImportBatch& batch) { return !m_dismissed.contains(batch.id); });
    // Only the differences are signalled, so a rebuild that changes nothing emits nothing.
    m_visible.sync(visible);
}

void KnowledgeImportViewModel::startMonitoring()
{
    if (m_monitor.start())
        runDetached(this, refreshBatches());
}

void KnowledgeImportViewModel::stopMonitoring()
{
    m_monitor.stop();
}

QCoro::Task<Result<void>> KnowledgeImportViewModel::refreshBatches()
{
    // Comes before the refresh, so batches hidden earlier are already filtered when its result is
    // shown.
    if (!m_disposed)
        ensureDismissedLoaded();
    return m_monitor.refresh();
}

QCoro::Task<Result<KnowledgeImportBatch>> KnowledgeImportViewModel::importPdf(KnowledgeImportFile file)
{
    return m_importer.importPdf(std::move(file));
}

void KnowledgeImportViewModel::cancelUpload()
{
    m_importer.cancel();
}

QCoro::Task<Result<KnowledgeImportBatch>> KnowledgeImportViewModel::loadBatch(qint64 batchId)
{
    return m_monitor.load(batchId);
}

void KnowledgeImportViewModel::dismissBatch(qint64 batchId)
{
    if (m_dismissed.contains(batchId))
        return;
    m_dismissed.insert(batchId);
    showStored();
    notify();
    // The row is already gone, and a failed write is only logged. If no refresh has run yet,
    // `m_dismissed` lacks the ids on the device; the store merges them in, so this write does not
    // wipe them.
    persistDismissed();
}

void KnowledgeImportViewModel::ensureDismissedLoaded()
{
    if (m_dismissedLoaded)
        return;
    // Set before the read, so a failed load is not tried again by this object.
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
    // Cancelled before the flag is set, so a change the importer reports while stopping is still
    // emitted.
    m_importer.cancel();
    m_disposed = true;
    m_monitor.dispose();
    m_saver.cancel();
}

QCoro::Task<Result<qint64>> KnowledgeImportViewModel::saveCandidates(QList<KnowledgeImportCandidate> candidates,
                                                                     QString scopeKey)
{
    // Both refusals come before any state changes, leaving the flag and error text as they are.
    if (m_isSaving)
        co_return Error{makeFailure<GeneralException>(u"Knowledge candidates are already saving"_qs)};
    if (candidates.isEmpty())
        co_return formatError(u"No candidates selected"_qs);
    m_isSaving = true;
    m_errorText.reset();
    notify();

    QPointer<KnowledgeImportViewModel> self(this);
    const Result<qint64> outcome = co_await m_saver.save(std::move(candidates), std::move(scopeKey));
    // The view model may have been destroyed during the save; the outcome is then passed on
    // without touching a member.
    if (!self)
        co_return outcome;
    m_isSaving = false;
    notify();
    co_return outcome;
}

} // namespace vantoro
