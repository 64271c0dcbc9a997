/*
 * Drives the captcha dialog against a local service and checks how a proof request ends: with a
 * proof, with an error toast, or with neither. A test sets up the provider's replies, opens the
 * dialog through requestProof() and then polls, because the page, its script and the replies run
 * outside the test's own calls. A reply enqueued with true is held until service.release(), which
 * gives a test time to act while the challenge is open.
 */
#include "l10n/app_localizations.h"
#include "support/child_processes.h"
#include "support/printers.h"
#include "ui/auth/captcha_flow_fixture.h"
#include "ui/qml_window.h"

#include <QTest>

namespace vantoro {
namespace {

// The captcha dialog end to end: the app's page in the web page program, the stand-in script
// of the captcha service, and the page's message back over the web channel and the
// program's channel.
class CaptchaDialogTest : protected test::LocalCaptchaService, public test::CaptchaFlowFixture {
protected:
    // The host is loaded while no request is open, so a dialog appears only once a test calls
    // requestProof().
    CaptchaDialogTest()
        : CaptchaFlowFixture(u":/assets/captcha.html"_qs, {.scriptUrl = provider.scriptUrl(), .appId = u"4711"_qs})
    {
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(m_localizations.apply(AppLocale::parse(u"zh"_qs), m_window.engine()));
        EXPECT_NE(m_window.load(u"CaptchaDialogHost {}"_qs, {{u"flow"_qs, QVariant::fromValue(&m_flow)}}), nullptr);
    }

    // This body runs before the window, the flow and the service are destroyed, so no held reply
    // is left when they go.
    ~CaptchaDialogTest() override { service.release(); }

    // The web view stands for the whole dialog: it is found only while the dialog is in the scene.
    [[nodiscard]] bool dialogShown() const { return m_window.find(u"captchaWebView"_qs) != nullptr; }

    AppLocalizations m_localizations;
    // Declared last and so destroyed first: its QML refers to the flow in the base class, which
    // must outlive it.
    test::QmlWindow m_window{{1280, 832}};
};

TEST_F(CaptchaDialogTest, PassedChallengeEndsWithTheProof)
{
    auto pending = requestProof();
    m_window.settle();
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(m_window.find(u"captchaDialogTitle"_qs)->property("text").toString(), u"安全验证"_qs);

    // Nothing was queued for this challenge, so the provider gives its default pass, whose values
    // are compared below.
    ASSERT_TRUE(eventually([&] { return pending->done; }));
    EXPECT_EQ(pending->proof, (CaptchaRequest{.ticket = u"stand-in-ticket"_qs, .randstr = u"stand-in-randstr"_qs}));
    const auto challenges = provider.challenges();
    ASSERT_EQ(challenges.size(), 1U);
    // The aid is the appId given to the fixture, so the query shows that the page settings got
    // through to the script.
    EXPECT_EQ(challenges.front().target, "/captcha/challenge?aid=4711&lang=zh");
    EXPECT_TRUE(errorToasts().isEmpty());
    EXPECT_TRUE(eventually([&] { return !dialogShown(); }));
    // The web engine goes with the dialog.
    EXPECT_TRUE(eventually([] { return test::childProcessCount() == 0; }));
    EXPECT_EQ(m_window.warnings(), QStringList());
}

TEST_F(CaptchaDialogTest, EnglishPageAsksForTheChallengeInEnglish)
{
    // The stored locale and the loaded texts are separate and both must change; the dialog title
    // and the lang in the query are checked for English below.
    setLanguage(u"en"_qs);
    ASSERT_TRUE(m_localizations.apply(AppLocale::parse(u"en"_qs), m_window.engine()));
    provider.answer(test::FakeCaptchaProvider::passed("en-ticket", "en-randstr"));
    auto pending = requestProof();
    m_window.settle();
    EXPECT_EQ(m_window.find(u"captchaDialogTitle"_qs)->property("text").toString(), u"Security check"_qs);
    ASSERT_TRUE(eventually([&] { return pending->done; }));
    EXPECT_EQ(pending->proof, (CaptchaRequest{.ticket = u"en-ticket"_qs, .randstr = u"en-randstr"_qs}));
    ASSERT_EQ(provider.challenges().size(), 1U);
    EXPECT_EQ(provider.challenges().front().target, "/captcha/challenge?aid=4711&lang=en");
}

TEST_F(CaptchaDialogTest, EveryFailureClosesTheDialogWithTheToast)
{
    struct Case {
        std::string what;
        std::function<void()> arrange;
    };
    // All cases share one fixture, so each must leave the dialog closed and the toasts empty for
    // the next. The missing script comes last because its 404 route stays in place and no later
    // challenge could start.
    const std::vector<Case> cases{
        {"cancelled", [&] { provider.answer(test::FakeCaptchaProvider::cancelled()); }},
        {"refused", [&] { provider.answer(test::FakeCaptchaProvider::failed("E_RATE_LIMIT")); }},
        {"malformed",
         [&] {
             // A ret of 0 claims a pass, but without a randstr there is no complete proof, so it
             // has to end as a failure.
             provider.answer({{"ret", 0}, {"ticket", "t"}});
         }},
        {"script missing", [&] { service.route("GET", test::FakeCaptchaProvider::scriptPath, {.status = 404}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        auto pending = requestProof();
        ASSERT_TRUE(eventually([&] { return pending->done; }));
        EXPECT_EQ(pending->proof, std::nullopt);
        EXPECT_EQ(errorToasts(), QStringList{u"验证失败"_qs});
        EXPECT_TRUE(eventually([&] { return !dialogShown(); }));
        // Toasts age by the virtual clock. Moving it one lifetime on removes this case's toast, so
        // the next case again finds exactly one.
        m_clock.advance(ToastQueue::lifetime);
    }
}

TEST_F(CaptchaDialogTest, CloseButtonYieldsNothingAndShowsNothing)
{
    // The reply is held back; otherwise the pass could arrive before the click on the close
    // button.
    provider.enqueue(test::FakeCaptchaProvider::passed(), true);
    auto pending = requestProof();
    ASSERT_TRUE(eventually([&] { return provider.challenges().size() == 1; }));
    m_window.click(m_window.find(u"captchaDialogClose"_qs));
    ASSERT_TRUE(eventually([&] { return pending->done; }));
    EXPECT_EQ(pending->proof, std::nullopt);
    // Closing the dialog shows no toast, unlike a cancelled result sent by the page, which counts
    // as a failure.
    EXPECT_TRUE(errorToasts().isEmpty());
    EXPECT_TRUE(eventually([&] { return !dialogShown(); }));
}

TEST_F(CaptchaDialogTest, RetryReloadsThePageAndKeepsTheDialog)
{
    // The first challenge never gets its answer before the retry. The reload starts a second one,
    // which finds the queue empty and gets the default pass, so a proof of "stale" would mean that
    // the old page was still heard.
    provider.enqueue(test::FakeCaptchaProvider::passed("stale", "stale"), true);
    auto pending = requestProof();
    ASSERT_TRUE(eventually([&] { return provider.challenges().size() == 1; }));

    m_window.click(m_window.find(u"captchaDialogRetry"_qs));
    EXPECT_TRUE(dialogShown());
    ASSERT_TRUE(eventually([&] { return pending->done; }));
    EXPECT_EQ(provider.challenges().size(), 2U);
    EXPECT_TRUE(errorToasts().isEmpty());
    EXPECT_EQ(pending->proof, (CaptchaRequest{.ticket = u"stand-in-ticket"_qs, .randstr = u"stand-in-randstr"_qs}));
}

TEST_F(CaptchaDialogTest, PageStaysAndWaysOffItDoNotOpenUnasked)
{
    // A service script that tries to take the page elsewhere and to open a window before it
    // runs its challenge.
    const std::string elsewhere = service.baseUrl().resolved(QUrl(u"/elsewhere"_qs)).toString().toStdString();
    // The address lies on the local service, so a page that did leave would show up among the
    // recorded requests.
    test::ServiceReply script;
    script.contentType = "application/javascript";
    script.body = "location.href = '" + elsewhere + "';\n"
        + "window.open('https://www.vantoro.test/pushed', '_blank');\n" + test::FakeCaptchaProvider::script();
    service.route("GET", test::FakeCaptchaProvider::scriptPath, script);
    // Held until both attempts have been made, so the proof can only come from a page that
    // survived them.
    provider.enqueue(test::FakeCaptchaProvider::passed("still-here", "r"), true);
    auto pending = requestProof();
    ASSERT_TRUE(eventually([&] { return provider.challenges().size() == 1; }));

    // The page is still there to hand over its result.
    service.release();
    ASSERT_TRUE(eventually([&] { return pending->done; }));
    EXPECT_EQ(pending->proof, (CaptchaRequest{.ticket = u"still-here"_qs, .randstr = u"r"_qs}));
    // A window opened by script without a click must not be passed on to the browser either.
    EXPECT_TRUE(m_launcher.opened().isEmpty());
    for (const test::RecordedRequest& request : service.requests().all())
        EXPECT_NE(request.path, "/elsewhere");
}

} // namespace
} // namespace vantoro
