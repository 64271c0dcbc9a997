#pragma once

#include "ui/interview/interview_capture_mode.h"

#include <QString>

namespace vantoro {

class InterviewMessageListModel;

// What a row of the wide transcript shows: its speech by the translation rules, or "..." for
// nothing.
[[nodiscard]] QString expandedTranscriptBody(const QString& text, const QString& translation, bool fromMicrophone,
                                             bool translating, ShowTranslation show);

// The wide transcript's "id:length|…" over the rows as they are shown, which tells its
// follow-bottom list that the transcript changed.
[[nodiscard]] QString expandedTranscriptSignature(const InterviewMessageListModel& rows, bool translating,
                                                  ShowTranslation show);

} // namespace vantoro
