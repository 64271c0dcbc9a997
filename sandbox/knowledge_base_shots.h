#pragma once

#include "shot_sink.h"

namespace vantoro::test {
class RunningApp;
} // namespace vantoro::test

namespace vantoro::sandbox {

class SandboxService;

// The knowledge base over the sandbox's items and imports, in the language and size the window
// has: the screen listed, empty and failed; the recent imports in every status; the import
// button uploading; an item's menu, delete dialog and page (shown, edited, asking before
// leaving); a finished batch's review (a dialog on wide windows, a page on narrow ones) with its
// first row open, with an answer over its limit, and asking before leaving. Wide windows add the
// resume list's panel in the same states and the item dialog. The phone edition takes the
// screen, the recent imports, the item page and the review. Scripted replies stand in for the
// states the sandbox does not reach by itself; nothing is saved or deleted.
void shootKnowledgeBase(test::RunningApp& app, SandboxService& sandbox, const ShotSink& sink);

} // namespace vantoro::sandbox
