#pragma once

#include "domain/models/interview/resume_import_stream_event.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

namespace vantoro {

// The live preview of one import: its events folded into one text, in order, without
// repeats or stale events, noting holes in the numbering and kept under a cap. The states of
// one preview share their characters, so folding a delta costs the delta, not the text so far.
class ResumeImportPreviewState {
public:
    // UTF-16 code units.
    static constexpr qsizetype kMaxTextLength = 0x40000;

    using Ptr = std::shared_ptr<const ResumeImportPreviewState>;

    // The one empty state every import starts from.
    [[nodiscard]] static Ptr initial();

    // The state after `event`; `state` itself when the event is not taken, so that callers
    // learn whether anything changed by comparing pointers.
    [[nodiscard]] static Ptr reduce(const Ptr& state, const ResumeImportPreviewStreamEvent& event);

    [[nodiscard]] std::optional<qint64> generation() const { return m_generation; }
    [[nodiscard]] qint64 sequence() const { return m_sequence; }
    // Valid as long as this state lives.
    [[nodiscard]] QStringView text() const;
    [[nodiscard]] const std::optional<QString>& lastEventId() const { return m_lastEventId; }
    // An event since the last restart did not carry the expected number.
    [[nodiscard]] bool hasGap() const { return m_hasGap; }
    // Text since the last restart was cut to respect the cap.
    [[nodiscard]] bool truncated() const { return m_truncated; }

    ResumeImportPreviewState() = default;

private:
    class Buffer;

    std::optional<qint64> m_generation;
    qint64 m_sequence = -1;
    // None until the first character arrives.
    std::shared_ptr<Buffer> m_buffer;
    qsizetype m_length = 0;
    std::optional<QString> m_lastEventId;
    bool m_hasGap = false;
    bool m_truncated = false;
};

} // namespace vantoro
