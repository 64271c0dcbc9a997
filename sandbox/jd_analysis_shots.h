#pragma once

#include "shot_sink.h"

namespace vantoro::test {
class RunningApp;
class VirtualClock;
} // namespace vantoro::test

namespace vantoro::sandbox {

class SandboxService;

// The job-description screens over the sandbox's seeded analyses, in the language and size the
// window has: the dashboard, the form with a screenshot uploading and one failed, the message
// after an unreadable file, a new analysis running and then its report, the failed, abandoned
// and unavailable reports, the loading card, and the interview settings' picker. The phone
// edition takes the dashboard, create and detail pages only. It scripts the sandbox's held and
// failed replies and drives the app's polling with `clock`; the new analyses it adds join the
// lists, so it comes after the pictures of the other pages.
void shootJdAnalysis(test::RunningApp& app, SandboxService& sandbox, test::VirtualClock& clock, const ShotSink& sink);

} // namespace vantoro::sandbox
