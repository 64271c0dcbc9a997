/*
 * Wires three commands to repository calls and starts the load one from the constructor. The load
 * fills the version first and the phone second and emits changed after each, so the screen can
 * show one before the other arrives. A value whose read fails keeps what it had.
 */
#include "ui/setting/view_models/setting_view_model.h"

#include "data/repositories/app_update/app_update_repository.h"
#include "data/repositories/auth/auth_repository.h"
#include "data/repositories/user/user_repository.h"
#include "utils/detached.h"
#include "utils/general_exception.h"

#include <QPointer>

namespace vantoro {

SettingViewModel::SettingViewModel(AppUpdateRepository& appUpdates, AuthRepository& auth, UserRepository& users,
                                   QObject* parent)
    : QObject(parent)
    , m_appUpdates(appUpdates)
    , m_auth(auth)
    , m_users(users)
    , m_load(new Command0<void>([this] { return loadAction(); }, this))
    , m_logout(new Command0<void>([this] { return m_auth.logout(); }, this))
    , m_checkAppUpdate(
          new Command0<AppUpdateDecision>([this] { return m_appUpdates.checkForUpdate(/*forceRefresh=*/true); }, this))
{
    runDetached(this, m_load->execute());
}

QCoro::Task<Result<void>> SettingViewModel::loadAction()
{
    // The object can be deleted while a read is awaited, which would leave `this` dangling on
    // resume. The QPointer turns null then, so it is tested after a wait before members are used.
    const QPointer<SettingViewModel> self(this);
    const Result<AppInfoSnapshot> appInfo = co_await m_appUpdates.getCurrentAppInfo();
    if (!self)
        co_return Error{makeFailure<GeneralException>(u"The settings page was closed"_qs)};
    // A failed version read does not end the load; the profile is still fetched.
    if (appInfo.ok()) {
        m_version = appInfo.value().version;
        emit changed();
    }

    Result<UserProfile> profile = co_await m_users.getUserProfile();
    if (const Error* error = profile.error())
        co_return *error;
    if (self) {
        m_phone = profile.value().phone;
        emit changed();
    }
    co_return Ok{};
}

} // namespace vantoro
