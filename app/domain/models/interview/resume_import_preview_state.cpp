#include "domain/models/interview/resume_import_preview_state.h"

#include <algorithm>

namespace vantoro {

ResumeImportPreviewState::Ptr ResumeImportPreviewState::initial()
{
    static const Ptr empty = std::make_shared<const ResumeImportPreviewState>();
    return empty;
}

ResumeImportPreviewState::Ptr ResumeImportPreviewState::reduce(const Ptr& state,
                                                               const ResumeImportPreviewStreamEvent& event)
{
    const ResumeImportPreview& preview = event.preview;
    const bool isReset = preview.kind == ResumeImportPreviewKind::reset;
    const bool sameGeneration = state->m_generation == preview.generation;
    if (state->m_generation && preview.generation < *state->m_generation)
        return state;
    const bool recovery = state->m_hasGap && sameGeneration && isReset && preview.sequence == 0;
    if (sameGeneration && preview.sequence <= state->m_sequence && !recovery)
        return state;

    const bool opensGeneration = !sameGeneration;
    const bool restart = opensGeneration || isReset;
    const qint64 expected = (opensGeneration || recovery) ? (isReset ? 0 : 1) : state->m_sequence + 1;
    const bool leavesGap = preview.sequence != expected;

    auto next = std::make_shared<ResumeImportPreviewState>();
    next->m_generation = preview.generation;
    next->m_sequence = preview.sequence;
    next->m_lastEventId = event.eventId;
    if (isReset) {
        next->m_hasGap = leavesGap;
        return next;
    }

    const QStringView base = restart ? QStringView() : QStringView(state->m_text);
    const QString delta = preview.delta.value_or(QString());
    const qsizetype room = std::clamp(kMaxTextLength - base.size(), qsizetype{0}, kMaxTextLength);
    const qsizetype kept = std::min(delta.size(), room);
    next->m_text.reserve(base.size() + kept);
    next->m_text.append(base);
    next->m_text.append(QStringView(delta).first(kept));
    next->m_hasGap = (!restart && state->m_hasGap) || leavesGap;
    next->m_truncated = (!restart && state->m_truncated) || kept < delta.size();
    return next;
}

} // namespace vantoro
