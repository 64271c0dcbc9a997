#include "main/app_environment.h"
#include "config/build_info.h"
#include "platform/preferences/json_file_preference_store.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// A sandbox's or a staging host's session and preferences never land in the production
// service's, and the phone edition's session never in the desktop program's: signing out of one
// leaves the other signed in. (The phone edition's preference file is apart by its application
// name.)
TEST(AppEnvironmentTest, EachServiceAndEditionKeepsItsOwnSessionAndPreferences)
{
    const QString bundleId = QString::fromLatin1(build_info::kBundleId);
    const QString phoneId = bundleId + u".phone"_qs;
    const QString folder = JsonFilePreferenceStore::defaultFilePath().section(u'/', 0, -2) + u'/';
    struct Case {
        const char* name;
        QUrl service;
        bool desktop;
        QString credentialEntry;
        QString preferenceFile;
    };
    const QUrl sandbox(u"http://127.0.0.1:40325"_qs);
    const std::vector<Case> cases{
        {"production", BuildSettings::defaults().serviceBaseUrl, true, bundleId, folder + u"preferences.json"_qs},
        {"sandbox", sandbox, true, bundleId + u"@127.0.0.1"_qs, folder + u"preferences@127.0.0.1.json"_qs},
        {"staging", QUrl(u"https://staging.vantoro.app"_qs), true, bundleId + u"@staging.vantoro.app"_qs,
         folder + u"preferences@staging.vantoro.app.json"_qs},
        {"phone, production", BuildSettings::defaults().serviceBaseUrl, false, phoneId,
         folder + u"preferences.json"_qs},
        {"phone, sandbox", sandbox, false, phoneId + u"@127.0.0.1"_qs, folder + u"preferences@127.0.0.1.json"_qs},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        BuildSettings settings = BuildSettings::defaults();
        settings.serviceBaseUrl = item.service;
        EXPECT_EQ(AppEnvironment::credentialServiceName(settings, item.desktop), item.credentialEntry);
        EXPECT_EQ(AppEnvironment::preferenceFilePath(settings), item.preferenceFile);
    }
}

} // namespace
} // namespace vantoro
