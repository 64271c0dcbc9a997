#include "domain/models/interview/resume_import_preview_state.h"

#include <algorithm>
#include <vector>

namespace vantoro {

// The characters the states of one preview share. They are only ever appended, and only
// within the room reserved when the buffer was made, so no state's characters move or change
// once written: each state sees the first `m_length` of them.
class ResumeImportPreviewState::Buffer {
public:
    // Smallest room a new buffer reserves, so that short pieces do not copy at every step.
    static constexpr qsizetype kMinRoom = 256;

    // A buffer holding the first `length` characters of `buffer` followed by `piece`: `buffer`
    // itself when those characters are its whole content and it has room, else a copy with
    // room to grow. So a state extended once more, or twice (a branch), never sees the other's text.
    [[nodiscard]] static std::shared_ptr<Buffer> extended(std::shared_ptr<Buffer> buffer, qsizetype length,
                                                          QStringView piece)
    {
        const qsizetype needed = length + piece.size();
        if (!buffer || buffer->size() != length || needed > buffer->room()) {
            auto copy = std::make_shared<Buffer>();
            copy->m_characters.reserve(
                static_cast<size_t>(std::min(std::max({needed, 2 * length, kMinRoom}), kMaxTextLength)));
            if (buffer)
                copy->m_characters.assign(buffer->m_characters.begin(), buffer->m_characters.begin() + length);
            buffer = std::move(copy);
        }
        buffer->m_characters.insert(buffer->m_characters.end(), piece.begin(), piece.end());
        return buffer;
    }

    [[nodiscard]] QStringView first(qsizetype length) const { return {m_characters.data(), length}; }

private:
    [[nodiscard]] qsizetype size() const { return static_cast<qsizetype>(m_characters.size()); }
    [[nodiscard]] qsizetype room() const { return static_cast<qsizetype>(m_characters.capacity()); }

    // A vector never reallocates while its size stays within its capacity.
    std::vector<QChar> m_characters;
};

ResumeImportPreviewState::Ptr ResumeImportPreviewState::initial()
{
    static const Ptr empty = std::make_shared<const ResumeImportPreviewState>();
    return empty;
}

QStringView ResumeImportPreviewState::text() const
{
    return m_buffer ? m_buffer->first(m_length) : QStringView();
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

    const qsizetype baseLength = restart ? 0 : state->m_length;
    const QStringView delta = preview.delta ? QStringView(*preview.delta) : QStringView();
    const qsizetype room = std::clamp(kMaxTextLength - baseLength, qsizetype{0}, kMaxTextLength);
    const qsizetype kept = std::min(delta.size(), room);
    next->m_buffer = restart ? nullptr : state->m_buffer;
    if (kept > 0)
        next->m_buffer = Buffer::extended(std::move(next->m_buffer), baseLength, delta.first(kept));
    next->m_length = baseLength + kept;
    next->m_hasGap = (!restart && state->m_hasGap) || leavesGap;
    next->m_truncated = (!restart && state->m_truncated) || kept < delta.size();
    return next;
}

} // namespace vantoro
