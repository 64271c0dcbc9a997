/*
 * Keeps an editable draft beside the extracted text of each candidate and serves the drafts to a
 * view as list rows. Typed text first goes through limitedEdit, and the text that survives goes
 * both into the draft and back to the caller. Text edits and selection share one path, change(),
 * which compares the draft before and after, shifts the two running counts by the difference and
 * then signals. Expansion is kept apart from the counts. candidatesToSave() checks the trimmed
 * texts anew, because a draft may still hold an extracted text longer than its limit.
 */
#include "knowledge_import_review_drafts.h"

#include "knowledge_import_review_limits.h"
#include "ui/interview/settings/answer_prompt_edit_guard.h"

namespace vantoro {

namespace {

// The length may exceed the limit, as in "205/200" for a long extracted text.
QString counterText(qsizetype length, qsizetype limit)
{
    return QString::number(length) + u'/' + QString::number(limit);
}

} // namespace

// Drafts start selected, so deselecting one counts as a change. Typing the extracted text back in
// undoes the change, while an extra space at the end is one.
bool KnowledgeImportCandidateDraft::hasChanges() const
{
    return !selected || keywords != extractedKeywords || answer != extractedAnswer;
}

KnowledgeImportReviewDrafts::KnowledgeImportReviewDrafts(const QList<KnowledgeImportCandidate>& candidates,
                                                         QObject* parent)
    : QAbstractListModel(parent)
{
    m_drafts.reserve(candidates.size());
    for (const KnowledgeImportCandidate& candidate : candidates) {
        // Typed and extracted texts start equal, so no draft has changes yet and m_changedCount
        // can stay at 0. Texts over the limit come in whole.
        m_drafts.append({.keywords = candidate.question,
                         .answer = candidate.answer,
                         .extractedKeywords = candidate.question,
                         .extractedAnswer = candidate.answer,
                         .evidence = candidate.evidence,
                         .selected = true,
                         .keywordsLength = codePointCount(candidate.question),
                         .answerLength = codePointCount(candidate.answer)});
    }
    m_selectedCount = static_cast<int>(m_drafts.size());
    // With no candidates, m_expanded stays unset instead of naming a row that does not exist.
    if (!m_drafts.isEmpty())
        m_expanded = 0;
}

int KnowledgeImportReviewDrafts::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is one of its rows, and those have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_drafts.size());
}

// The row must exist. Blank keywords fall back to a number counted from one, so row 0 is headed by
// the translated word and 1.
QString KnowledgeImportReviewDrafts::title(int row) const
{
    const QString keywords = m_drafts.at(row).keywords.trimmed();
    if (!keywords.isEmpty())
        return keywords;
    //% "Question"
    return qtTrId("knowledge_import_review_question") + u' ' + QString::number(row + 1);
}

QVariant KnowledgeImportReviewDrafts::data(const QModelIndex& index, int role) const
{
    // Turns away indexes that are invalid, out of range or from another model, so the at() calls
    // here and in title() get an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const KnowledgeImportCandidateDraft& draft = m_drafts.at(index.row());
    switch (role) {
    case KeywordsRole:
        return draft.keywords;
    case AnswerRole:
        return draft.answer;
    case EvidenceRole:
        return draft.evidence;
    case HasEvidenceRole:
        return !draft.evidence.trimmed().isEmpty();
    case SelectedRole:
        return draft.selected;
    case ExpandedRole:
        return m_expanded == index.row();
    case TitleRole:
        return title(index.row());
    case KeywordsCounterRole:
        return counterText(draft.keywordsLength, kKnowledgeKeywordsLimit);
    case AnswerCounterRole:
        return counterText(draft.answerLength, kKnowledgeAnswerLimit);
    case KeywordsOverLimitRole:
        // A text of exactly 200 code points is still within the limit; 201 is over.
        return draft.keywordsLength > kKnowledgeKeywordsLimit;
    case AnswerOverLimitRole:
        return draft.answerLength > kKnowledgeAnswerLimit;
    default:
        return {};
    }
}

QHash<int, QByteArray> KnowledgeImportReviewDrafts::roleNames() const
{
    return {{KeywordsRole, "keywords"},
            {AnswerRole, "answer"},
            {EvidenceRole, "evidence"},
            {HasEvidenceRole, "hasEvidence"},
            {SelectedRole, "selected"},
            {ExpandedRole, "expanded"},
            {TitleRole, "title"},
            {KeywordsCounterRole, "keywordsCounter"},
            {AnswerCounterRole, "answerCounter"},
            {KeywordsOverLimitRole, "keywordsOverLimit"},
            {AnswerOverLimitRole, "answerOverLimit"}};
}

// `apply` edits the draft in place and returns whether it altered anything. On false, neither the
// counts nor the view are touched.
template<typename Change>
void KnowledgeImportReviewDrafts::change(int row, Change&& apply)
{
    if (row < 0 || row >= m_drafts.size())
        return;
    KnowledgeImportCandidateDraft& draft = m_drafts[row];
    // Both states are read before `apply` runs, since the draft is overwritten and its old values
    // are gone afterwards.
    const bool wasChanged = draft.hasChanges();
    const bool wasSelected = draft.selected;
    if (!apply(draft))
        return;
    // The difference of two bools is -1, 0 or 1. Deselecting an unedited draft adds 1 to the
    // changed count and takes 1 from the selected count; a second keystroke in an edited draft
    // moves neither.
    m_changedCount += static_cast<int>(draft.hasChanges()) - static_cast<int>(wasChanged);
    m_selectedCount += static_cast<int>(draft.selected) - static_cast<int>(wasSelected);
    // No role list is given, so views reread the whole row: one edit can alter the text, title,
    // counter and over-limit flag together.
    emit dataChanged(index(row), index(row));
    emit countsChanged();
}

// The caller should show the returned text, which can be shorter than what was typed. An unknown
// row gives the typed text back and stores nothing.
QString KnowledgeImportReviewDrafts::editKeywords(int row, const QString& text)
{
    if (row < 0 || row >= m_drafts.size())
        return text;
    const QString kept = limitedEdit(m_drafts.at(row).keywords, text, kKnowledgeKeywordsLimit);
    change(row, [&kept](KnowledgeImportCandidateDraft& draft) {
        // A wholly refused edit ends here, as `kept` equals the stored text: no signal goes out,
        // and the return value alone tells the field to go back.
        if (draft.keywords == kept)
            return false;
        draft.keywords = kept;
        draft.keywordsLength = codePointCount(kept);
        return true;
    });
    return kept;
}

QString KnowledgeImportReviewDrafts::editAnswer(int row, const QString& text)
{
    if (row < 0 || row >= m_drafts.size())
        return text;
    const QString kept = limitedEdit(m_drafts.at(row).answer, text, kKnowledgeAnswerLimit);
    change(row, [&kept](KnowledgeImportCandidateDraft& draft) {
        if (draft.answer == kept)
            return false;
        // Text and length must be replaced together, since the counter and the over-limit flag
        // read the stored length.
        draft.answer = kept;
        draft.answerLength = codePointCount(kept);
        return true;
    });
    return kept;
}

void KnowledgeImportReviewDrafts::setSelected(int row, bool selected)
{
    change(row, [selected](KnowledgeImportCandidateDraft& draft) {
        if (draft.selected == selected)
            return false;
        draft.selected = selected;
        return true;
    });
}

// Goes row by row, so each row that flips sends its own dataChanged and countsChanged; rows
// already in the wanted state send nothing.
void KnowledgeImportReviewDrafts::setAllSelected(bool selected)
{
    for (int row = 0; row < m_drafts.size(); ++row)
        setSelected(row, selected);
}

void KnowledgeImportReviewDrafts::toggleExpanded(int row)
{
    if (row < 0 || row >= m_drafts.size())
        return;
    const std::optional<int> previous = m_expanded;
    // Set before the signals, because views answer them by reading ExpandedRole, which compares
    // with m_expanded. With row 2 open, toggling 5 signals rows 2 and 5; toggling 2 again signals
    // just row 2.
    m_expanded = previous == row ? std::nullopt : std::optional(row);
    if (previous)
        emit dataChanged(index(*previous), index(*previous), {ExpandedRole});
    if (m_expanded && m_expanded != previous)
        emit dataChanged(index(row), index(row), {ExpandedRole});
}

// Leaves an already open row open, where toggleExpanded() would collapse it.
void KnowledgeImportReviewDrafts::expand(int row)
{
    if (m_expanded != row)
        toggleExpanded(row);
}

// Ends at the first selected draft that fails and drops the candidates gathered before it. With
// nothing selected the result is an empty list, not a Problem.
std::variant<QList<KnowledgeImportCandidate>, KnowledgeImportReviewDrafts::Problem>
KnowledgeImportReviewDrafts::candidatesToSave() const
{
    QList<KnowledgeImportCandidate> candidates;
    for (int row = 0; row < m_drafts.size(); ++row) {
        const KnowledgeImportCandidateDraft& draft = m_drafts.at(row);
        if (!draft.selected)
            continue;
        QString keywords = draft.keywords.trimmed();
        QString answer = draft.answer.trimmed();
        // When both texts are blank, the focus goes to the keywords.
        if (keywords.isEmpty() || answer.isEmpty())
            return Problem{.kind = Problem::Kind::empty,
                           .row = row,
                           .focus = keywords.isEmpty() ? Field::keywords : Field::answer};
        // Counted again after trimming, as the stored length includes outer spaces: keywords of
        // 203 code points with 5 of them outer spaces come to 198 and pass.
        const bool keywordsTooLong = codePointCount(keywords) > kKnowledgeKeywordsLimit;
        if (keywordsTooLong || codePointCount(answer) > kKnowledgeAnswerLimit)
            return Problem{
                .kind = Problem::Kind::tooLong, .row = row, .focus = keywordsTooLong ? Field::keywords : Field::answer};
        candidates.append({.question = std::move(keywords), .answer = std::move(answer), .evidence = draft.evidence});
    }
    return candidates;
}

} // namespace vantoro
