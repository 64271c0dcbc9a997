#pragma once

#include <QString>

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

} // namespace vantoro::sandbox::interview_session_script
