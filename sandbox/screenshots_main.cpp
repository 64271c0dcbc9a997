#include "config/app_settings_provider.h"
#include "data/repositories/auth/auth_repository.h"
#include "main/main_app_state.h"
#include "overlay_card_shots.h"
#include "reachable_locations.h"
#include "routing/app_routes.h"
#include "routing/route_page.h"
#include "routing/router.h"
#include "sandbox_service.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "support/test_app_environment.h"
#include "ui/auth/login/view_models/login_screen_state.h"
#include "ui/auth/login/view_models/sms_login_view_model.h"
#include "ui/core/platform/app_platform.h"
#include "ui/interview/copilot_entry_actions_impl.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickView>
#include <QTest>
#include <QTextStream>

#include <array>
#include <optional>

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
                for (const QSize& size : kSizes) {
                    shoot(sandbox::reachableLocations(table, signedIn), QString::fromUtf16(language), size, signedIn);
                    if (signedIn)
                        shootModeDialogs(QString::fromUtf16(language), size);
                }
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

    // A page outside the shell opens over the page a user reaches it from, so its picture shows
    // the way back. The code page is handed the sign-in page's state, as its "Get code" does.
    bool open(const QString& location, bool signedIn)
    {
        Router& router = m_app.router();
        const Route* route = router.table().find(location);
        const QString start = signedIn ? u"/"_qs : u"/landing"_qs;
        if (!route || route->place != RoutePlace::top || location == start) {
            router.go(location);
            return true;
        }
        router.go(start);
        if (!m_app.waitForPath(start))
            return false;
        if (location != u"/login/code") {
            m_pushed.emplace(router.pushLocation(location));
            return true;
        }
        m_pushed.emplace(router.pushLocation(u"/login"_qs));
        const auto* login = m_app.waitForPath(u"/login"_qs)
            ? qobject_cast<const LoginScreenState*>(router.currentPage()->viewModel())
            : nullptr;
        if (!login)
            return false;
        m_pushed.emplace(router.pushLocation(
            location, QVariantMap{{u"phoneNumber"_qs, m_sandbox.account().phone},
                                  {u"smsLoginViewModel"_qs, QVariant::fromValue(login->viewModel())}}));
        return true;
    }

    void shoot(const QStringList& locations, const QString& language, QSize size, bool signedIn)
    {
        m_output.mkpath(folderOf(language, size));
        m_app.view().resize(size);
        for (const QString& location : locations) {
            if (!open(location, signedIn) || !m_app.waitForPath(location)) {
                fail(location + u" did not show; the router went to "_qs + m_app.router().location());
                continue;
            }
            QTest::qWait(kPageSettleMs);
            save(language, size, fileNameOf(location));
        }
    }

    // The dialog that asks where an interview runs, over the copilot page, without and with a
    // job description handed over.
    void shootModeDialogs(const QString& language, QSize size)
    {
        Router& router = m_app.router();
        router.go(u"/copilot"_qs);
        if (!m_app.waitForPath(u"/copilot"_qs)) {
            fail(u"/copilot did not show for the mode dialog"_qs);
            return;
        }
        for (const bool withJd : {false, true}) {
            CopilotEntryActionsImpl actions(router, m_app.app().state().dialogs(), AppPlatform::current());
            std::optional<InterviewJdAttachment> jd;
            if (withJd)
                jd = InterviewJdAttachment{.attemptId = 1, .title = u"Product manager"_qs};
            actions.startInterview(jd);
            QTest::qWait(kPageSettleMs);
            save(language, size, withJd ? u"copilot-mode-dialog-jd.png"_qs : u"copilot-mode-dialog.png"_qs);
            QTest::keyClick(&m_app.view(), Qt::Key_Escape);
            QTest::qWait(kPageSettleMs);
        }
    }

    void save(const QString& language, QSize size, const QString& name)
    {
        const QString file = m_output.filePath(folderOf(language, size) + u'/' + name);
        if (!m_app.view().grabWindow().save(file)) {
            fail(u"cannot write "_qs + file);
            return;
        }
        ++m_shots;
    }

    static QString folderOf(const QString& language, QSize size)
    {
        return language + u'-' + QString::number(size.width()) + u'x' + QString::number(size.height());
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
    // The page opened last over its start page, until the next one replaces it.
    std::optional<QCoro::Task<QVariant>> m_pushed;
    int m_shots = 0;
    int m_failures = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The phone edition's pages: fixed before anything reads which edition runs.
    const bool phone = argc > 1 && qstrcmp(argv[1], "--phone") == 0;
    if (phone)
        AppPlatform::configure(AppPlatformFlags::phone());
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(u"vantoro-screenshots"_qs);

    const QStringList arguments = QGuiApplication::arguments().mid(phone ? 2 : 1);
    const QDir output(arguments.value(0, u"/tmp/vantoro-screenshots"_qs));
    if (!output.mkpath(u"."_qs)) {
        QTextStream(stderr) << "vantoro-screenshots: cannot make " << output.path() << '\n';
        return 1;
    }
    Tour tour(output);
    const bool toured = tour.run();
    // The card has no language and no phone edition: Chinese, once, with the desktop's pages.
    if (phone)
        return toured ? 0 : 1;
    const QDir overlay(output.filePath(u"overlay"_qs));
    if (!overlay.mkpath(u"."_qs) || !sandbox::renderOverlayCardShots(overlay)) {
        QTextStream(stderr) << "vantoro-screenshots: the overlay card's pictures failed\n";
        return 1;
    }
    return toured ? 0 : 1;
}
