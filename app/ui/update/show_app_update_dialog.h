#pragma once

#include "domain/models/app_update/app_update_decision.h"
#include "ui/update/app_update_choice.h"
#include "ui/update/app_updaters.h"

#include <QCoroTask>

namespace vantoro {

class DialogPresenter;
class UrlLauncher;

// Shows the update dialog for `decision` and completes once it has closed and, when the user
// chose to update, the release's page went to the browser. A decision without an https page
// completes at once with `NotShown`. The body is the one `updaters` name (the self-update
// banner, an installer's steps, or the release's message). A forced dialog never closes by
// itself: it completes only when its screen goes away. The presenter and the launcher are
// app-wide services that outlive the dialog.
QCoro::Task<AppUpdateChoice::Value> showAppUpdateDialog(DialogPresenter& presenter, AppUpdateDecision decision,
                                                        AppUpdaters updaters, UrlLauncher& launcher);

} // namespace vantoro
