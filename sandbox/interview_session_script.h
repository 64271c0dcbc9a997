#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>

// A short interview that the sandbox's session socket plays back while audio arrives: the
// interviewer's words, the questions found in them, the suggested answers streaming in and
// the candidate's own words. Each step is one server frame; the interview starts again with
// new message ids when it ends, so a long session keeps going.
namespace vantoro::sandbox::interview_session_script {

// Audio frames that pass between two steps.
inline constexpr int kFramesPerStep = 5;

// The frame due once `audioFrames` frames of audio have arrived, or an empty text.
[[nodiscard]] QString frameAfter(int audioFrames);
// The frame of step `step`, counted over every round from 0.
[[nodiscard]] QString frame(std::size_t step);
[[nodiscard]] std::size_t stepsPerRound();

// The frames that answer the `number`th typed question: the question, then its answer.
[[nodiscard]] QStringList typedQuestionFrames(int number, const QString& question);
// The frame that ends the answer of message `id` when the user cuts it off.
[[nodiscard]] QString cutFrame(const QString& id);

} // namespace vantoro::sandbox::interview_session_script
