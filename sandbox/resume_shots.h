#pragma once

#include "shot_sink.h"

namespace vantoro::test {
class RunningApp;
class VirtualClock;
} // namespace vantoro::test

namespace vantoro::sandbox {

// The materials screen beyond its first state, in the language and size the window has: the
// add, rename and delete dialogs, a resume opened (the panel on wide windows, the display
// screen on narrow ones) on both tabs, the question a refused save asks before leaving, the
// section editors as pages and, on wide windows, as dialogs, and imports of the sample files
// in `sampleFolder`: the list's strip and the import screen uploading, previewing and failed.
void shootResumes(test::RunningApp& app, test::VirtualClock& clock, const QString& sampleFolder, const ShotSink& sink);

} // namespace vantoro::sandbox
