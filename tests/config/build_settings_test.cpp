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
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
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
        const BuildSettings settings = BuildSettings::fromEnvironment();
        EXPECT_EQ(settings.captchaScriptUrl, QUrl(u"http://127.0.0.1:8123/captcha/provider.js"_qs));
        EXPECT_EQ(settings.captchaAppId, u"777"_qs);
    }
    {
        const ScopedEnvironment environment{{"VANTORO_CAPTCHA_SCRIPT_URL", "provider.js"},
                                            {"VANTORO_CAPTCHA_APP_ID", "  "}};
        const BuildSettings settings = BuildSettings::fromEnvironment();
        EXPECT_EQ(settings.captchaScriptUrl, BuildSettings::defaults().captchaScriptUrl);
        EXPECT_EQ(settings.captchaAppId, BuildSettings::defaults().captchaAppId);
    }
}

} // namespace
} // namespace vantoro
