#include "main/app_environment.h"
#include "config/build_info.h"
#include "platform/preferences/json_file_preference_store.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// A sandbox's or a staging host's session and preferences never land in the production
// service's.
TEST(AppEnvironmentTest, EachServiceKeepsItsOwnSessionAndPreferences)
{
    const QString bundleId = QString::fromLatin1(build_info::kBundleId);
    const QString folder = JsonFilePreferenceStore::defaultFilePath().section(u'/', 0, -2) + u'/';
    struct Case {
        const char* name;
        QUrl service;
        QString credentialEntry;
        QString preferenceFile;
    };
    const std::vector<Case> cases{
        {"production", BuildSettings::defaults().serviceBaseUrl, bundleId, folder + u"preferences.json"_qs},
        {"sandbox", QUrl(u"http://127.0.0.1:40325"_qs), bundleId + u"@127.0.0.1"_qs,
         folder + u"preferences@127.0.0.1.json"_qs},
        {"staging", QUrl(u"https://staging.vantoro.app"_qs), bundleId + u"@staging.vantoro.app"_qs,
         folder + u"preferences@staging.vantoro.app.json"_qs},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        BuildSettings settings = BuildSettings::defaults();
        settings.serviceBaseUrl = item.service;
        EXPECT_EQ(AppEnvironment::credentialServiceName(settings), item.credentialEntry);
        EXPECT_EQ(AppEnvironment::preferenceFilePath(settings), item.preferenceFile);
    }
}

} // namespace
} // namespace vantoro
