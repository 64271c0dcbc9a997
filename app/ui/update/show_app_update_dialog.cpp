/*
 * Shows the update dialog through the presenter and waits, as a coroutine, to return how it ended.
 * A decision without a page returns at once and no dialog is made.
 */
#include "ui/update/show_app_update_dialog.h"

#include "ui/update/app_update_dialog_model.h"
#include "ui/update/update_page.h"
#include "utils/dialog_presenter.h"

namespace vantoro {

namespace {

DialogRoute dialogRoute(AppUpdateDialogModel& model)
{
    return DialogRoute{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/update/AppUpdateDialog.qml"_qs), .viewModel = &model};
}

} // namespace

QCoro::Task<AppUpdateChoice::Value> showAppUpdateDialog(DialogPresenter& presenter, AppUpdateDecision decision,
                                                        AppUpdaters updaters, UrlLauncher& launcher)
{
    if (!updatePageOf(decision))
        co_return AppUpdateChoice::NotShown;
    // The model lives in the coroutine's frame, so the pointer in the route stays valid across the
    // wait but not after the return.
    AppUpdateDialogModel model(std::move(decision), std::move(updaters), launcher);
    DialogRoute route = dialogRoute(model);
    const QVariant result = co_await presenter.showDialog(std::move(route));
    // The dialog reports its own ending; this covers one that went away without a word.
    model.finish(result);
    co_return model.choice().value_or(AppUpdateChoice::Dismissed);
}

} // namespace vantoro
