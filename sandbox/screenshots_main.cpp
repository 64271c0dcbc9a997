#include "config/app_settings_provider.h"
#include "config/dependency_scope.h"
#include "data/repositories/auth/auth_repository.h"
#include "platform/auth/phone_auth_client.h"
#include "reachable_locations.h"
#include "routing/app_routes.h"
#include "routing/router.h"
#include "sandbox_service.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "support/test_app_environment.h"
#include "ui/auth/login/view_models/sms_login_view_model.h"
#include "ui/core/platform/app_platform.h"
#include "utils/clock.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickView>
#include <QTest>
#include <QTextStream>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <array>

namespace {

using namespace vantoro;

constexpr std::array kSizes{QSize(1280, 832), QSize(390, 844)};
constexpr std::array kLanguages{u"zh", u"en"};
// Time for what a page loads when it opens (profile, catalogs) to arrive from the sandbox.
constexpr int kPageSettleMs = 400;

QString fileNameOf(const QString& location)
{
    return (location == u"/" ? u"home"_qs : location.mid(1).replace(u'/', u'-')) + u".png"_qs;
}

// Every reachable page in every language and size, under `output`/<language>-<width>x<height>/.
class Tour {
public:
    explicit Tour(QDir output)
        : m_output(std::move(output))
    {
        test::TestAppEnvironment environment(m_sandbox.baseUrl());
        m_sandbox.applyTo(environment.environment.settings);
        m_app.start(std::move(environment.environment));
        DependencyScope& scope = m_app.app().scope();
        m_codeSender = std::make_unique<SmsLoginViewModel>(scope.get<AuthRepository>(), scope.get<PhoneAuthClient>(),
                                                           scope.get<Clock>());
    }

    bool run()
    {
        if (!m_app.show(kSizes.front()))
            return fail(u"the window did not show"_qs);
        const RouteTable& table = m_app.router().table();
        for (const bool signedIn : {false, true}) {
            if (signedIn && !signIn())
                return fail(u"signing in to the sandbox failed"_qs);
            for (const char16_t* language : kLanguages) {
                static_cast<void>(m_app.app().scope().get<AppSettingsProvider>().setLocale(
                    AppLocale{.languageCode = QString::fromUtf16(language), .countryCode = {}}));
                for (const QSize& size : kSizes)
                    shoot(sandbox::reachableLocations(table, signedIn), QString::fromUtf16(language), size);
            }
        }
        QTextStream(stdout) << m_shots << " pages in " << m_output.absolutePath() << '\n';
        return m_failures == 0;
    }

private:
    bool signIn()
    {
        const test::FakeAccountRoutes& account = m_sandbox.account();
        return test::runTask(m_app.app().scope().get<AuthRepository>().smsLogin(account.phone, account.validCode)).ok();
    }

    // What a page needs handed over to show itself: the code page, the number a code went to
    // and the phone page's view model that sent it.
    QVariant extraFor(const QString& location) const
    {
        if (location != u"/login/code")
            return {};
        return QVariantMap{{u"phoneNumber"_qs, u"+8613800000000"_qs},
                           {u"smsLoginViewModel"_qs, QVariant::fromValue(m_codeSender.get())}};
    }

    void shoot(const QStringList& locations, const QString& language, QSize size)
    {
        const QString folder = language + u'-' + QString::number(size.width()) + u'x' + QString::number(size.height());
        m_output.mkpath(folder);
        m_app.view().resize(size);
        for (const QString& location : locations) {
            m_app.router().go(location, extraFor(location));
            if (!m_app.waitForPath(location)) {
                fail(location + u" did not show; the router went to "_qs + m_app.router().location());
                continue;
            }
            QTest::qWait(kPageSettleMs);
            const QString file = m_output.filePath(folder + u'/' + fileNameOf(location));
            if (!m_app.view().grabWindow().save(file)) {
                fail(u"cannot write "_qs + file);
                continue;
            }
            ++m_shots;
        }
    }

    bool fail(const QString& why)
    {
        QTextStream(stderr) << "vantoro-screenshots: " << why << '\n';
        ++m_failures;
        return false;
    }

    QDir m_output;
    sandbox::SandboxService m_sandbox;
    test::RunningApp m_app;
    std::unique_ptr<SmsLoginViewModel> m_codeSender;
    int m_shots = 0;
    int m_failures = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QtWebEngineQuick::initialize();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(u"vantoro-screenshots"_qs);

    const QStringList arguments = QGuiApplication::arguments();
    const QDir output(arguments.value(1, u"/tmp/vantoro-screenshots"_qs));
    if (!output.mkpath(u"."_qs)) {
        QTextStream(stderr) << "vantoro-screenshots: cannot make " << output.path() << '\n';
        return 1;
    }
    Tour tour(output);
    return tour.run() ? 0 : 1;
}
