/*
 * Checks that the name of the credential entry follows the service address: the default address
 * uses the bundle id alone, and the other two rows add "@" and the host.
 */
#include "config/app_environment.h"
#include "config/build_info.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// A sandbox's or a staging host's session never lands in the production service's entry.
TEST(AppEnvironmentTest, EachServiceKeepsItsOwnCredentialEntry)
{
    const QString bundleId = QString::fromLatin1(build_info::kBundleId);
    struct Case {
        const char* name;
        QUrl service;
        QString entry;
    };
    const std::vector<Case> cases{
        {"production", BuildSettings::defaults().serviceBaseUrl, bundleId},
        {"sandbox", QUrl(u"http://127.0.0.1:40325"_qs), bundleId + u"@127.0.0.1"_qs},
        {"staging", QUrl(u"https://staging.vantoro.app"_qs), bundleId + u"@staging.vantoro.app"_qs},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        BuildSettings settings = BuildSettings::defaults();
        settings.serviceBaseUrl = item.service;
        EXPECT_EQ(AppEnvironment::credentialServiceName(settings), item.entry);
    }
}

} // namespace
} // namespace vantoro
