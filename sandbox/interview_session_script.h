#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>

// A short interview that the sandbox's session socket plays back while audio arrives: the
// interviewer's words, the questions found in them, the suggested answers streaming in and
// the candidate's own words. Each step is one server frame; the interview starts again with
// new message ids when it ends, so a long session keeps going.
namespace vantoro::sandbox::interview_session_script {

// Audio of one source that passes between two steps, about the pace of a real interview.
inline constexpr qint64 kAudioMsPerStep = 1500;

// How many steps are due once the busiest source sent `audioMs` of audio.
[[nodiscard]] std::size_t stepsDue(qint64 audioMs);
// The frame of step `step`, counted over every round from 0, in the server's `session`th
// session (from 1); with the translations of the interviewer's words and the questions when
// the session asked for a translation.
[[nodiscard]] QString frame(std::size_t step, bool translating, std::size_t session);
[[nodiscard]] std::size_t stepsPerRound();

// The frames that answer the `number`th typed question: the question, then its answer.
[[nodiscard]] QStringList typedQuestionFrames(int number, const QString& question);
// The frame that ends the answer of message `id` when the user cuts it off.
[[nodiscard]] QString cutFrame(const QString& id);

} // namespace vantoro::sandbox::interview_session_script
