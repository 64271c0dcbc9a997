#pragma once

#include "domain/models/interview/interview_copilot_session_options.h"
#include "ui/interview/interview_capture_mode.h"

#include <QString>

namespace vantoro {

// A text as the session screens show it: the main line and, under it in italics, the
// original where a translation leads.
struct ShownText {
    QString primary{};
    QString secondary{};

    friend bool operator==(const ShownText&, const ShownText&) = default;
};

// Who a transcript entry is from, which picks its icon and card.
enum class TranscriptSpeaker {
    // One stream: whoever the microphone heard.
    anyone,
    interviewer,
    // The user's own microphone, on a tinted card.
    user,
};

struct TranscriptEntryText {
    TranscriptSpeaker speaker = TranscriptSpeaker::anyone;
    ShownText text{};

    friend bool operator==(const TranscriptEntryText&, const TranscriptEntryText&) = default;
};

// A question or the interviewer's speech with its translation, by the display mode; without
// a translation target the original alone. The main line is also the new-question banner's.
[[nodiscard]] ShownText translatedText(const QString& original, const QString& translation, bool translating,
                                       ShowTranslation show);

// One transcript row: its text, its translation and whether the user said it.
[[nodiscard]] TranscriptEntryText transcriptEntryText(const QString& text, const QString& translation,
                                                      bool fromMicrophone, InterviewCopilotSessionMode mode,
                                                      bool translating, ShowTranslation show);

// The wide view's question line: trimmed, and where both are shown the translation unless
// it is empty.
[[nodiscard]] QString expandedQuestionText(const QString& question, const QString& translation, bool translating,
                                           ShowTranslation show);

// The original under the wide view's translated question: only where both are shown and it
// says something the line above does not.
[[nodiscard]] QString expandedQuestionOriginal(const QString& question, const QString& translation, bool translating,
                                               ShowTranslation show);

// The wide view's transcript body: the user's own speech untranslated, the rest as a question.
[[nodiscard]] QString expandedSpeechText(const QString& text, const QString& translation, bool fromMicrophone,
                                         bool translating, ShowTranslation show);

// The wide view's speaker: where the desktop captures the microphone alone, everything is
// the microphone's.
enum class ExpandedSpeaker {
    microphone,
    user,
    interviewer,
};
[[nodiscard]] ExpandedSpeaker expandedSpeaker(bool nativeCapture, InterviewCaptureMode captureMode,
                                              bool fromMicrophone);
[[nodiscard]] QString expandedSpeakerLabel(ExpandedSpeaker speaker);

// The wide view's empty answer and transcript, by where the questions come from.
[[nodiscard]] QString emptyAnswerMessage(InterviewCaptureMode mode);
[[nodiscard]] QString emptyTranscriptMessage(InterviewCaptureMode mode);

// The wide toolbar's question pill: which question shows, or that none has come yet.
[[nodiscard]] QString expandedQuestionProgress(int currentIndex, int questionCount);

// The wide questions panel's count.
[[nodiscard]] QString expandedQuestionCount(int questionCount);

// A question's line in the wide timeline: answered, still being answered, or left without an
// answer by a session that ended.
[[nodiscard]] QString expandedAnswerStatus(bool answered, bool connected);

// The narrow layout's title: the connection until a question arrives, then which question shows.
[[nodiscard]] QString compactSessionStatus(bool connected, int currentIndex, int questionCount);

// The hint of an empty session: play a question on the computer, or say one.
[[nodiscard]] QString emptySessionHint(InterviewCopilotSessionMode mode);

} // namespace vantoro
