/*
 * Checks how settings are built from defaults and VANTORO_ environment variables. A guard object
 * sets the variables, fromEnvironment() is called while the guard lives, and the guard's
 * destructor puts the old values back before the next block or test. Refused values are compared
 * with defaults(), so the fallback checks do not depend on what the defaults are. The environment
 * belongs to the whole process, so these tests must not share it with other running threads.
 */
#include "config/build_settings.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// Sets environment variables for one test and restores them afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, QByteArray>> values)
    {
        for (const auto& [name, value] : values) {
            // The old value is read before the new one is put in place, or the guard would restore
            // the test's own value. qgetenv() gives an empty array both for an unset and for an
            // empty variable, so the flag tells which it was.
            m_saved.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
            qputenv(name, value);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value, wasSet] : m_saved) {
            if (wasSet)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }
    // A copy would write the saved values back a second time when it is destroyed.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Names are kept as bare pointers, so they must outlive the guard, as string literals do.
    std::vector<std::tuple<const char*, QByteArray, bool>> m_saved;
};

TEST(BuildSettingsTest, CaptchaServiceDefaultsToHttps)
{
    const BuildSettings defaults = BuildSettings::defaults();
    EXPECT_EQ(defaults.captchaScriptUrl.scheme(), u"https"_qs);
    EXPECT_FALSE(defaults.captchaAppId.isEmpty());
}

TEST(BuildSettingsTest, CaptchaServiceFollowsTheEnvironment)
{
    {
        const ScopedEnvironment environment{{"VANTORO_CAPTCHA_SCRIPT_URL", "http://127.0.0.1:8123/captcha/provider.js"},
                                            {"VANTORO_CAPTCHA_APP_ID", " 777 "}};
        // Spaces around the id are trimmed, " 777 " to "777", and a plain http address is accepted
        // although the default is https.
        const BuildSettings settings = BuildSettings::fromEnvironment();
        EXPECT_EQ(settings.captchaScriptUrl, QUrl(u"http://127.0.0.1:8123/captcha/provider.js"_qs));
        EXPECT_EQ(settings.captchaAppId, u"777"_qs);
    }
    {
        const ScopedEnvironment environment{{"VANTORO_CAPTCHA_SCRIPT_URL", "provider.js"},
                                            {"VANTORO_CAPTCHA_APP_ID", "  "}};
        // "provider.js" has no scheme and the id is blank once trimmed, so both fall back to their
        // defaults.
        const BuildSettings settings = BuildSettings::fromEnvironment();
        EXPECT_EQ(settings.captchaScriptUrl, BuildSettings::defaults().captchaScriptUrl);
        EXPECT_EQ(settings.captchaAppId, BuildSettings::defaults().captchaAppId);
    }
}

TEST(BuildSettingsTest, ContactAddressesDefaultToHttpsAndFollowTheEnvironment)
{
    const BuildSettings defaults = BuildSettings::defaults();
    EXPECT_EQ(defaults.accountDeletionUrl.scheme(), u"https"_qs);
    EXPECT_EQ(defaults.customerServiceChatUrl.scheme(), u"https"_qs);
    EXPECT_TRUE(defaults.contactEmail.contains(u'@'));
    {
        const ScopedEnvironment environment{{"VANTORO_ACCOUNT_DELETION_URL", "http://127.0.0.1:8123/delete"},
                                            {"VANTORO_CUSTOMER_SERVICE_URL", "https://chat.example.com/kf"},
                                            {"VANTORO_CONTACT_EMAIL", " help@example.com "}};
        const BuildSettings settings = BuildSettings::fromEnvironment();
        EXPECT_EQ(settings.accountDeletionUrl, QUrl(u"http://127.0.0.1:8123/delete"_qs));
        EXPECT_EQ(settings.customerServiceChatUrl, QUrl(u"https://chat.example.com/kf"_qs));
        EXPECT_EQ(settings.contactEmail, u"help@example.com"_qs);
    }
    {
        // Only web addresses open from the settings; anything else keeps the default.
        const ScopedEnvironment environment{{"VANTORO_ACCOUNT_DELETION_URL", "file:///etc/passwd"},
                                            {"VANTORO_CUSTOMER_SERVICE_URL", "weixin://dl/chat"},
                                            {"VANTORO_CONTACT_EMAIL", ""}};
        // An empty email counts as not given and falls back as well, just like the file and weixin
        // links.
        const BuildSettings settings = BuildSettings::fromEnvironment();
        EXPECT_EQ(settings.accountDeletionUrl, defaults.accountDeletionUrl);
        EXPECT_EQ(settings.customerServiceChatUrl, defaults.customerServiceChatUrl);
        EXPECT_EQ(settings.contactEmail, defaults.contactEmail);
    }
}

} // namespace
} // namespace vantoro
