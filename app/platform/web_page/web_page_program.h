#pragma once

#include <QString>

#include <chrono>

class QProcess;

namespace vantoro {

// How long a web page program whose channel closed may take to end before it is killed.
inline constexpr std::chrono::milliseconds kWebPageProgramEndGrace{5000};

// The web page program: beside the running program when installed, else the build's own.
[[nodiscard]] QString webPageProgram();

// Lets `process`, a web page program whose channel has closed, end by itself within `grace`,
// then kills it. The application holds it until it has ended; an application that exits first
// waits for it as it goes, for what is left of the grace, so that no program it started
// outlives it.
void endWebPageProgram(QProcess* process, std::chrono::milliseconds grace = kWebPageProgramEndGrace);
// What the application does as it goes: waits for every program still ending, kills those whose
// grace is over, waits for them too and lets go of them.
void waitForEndingWebPagePrograms();

} // namespace vantoro
