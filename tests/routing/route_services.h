/*
 * Supplies the services that AppRouteContext asks for, so that routes and their pages can be built
 * in a test. Lookups of the user and of updates end in a failure, dialogs close without a choice,
 * and preferences are kept in memory. The struct owns these services and context() gathers them,
 * while the platform and the auth repository come from the caller.
 */
#pragma once

#include "config/app_settings_provider.h"
#include "config/build_settings.h"
#include "data/repositories/app_update/app_update_repository.h"
#include "data/repositories/user/user_repository.h"
#include "routing/app_routes.h"
#include "support/memory_preference_store.h"
#include "support/virtual_clock.h"
#include "utils/dialog_presenter.h"
#include "utils/fake_navigation.h"
#include "utils/general_exception.h"
#include "utils/notification/flash_notification.h"

namespace vantoro::test {

// The screens' shared services as far as routing needs them: the pages are built, and what
// they ask of the service is answered at once without reaching one.
struct RouteServices {
    class OfflineUsers final : public UserRepository {
    public:
        // Without a co_await in its body the task has finished by the time the call returns, so
        // the caller gets the failure as a plain result and needs no event loop turn.
        QCoro::Task<Result<UserProfile>> getUserProfile() override
        {
            co_return Error{makeFailure<GeneralException>(u"offline"_qs)};
        }
    };

    class OfflineAppUpdates final : public AppUpdateRepository {
    public:
        QCoro::Task<Result<AppUpdateDecision>> checkForUpdate(bool /*forceRefresh*/) override
        {
            co_return Error{makeFailure<GeneralException>(u"offline"_qs)};
        }
        QCoro::Task<Result<AppInfoSnapshot>> getCurrentAppInfo() override
        {
            co_return Error{makeFailure<GeneralException>(u"offline"_qs)};
        }
    };

    // Dialogs go as soon as they are asked for.
    class DismissingDialogs final : public DialogPresenter {
    public:
        QCoro::Task<QVariant> showDialog(DialogRoute /*route*/) override { co_return QVariant(); }
    };

    [[nodiscard]] AppRouteContext context(const AppPlatform& platform, AuthRepository& auth)
    {
        // Designated initializers have to follow the order in which AppRouteContext declares its
        // fields.
        return AppRouteContext{
            .platform = platform,
            .build = build,
            .settings = settings,
            .auth = auth,
            .users = users,
            .appUpdates = appUpdates,
            .notifications = notifications,
            .dialogs = dialogs,
            .launcher = launcher,
        };
    }

    BuildSettings build = BuildSettings::defaults();
    // Members are built from top to bottom, so the store has to stay above the settings that take
    // it, and the clock above the notifications.
    MemoryPreferenceStore preferences;
    AppSettingsProvider settings{preferences};
    OfflineUsers users;
    OfflineAppUpdates appUpdates;
    VirtualClock clock;
    FlashNotificationManager notifications{clock};
    DismissingDialogs dialogs;
    RecordingUrlLauncher launcher;
};

} // namespace vantoro::test
