/*
 * Puts a batch into words for the review's view, passes edits on to the drafts and controls how
 * the review ends. Saving checks the drafts, then waits for the import view model; leaving asks
 * first if the drafts differ from the extraction. Both ways end in closeWith(), whose finished
 * signal carries the result to the host. The flags for saving, an open question and an allowed pop
 * keep these ways from overlapping.
 */
#include "knowledge_import_review_model.h"

#include "ui/core/ui/components/app_badge_tone.h"
#include "ui/core/ui/save_changes_question.h"
#include "ui/knowledge_base/knowledge_import_view_model.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/notification/notification.h"

#include <algorithm>

namespace vantoro {

namespace {

const QString kBadgeSeparator = u" · "_qs;

// Case is ignored. A missing quality or an unlisted word counts as not clear, so the user is told
// to review carefully.
bool isClearQuality(const std::optional<QString>& quality)
{
    if (!quality)
        return false;
    const QString word = quality->toLower();
    return word == u"good" || word == u"high" || word == u"clear";
}

} // namespace

// The drafts are built from m_batch, not from `batch`, which has been moved from by then. This
// relies on m_batch being declared before m_drafts.
KnowledgeImportReviewModel::KnowledgeImportReviewModel(Services services, KnowledgeImportViewModel& imports,
                                                       KnowledgeImportBatch batch, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_imports(&imports)
    , m_batch(std::move(batch))
    , m_drafts(m_batch.candidates)
{
    connect(&m_drafts, &KnowledgeImportReviewDrafts::countsChanged, this, &KnowledgeImportReviewModel::changed);
    // hostSaving reads the import view model, so that model's changes must be passed on for
    // bindings to follow it.
    connect(&imports, &KnowledgeImportViewModel::changed, this, &KnowledgeImportReviewModel::changed);
}

QString KnowledgeImportReviewModel::fileName() const
{
    if (m_batch.source && !m_batch.source->files.isEmpty())
        return m_batch.source->files.first().fileName;
    //% "Source file"
    return qtTrId("knowledge_import_review_source_file");
}

QString KnowledgeImportReviewModel::extractedBadge() const
{
    // Without a count from the service, the number of candidates in the batch stands in.
    const qint64 count = m_batch.extractedCount.value_or(m_batch.candidates.size());
    //% "%1 candidates extracted"
    return qtTrId("knowledge_import_review_extracted").arg(count);
}

QString KnowledgeImportReviewModel::keptNotice() const
{
    if (m_batch.candidatesLeftOut <= 0)
        return {};
    const qint64 kept = m_batch.candidates.size();
    // The service's own count, unless it claims fewer than it sent.
    const qint64 sent = kept + m_batch.candidatesLeftOut;
    // With 50 kept and 10 left out, at least 60 were sent: a claimed total of 40 becomes 60, while
    // 75 stands.
    const qint64 total = std::max(m_batch.extractedCount.value_or(sent), sent);
    //% "Showing the first %1 of %2 candidates"
    return qtTrId("knowledge_import_review_kept").arg(kept).arg(total);
}

QString KnowledgeImportReviewModel::qualityLabel() const
{
    //% "Clear"
    return isClearQuality(m_batch.documentQuality) ? qtTrId("knowledge_import_review_quality_clear")
                                                   //% "Review carefully"
                                                   : qtTrId("knowledge_import_review_quality_check");
}

QString KnowledgeImportReviewModel::qualityBadge() const
{
    //% "Document quality"
    return qtTrId("knowledge_import_review_quality") + kBadgeSeparator + qualityLabel();
}

int KnowledgeImportReviewModel::qualityTone() const
{
    // Uses the same test as qualityLabel(), so tone and wording agree.
    return isClearQuality(m_batch.documentQuality) ? AppBadgeTone::Success : AppBadgeTone::Warning;
}

QString KnowledgeImportReviewModel::warningsBadge() const
{
    if (m_batch.warnings.isEmpty())
        return {};
    //% "Extraction notes"
    return qtTrId("knowledge_import_review_warnings") + kBadgeSeparator + QString::number(m_batch.warnings.size());
}

QString KnowledgeImportReviewModel::warningsLine() const
{
    // Shows at most the first two notes, while the badge counts them all. mid() copes with a
    // shorter list, and an empty one gives an empty line.
    return QStringList(m_batch.warnings.mid(0, 2)).join(kBadgeSeparator);
}

QString KnowledgeImportReviewModel::selectedBadge() const
{
    //% "Selected"
    return qtTrId("knowledge_import_review_selected") + u' ' + QString::number(m_drafts.selectedCount());
}

QString KnowledgeImportReviewModel::toggleAllLabel() const
{
    //% "Clear selection"
    return m_drafts.allSelected() ? qtTrId("knowledge_import_review_clear_selection")
                                  //% "Select all"
                                  : qtTrId("knowledge_import_review_select_all");
}

QString KnowledgeImportReviewModel::saveLabel() const
{
    if (m_saving)
        //% "Saving"
        return qtTrId("knowledge_import_review_saving");
    //% "Save selected items"
    return qtTrId("knowledge_import_review_save") + u" ("_qs + QString::number(m_drafts.selectedCount()) + u')';
}

// Follows the view model's own saving state, which is separate from m_saving, and is false once
// that view model is gone.
bool KnowledgeImportReviewModel::hostSaving() const
{
    return m_imports && m_imports->isSaving();
}

QString KnowledgeImportReviewModel::editKeywords(int row, const QString& text)
{
    return m_drafts.editKeywords(row, text);
}

QString KnowledgeImportReviewModel::editAnswer(int row, const QString& text)
{
    return m_drafts.editAnswer(row, text);
}

void KnowledgeImportReviewModel::setDraftSelected(int row, bool selected)
{
    // The selection stays as it was while a save runs, so the count in view matches what was sent.
    if (!m_saving)
        m_drafts.setSelected(row, selected);
}

void KnowledgeImportReviewModel::toggleExpanded(int row)
{
    if (!m_saving)
        m_drafts.toggleExpanded(row);
}

void KnowledgeImportReviewModel::toggleAll()
{
    // A partial selection is completed first: with 2 of 3 selected, one press selects the third
    // and the next clears them all.
    if (canToggleAll())
        m_drafts.setAllSelected(!m_drafts.allSelected());
}

void KnowledgeImportReviewModel::save()
{
    if (!canSave())
        return;
    const auto checked = m_drafts.candidatesToSave();
    // runSave() counts on this check, because its std::get throws if the drafts yield a Problem.
    if (const auto* problem = std::get_if<KnowledgeImportReviewDrafts::Problem>(&checked)) {
        stopAt(*problem);
        return;
    }
    runDetached(this, runSave());
}

void KnowledgeImportReviewModel::stopAt(const KnowledgeImportReviewDrafts::Problem& problem)
{
    // The row is opened before the focus is requested, so the request concerns an expanded row.
    m_drafts.expand(problem.row);
    emit focusRequested(problem.row, problem.focus == KnowledgeImportReviewDrafts::Field::keywords ? 0 : 1);
    if (problem.kind == KnowledgeImportReviewDrafts::Problem::Kind::empty)
        //% "Enter matching keywords and a reference answer"
        m_services.notifications.showErrorToast(qtTrId("knowledge_import_review_fill_in"));
    else
        //% "An error occurred, please try again later."
        m_services.notifications.showErrorToast(qtTrId("knowledge_import_review_error"));
}

QCoro::Task<void> KnowledgeImportReviewModel::runSave()
{
    // The review can be destroyed while the coroutine waits; this pointer then turns null, and the
    // test after the co_await must come before any member is used.
    const QPointer<KnowledgeImportReviewModel> self(this);
    const QPointer<KnowledgeImportViewModel> imports = m_imports;
    if (!imports)
        co_return;
    auto candidates = std::get<QList<KnowledgeImportCandidate>>(m_drafts.candidatesToSave());
    // Batch 42 gives the scope "batch:42".
    const QString scope = u"batch:"_qs + QString::number(m_batch.id);
    // Set before the wait, so canSave() turns false and a second press of save does nothing.
    setSaving(true);
    const Result<qint64> saved = co_await imports->saveCandidates(std::move(candidates), scope);
    if (!self)
        co_return;
    // Cleared on success and failure alike. After a failure the review stays open with its drafts
    // untouched, and the user can save again.
    setSaving(false);
    if (saved.ok()) {
        //% "Knowledge candidates saved"
        m_services.notifications.showInfoToast(qtTrId("knowledge_import_review_saved"));
        complete(KnowledgeImportReviewOutcome::saved);
    } else {
        //% "Failed to save knowledge candidates. Try again."
        m_services.notifications.showErrorToast(qtTrId("knowledge_import_review_save_failed"));
    }
}

void KnowledgeImportReviewModel::requestClose()
{
    // Repeated requests are dropped: during a save, while the question is open, and once the
    // review has ended, as m_popAllowed is not reset.
    if (m_saving || m_confirmationOpen || m_popAllowed)
        return;
    if (!m_drafts.hasChanges()) {
        // An empty variant means leaving without a result, which the hosts turn into no value.
        closeWith({});
        return;
    }
    runDetached(this, askBeforeLeaving());
}

QCoro::Task<void> KnowledgeImportReviewModel::askBeforeLeaving()
{
    const QPointer<KnowledgeImportReviewModel> self(this);
    // Raised before the wait, so pressing Esc again does not open a second question.
    m_confirmationOpen = true;
    const SaveChangesAnswer answer = co_await askToSaveChanges(m_services.dialogs, this);
    if (!self)
        co_return;
    m_confirmationOpen = false;
    // Any answer other than discard leaves the review open with its drafts.
    if (answer == SaveChangesAnswer::discard)
        closeWith({});
}

void KnowledgeImportReviewModel::complete(KnowledgeImportReviewOutcome outcome)
{
    // Wrapped as exactly the type the hosts test for; another type would be read as leaving
    // without saving.
    closeWith(QVariant::fromValue(KnowledgeImportReviewResult{.outcome = outcome}));
}

void KnowledgeImportReviewModel::closeWith(const QVariant& result)
{
    // popAllowed is set and announced before finished, so bindings have it by the time the host
    // closes. finished comes last because its receivers may end the review's life.
    m_popAllowed = true;
    emit changed();
    emit finished(result);
}

void KnowledgeImportReviewModel::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    emit changed();
}

} // namespace vantoro
