#pragma once

#include "data/services/app_settings/app_settings_provider.h"
#include "data/repositories/app_update/app_update_repository.h"
#include "data/repositories/auth/account_fixture.h"
#include "data/repositories/user/user_repository.h"
#include "data/services/api/app_update_api_service.h"
#include "support/fake_update_routes.h"
#include "support/recording_notifications.h"
#include "support/scripted_dialog_presenter.h"
#include "ui/scoped_language.h"
#include "ui/setting/setting_screen_model.h"
#include "utils/fake_navigation.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <memory>

namespace vantoro::test {

// Waits on the event loop, where the fake service's replies arrive.
[[nodiscard]] inline bool eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 10000);
}

// The settings' repositories over the fake service: a signed-in account with its profile,
// and an update check that proposes 2.4.0 unless told otherwise.
struct SettingServices : AccountFixture {
    SettingServices()
    {
        storeToken(routes.token);
        EXPECT_TRUE(runTask(auth.isAuthenticated()));
        updates.installCheckOn(api.service);
    }

    [[nodiscard]] std::size_t requestsTo(const std::string& path)
    {
        const auto all = api.service.requests().all();
        return static_cast<std::size_t>(
            std::count_if(all.cbegin(), all.cend(), [&](const auto& request) { return request.path == path; }));
    }

    FakeUpdateRoutes updates;
    AppUpdateApiImpl updateApi{api.client};
    AppUpdateRepositoryImpl appUpdates{updateApi, api.appInfo, identity, api.clock, [] { return u"zh-CN"_qs; }};
    UserRepositoryImpl users{userApi, identity};
};

// The settings screen's model over those repositories, with the app's settings, toasts,
// browser, pages and dialogs recorded.
struct SettingScreenFixture : SettingServices {
    SettingScreenFixture() { EXPECT_TRUE(settings.initialize().ok()); }

    SettingScreenModel& open()
    {
        model = std::make_unique<SettingScreenModel>(std::make_unique<SettingViewModel>(appUpdates, auth, users),
                                                     SettingScreenModel::Services{
                                                         .settings = settings,
                                                         .notifications = notifications,
                                                         .dialogs = *presenter,
                                                         .launcher = launcher,
                                                         .navigator = navigator,
                                                         .embedsWebPages = true,
                                                         .links = links,
                                                         .updaters = {},
                                                         .openFontSize = [this] { ++fontSizeOpened; },
                                                     });
        return *model;
    }

    [[nodiscard]] QStringList toasts() const { return notifications.shown.mid(m_toastsSeen); }
    // Later calls of `toasts` leave out the ones shown so far.
    void forgetToasts() { m_toastsSeen = notifications.shown.size(); }

    const SettingLinks links{
        .site = QUrl(u"https://www.vantoro.test"_qs),
        .accountDeletion = QUrl(u"https://forms.vantoro.test/delete"_qs),
        .customerServiceChat = QUrl(u"https://chat.vantoro.test/kf"_qs),
        .contactEmail = u"help@vantoro.test"_qs,
    };
    AppSettingsProvider settings{preferences};
    RecordingNotifications notifications;
    RecordingUrlLauncher launcher;
    FakePageNavigator navigator;
    ScriptedDialogPresenter dialogs;
    // Where the screen's dialogs go: the scripted ones unless a test shows real ones.
    DialogPresenter* presenter = &dialogs;
    int fontSizeOpened = 0;
    std::unique_ptr<SettingScreenModel> model;

private:
    qsizetype m_toastsSeen = 0;
};

} // namespace vantoro::test
