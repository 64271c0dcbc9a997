#pragma once

#include "shot_sink.h"

namespace vantoro::test {
class RunningApp;
} // namespace vantoro::test

namespace vantoro::sandbox {

// The update dialog of the editions that download their own installer, reached through the
// platform's update body as those editions choose it, in every step of their updaters, in the
// language and size the window has: "update-dialog-windows-<phase>.png" and
// "update-dialog-android-<phase>.png". A failed step shows the kind with the longest text.
void shootUpdateDialogs(test::RunningApp& app, const ShotSink& sink);

} // namespace vantoro::sandbox
