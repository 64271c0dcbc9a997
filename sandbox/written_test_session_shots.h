#pragma once

#include "shot_sink.h"

namespace vantoro::test {
class RunningApp;
}

namespace vantoro::sandbox {

// The phone's written-test session over a desktop relay on loopback, in the language and size
// the window has: empty, the crop screen, a question whose answer streams in and once it is
// answered, then the settings sheet, the text dialog and the exit confirmation over it.
void shootWrittenTestSession(test::RunningApp& app, const ShotSink& sink);

} // namespace vantoro::sandbox
