/*
 * Drives the three commands of SmsLoginViewModel, which request a code, sign in with it and sign
 * in by one tap, and watches the countdown and error they leave behind. Requests go through the
 * sign-in repository to a fake service that records them, so the tests can count them and read
 * their bodies. Time moves when a test advances the virtual clock, which makes the countdown
 * exact. The last test starts the commands from QML instead of C++.
 */
#include "data/repositories/auth/account_fixture.h"
#include "platform/auth/noop_phone_auth_client.h"
#include "support/printers.h"
#include "support/virtual_clock.h"
#include "ui/auth/login/view_models/sms_login_view_model.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <chrono>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::runTask;
using test::ServiceReply;

const QString kPhone = u"+8613800000000"_qs;

// The view model over the sign-in repository and the fake service's account routes; its
// countdown runs on a clock of its own.
struct SmsLoginFixture : test::AccountFixture {
    // An empty ticket is how a test gets the fake service to refuse the captcha; the default one
    // is accepted.
    [[nodiscard]] QCoro::Task<void> requestCode(QString ticket = u"t"_qs)
    {
        return viewModel.requestSmsVerificationCode()->execute(
            SmsCodeRequest{.phone = kPhone, .captcha = CaptchaRequest{.ticket = ticket, .randstr = u"r"_qs}});
    }
    [[nodiscard]] QCoro::Task<void> signIn(QString code)
    {
        return viewModel.smsLogin()->execute(SmsLoginRequest{.phone = kPhone, .code = code});
    }
    [[nodiscard]] std::size_t requestsTo(const std::string& path)
    {
        const auto all = api.service.requests().all();
        return static_cast<std::size_t>(
            std::count_if(all.cbegin(), all.cend(), [&](const auto& request) { return request.path == path; }));
    }

    // This and the clock stand before viewModel because members are built in the order of
    // declaration and its constructor takes both. They are also destroyed after it.
    NoopPhoneAuthClient phoneAuth;
    test::VirtualClock clock;
    SmsLoginViewModel viewModel{auth, phoneAuth, clock};
};

TEST(SmsLoginViewModelTest, ASentCodeCountsDownFromSixtyOneASecondAndARepeatRestartsIt)
{
    SmsLoginFixture f;
    runTask(f.requestCode());
    EXPECT_EQ(f.viewModel.countdown(), 60);

    f.clock.advance(10s);
    EXPECT_EQ(f.viewModel.countdown(), 50);
    runTask(f.requestCode());
    EXPECT_EQ(f.viewModel.countdown(), 60);
    // The repeat has replaced the running timer. A second one beside it would take two off the
    // countdown each second.
    EXPECT_EQ(f.clock.pendingTimers(), 1);

    // Single steps show each value from 59 down to 0; one jump of 60 seconds would show just the
    // last.
    for (int second = 1; second <= 60; ++second) {
        f.clock.advance(1s);
        ASSERT_EQ(f.viewModel.countdown(), 60 - second) << second;
    }
    // The tick that finds 0 ends the timer.
    EXPECT_EQ(f.clock.pendingTimers(), 1);
    f.clock.advance(1s);
    EXPECT_EQ(f.viewModel.countdown(), 0);
    EXPECT_EQ(f.clock.pendingTimers(), 0);
}

TEST(SmsLoginViewModelTest, EachFailureKeepsTheCountdownAndLeavesItsTextForm)
{
    // One failing command: how to start it, where its result is found, how its error text begins
    // and how many requests it sends. The start of the text is enough, since the service's
    // response follows it.
    struct Row {
        const char* name;
        std::function<QCoro::Task<void>(SmsLoginFixture&)> run;
        // Returns a reference, so the lambdas spell out `const auto&`. A lambda returning by value
        // would leave this reference pointing at a destroyed temporary.
        std::function<const std::optional<Result<void>>&(SmsLoginFixture&)> result;
        QString expectedStart;
        std::size_t serviceRequests;
    };
    const Row rows[]
        = {{"captcha refused", [](SmsLoginFixture& f) { return f.requestCode(u""_qs); },
            [](SmsLoginFixture & f) -> const auto& {return f.viewModel.requestSmsVerificationCode()->result();
}
, u"API Error httpStatusCode: 200, businessCode: 40001\nResponse: "_qs, 1
} // namespace
,
    {"wrong code", [](SmsLoginFixture& f) { return f.signIn(u"000000"_qs); },
     [](SmsLoginFixture& f) -> const auto& {return f.viewModel.smsLogin()->result();
} // namespace vantoro
, u"API Error httpStatusCode: 200, businessCode: 40002\nResponse: "_qs, 1
}
,
    // The desktop has no one-tap sign-in: it fails before anything is sent.
    {"one-tap on the desktop", [](SmsLoginFixture& f) { return f.viewModel.phoneAuthLogin()->execute(); },
     [](SmsLoginFixture& f) -> const auto& {return f.viewModel.phoneAuthLogin()->result();
}
, u"PhoneAuthFailure(unsupported, unsupported)"_qs, 0
}
,
}
;
for (const Row& row : rows) {
    // A fresh fixture for each row, so request counts and signals start from zero. The code
    // requested first succeeds and sets the countdown that the failure must leave alone.
    SmsLoginFixture f;
    runTask(f.requestCode());
    f.clock.advance(5s);
    // The spy starts and the recorded actions are cleared after the setup, so the checks below see
    // the failing run alone.
    QSignalSpy changed(&f.viewModel, &SmsLoginViewModel::changed);
    f.analytics.actions.clear();

    runTask(row.run(f));

    const auto& result = row.result(f);
    ASSERT_TRUE(result && result->error()) << row.name;
    EXPECT_EQ(f.viewModel.errorMessage(), result->failure()->toString()) << row.name;
    EXPECT_TRUE(f.viewModel.errorMessageText().startsWith(row.expectedStart)) << row.name;
    // 60 less the 5 seconds that have passed: the failure neither restarted the countdown nor
    // cleared it.
    EXPECT_EQ(f.viewModel.countdown(), 55) << row.name;
    EXPECT_GE(changed.count(), 1) << row.name;
    // The setup's request is the 1. A wrong code makes it 2, while one-tap sign-in stays at 1
    // because it sends nothing.
    EXPECT_EQ(f.api.service.requests().size(), 1 + row.serviceRequests) << row.name;
    EXPECT_EQ(f.authChanged.count(), 0) << row.name;
    // Each request sent leaves two recorded actions, so a refused captcha gives 2 and the one-tap
    // row 0.
    EXPECT_EQ(f.analytics.actions.size(), 2 * static_cast<qsizetype>(row.serviceRequests)) << row.name;
}
}

TEST(SmsLoginViewModelTest, ALaterSuccessLeavesTheLastErrorInPlace)
{
    SmsLoginFixture f;
    runTask(f.signIn(u"000000"_qs));
    const auto failed = f.viewModel.errorMessage();
    ASSERT_TRUE(failed);

    runTask(f.signIn(f.routes.validCode));

    EXPECT_EQ(f.viewModel.smsLogin()->resultKind(), CommandBase::ResultKind::Ok);
    // A success does not clear the error, so a screen that shows errorMessage after a sign-in has
    // to look at the command's result as well.
    EXPECT_EQ(f.viewModel.errorMessage(), failed);
    EXPECT_TRUE(runTask(f.auth.isAuthenticated()));
    EXPECT_EQ(f.authChanged.count(), 1);
}

TEST(SmsLoginViewModelTest, TwoQuickRequestsSendOneAndKeepTheFirstOutcome)
{
    SmsLoginFixture f;
    ServiceReply held = ServiceReply::envelope(nullptr);
    // The service keeps this answer back until release(), which holds the first command in its
    // running state for as long as the test needs.
    held.holdBeforeAnswering = true;
    f.api.service.enqueue("POST", "/api/user/login_sms/request_code", held);

    auto first = f.requestCode(u"first"_qs);
    // The first request must have reached the service before the second tap; otherwise the test
    // would not show which of the two was sent.
    ASSERT_TRUE(f.api.service.requests().waitFor(1));
    EXPECT_TRUE(f.viewModel.requestSmsVerificationCode()->running());
    // A second tap, with another proof, while the first is under way.
    runTask(f.requestCode(u"second"_qs));
    // The second call has already returned while the first is still held, so it was dropped and
    // not queued behind it.
    f.api.service.release();
    runTask(std::move(first));

    EXPECT_EQ(f.requestsTo("/api/user/login_sms/request_code"), 1U);
    EXPECT_NE(f.api.service.requests().all().at(0).body.find("\"first\""), std::string::npos);
    EXPECT_EQ(f.viewModel.requestSmsVerificationCode()->resultKind(), CommandBase::ResultKind::Ok);
    EXPECT_EQ(f.viewModel.countdown(), 60);
}

// What the screens do: pass plain objects to the commands and bind to the state.
constexpr auto kScreen = R"(
import QtQml
QtObject {
    property QtObject viewModel
    property int seconds: viewModel ? viewModel.countdown : -1
    property string error: viewModel ? viewModel.errorMessage : ""
    function requestCode(ticket) {
        viewModel.requestSmsVerificationCode.execute({phone: "+8613800000000", ticket: ticket, randstr: "r"})
    }
    function signIn(code) { viewModel.smsLogin.execute({phone: "+8613800000000", code: code}) }
}
)";

// Runs the event loop until `command` has finished the run that QML started.
void waitForRun(CommandBase* command)
{
    // The QML functions return nothing to wait on, so the command's own signal is used. A result
    // kind of None means that no run has finished yet. A wait that times out fails the ASSERT and
    // ends the loop.
    QSignalSpy changed(command, &CommandBase::changed);
    while (command->running() || command->resultKind() == CommandBase::ResultKind::None)
        ASSERT_TRUE(changed.wait());
}

TEST(SmsLoginViewModelTest, ScreensPassPlainObjectsAndSeeTheStateChange)
{
    SmsLoginFixture f;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kScreen, QUrl(u"qrc:/screen.qml"_qs));
    // The screen is declared after the engine, the component and the fixture, so it is destroyed
    // before the objects it depends on.
    std::unique_ptr<QObject> screen(component.createWithInitialProperties(
        {{u"viewModel"_qs, QVariant::fromValue(static_cast<QObject*>(&f.viewModel))}}));
    ASSERT_TRUE(screen) << component.errorString().toStdString();

    // Parameters of a QML function without types are QVariants, so the argument has to be passed
    // as one or the call finds no match.
    QMetaObject::invokeMethod(screen.get(), "requestCode", Q_ARG(QVariant, u"t1"_qs));
    waitForRun(f.viewModel.requestSmsVerificationCode());
    QMetaObject::invokeMethod(screen.get(), "signIn", Q_ARG(QVariant, u"000000"_qs));
    waitForRun(f.viewModel.smsLogin());

    const auto sent = f.api.service.requests().all();
    ASSERT_EQ(sent.size(), 2U);
    // The whole body is compared, which pins the names on the wire: the screen's `randstr` goes
    // out as `rand_string`, and the sign-in adds `biz` by itself.
    EXPECT_EQ(sent[0].body, R"({"phone":"+8613800000000","ticket":"t1","rand_string":"r"})");
    EXPECT_EQ(sent[1].body, R"({"phone":"+8613800000000","code":"000000","biz":"interview"})");
    // Still 60, since the clock was never advanced and the failed sign-in leaves the countdown
    // alone.
    EXPECT_EQ(screen->property("seconds").toInt(), 60);
    EXPECT_EQ(screen->property("error").toString(), f.viewModel.errorMessageText());
    EXPECT_FALSE(f.viewModel.errorMessageText().isEmpty());
}

} // namespace
} // namespace vantoro
