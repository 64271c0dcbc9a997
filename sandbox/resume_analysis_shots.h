#pragma once

#include "written_test_session_shots.h"

namespace vantoro::test {
class VirtualClock;
} // namespace vantoro::test

namespace vantoro::sandbox {

class SandboxService;

// The resume analysis screens over the sandbox's seeded resumes, in the language and size the
// window has: the list's status actions, the setup (and its options failing, and a refused
// start) and empty history of a resume it adds, a new analysis of it from the queue to its
// report (and a row opened), the progress of a running one and over a previous report, the
// failures, the stale, unreadable and updating reports, and a history. It scripts the
// sandbox's failed replies and drives the app's polling with `clock`. It adds resumes and
// analyses, so it comes after the pictures of the other pages.
void shootResumeAnalysis(test::RunningApp& app, SandboxService& sandbox, test::VirtualClock& clock,
                         const ShotSink& sink);

} // namespace vantoro::sandbox
