/*
 * Joins the shared services to the root view. The constructor gathers what the routes need from
 * the scope, builds the router on it, applies language and font scale, and only then starts the
 * router. The session-expiry hooks and the resume import sync are separate steps that the owner
 * calls later, once a root object exists. Sign-in changes and returns to the foreground then run
 * small coroutines that ask the sign-in repository for its state and pass it to the import
 * coordinator. The destructor undoes the hooks, which refer to members of this object.
 */
#include "main/main_app_state.h"

#include "application/resume_import/resume_import_coordinator.h"
#include "config/build_settings.h"
#include "config/dependency_scope.h"
#include "data/repositories/app_update/app_update_repository.h"
#include "data/repositories/auth/auth_repository.h"
#include "data/repositories/auth/country_code_repository.h"
#include "data/repositories/interview/interview_catalog_repository.h"
#include "data/repositories/interview/interview_preferences_repository.h"
#include "data/repositories/interview/interview_session_repository.h"
#include "data/repositories/jd_analysis/jd_analysis_repository.h"
#include "data/repositories/knowledge/knowledge_repository.h"
#include "data/repositories/resume/resume_repository.h"
#include "data/repositories/resume_analysis/resume_analysis_pending_create_store.h"
#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "data/repositories/user/user_rating_repository.h"
#include "data/repositories/user/user_repository.h"
#include "data/repositories/version/version_repository.h"
#include "data/repositories/written_test/written_test_repository.h"
#include "data/services/analytics/analytics_context_provider.h"
#include "data/services/analytics/app_analytics_service.h"
#include "data/services/app_settings/app_settings_provider.h"
#include "data/services/local/html_loader.h"
#include "platform/auth/phone_auth_client.h"
#include "platform/channels/binary_messenger.h"
#include "platform/pc_relay/canonical_pairing_address.h"
#include "platform/preferences/preference_store.h"
#include "platform/update/desktop_auto_updater.h"
#include "routing/app_routes.h"
#include "routing/router.h"
#include "ui/core/platform/app_platform.h"
#include "ui/core/themes/theme.h"
#include "ui/math/math_image_provider.h"
#include "ui/math/math_service.h"
#include "utils/clock.h"
#include "utils/detached.h"
#include "utils/logging.h"
#include "utils/notification/flash_notification.h"

#include <QQmlEngine>

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcMainAppState, "MainAppState")

namespace {

// What the route builders read of the shared services. A field added to the context is
// filled here from its entry.
AppRouteContext appRouteContextFrom(DependencyScope& scope, DialogPresenter& dialogs, UrlLauncher& launcher,
                                    AppLifecycle& lifecycle)
{
    const BuildSettings& build = scope.get<BuildSettings>();
    // The updater is the one optional entry: the scope is asked with `provides` first, and the
    // routes get a null pointer where start-up registered none, as on editions other than desktop.
    // The other entries are fetched without such a check, so the scope has to provide them.
    return AppRouteContext{
        .platform = AppPlatform::current(),
        .build = build,
        .auth = scope.get<AuthRepository>(),
        .users = scope.get<UserRepository>(),
        .ratings = scope.get<UserRatingRepository>(),
        .interviewSessions = scope.get<InterviewSessionRepository>(),
        .interviewCatalogs = scope.get<InterviewCatalogRepository>(),
        .resumes = scope.get<ResumeRepository>(),
        .writtenTests = scope.get<WrittenTestRepository>(),
        .knowledge = scope.get<KnowledgeRepository>(),
        .jdAnalyses = scope.get<JdAnalysisRepository>(),
        .resumeAnalyses = scope.get<ResumeAnalysisRepository>(),
        .resumeAnalysisPendingCreates = scope.get<ResumeAnalysisPendingCreateStore>(),
        .resumeImports = scope.get<ResumeImportCoordinator>(),
        .appUpdates = scope.get<AppUpdateRepository>(),
        .versions = scope.get<VersionRepository>(),
        .settings = scope.get<AppSettingsProvider>(),
        .notifications = scope.get<NotificationManager>(),
        .launcher = launcher,
        .dialogs = dialogs,
        .clock = scope.get<Clock>(),
        .preferences = scope.get<PreferenceStore>(),
        .lifecycle = lifecycle,
        .website = build.websiteUrl,
        .updater = scope.provides<DesktopAutoUpdater>() ? &scope.get<DesktopAutoUpdater>() : nullptr,
        .signIn =
            SignInServices{
                .auth = scope.get<AuthRepository>(),
                .phoneAuth = scope.get<PhoneAuthClient>(),
                .clock = scope.get<Clock>(),
                .notifications = scope.get<NotificationManager>(),
                .captchaPageLoader = scope.get<HtmlLoader>(),
                .settings = scope.get<AppSettingsProvider>(),
                .launcher = launcher,
                .countryCodes = scope.get<CountryCodeRepository>(),
                .captchaPage = {.scriptUrl = build.captchaScriptUrl, .appId = build.captchaAppId},
                .site = build.websiteUrl,
            },
        .copilot =
            CopilotRouteServices{
                .analytics = scope.get<AppAnalyticsService>(),
                .interviewPreferences = scope.get<InterviewPreferencesRepository>(),
                .messenger = scope.get<BinaryMessenger>(),
                .httpClients = scope.get<HttpClientFactory>(),
            },
        .pairingAddressReader = readCanonicalPairingAddress,
    };
}

} // namespace

MainAppState::MainAppState(DependencyScope& scope, QQmlEngine& engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_auth(scope.get<AuthRepository>())
    , m_settings(scope.get<AppSettingsProvider>())
    , m_notifications(scope.get<FlashNotificationManager>())
    , m_dialogs(engine)
    , m_resumeImports(scope.get<ResumeImportCoordinator>())
{
    // Installed before the router exists, so that a page can ask the engine for math images from
    // the start.
    MathImageProvider::install(engine, scope.get<MathService>());
    // The dialogs, launcher and lifecycle lent to the routes are members declared before
    // `m_router`, so they are destroyed after it. Keep that order when adding another.
    m_router
        = std::make_unique<Router>(appRoutes(appRouteContextFrom(scope, m_dialogs, m_launcher, m_lifecycle)), m_auth,
                                   scope.get<AnalyticsContextProvider>(), scope.get<AppAnalyticsService>());
    // Runs once by hand, as `changed` only reports later changes. It precedes `start()` so that
    // the first location already has the right language and font scale.
    applySettings();
    connect(&m_settings, &AppSettingsProvider::changed, this, &MainAppState::applySettings);
    m_router->start();
}

// The root item is loaded with this state as its view model, so it can only be handed over after
// the constructor has already started the router.
void MainAppState::setDialogHost(QQuickItem& host)
{
    m_dialogs.setHost(host);
}

MainAppState::~MainAppState()
{
    // This body runs before any member is destroyed, so the hooks are gone while the router and
    // the toast context they use are still there. The toast provider captures a plain `this` and
    // would dangle if it stayed.
    m_auth.setOnNavigateToLogin({});
    m_auth.setNotificationManager(nullptr);
    m_auth.setToastContextProvider({});
}

void MainAppState::installSessionExpiryHooks(QObject* toastContext)
{
    // Held as a QPointer: once the root object is destroyed, or if loading gave none, the provider
    // below returns null instead of a stale address.
    m_toastContext = toastContext;
    const QPointer<Router> router = m_router.get();
    m_auth.setOnNavigateToLogin([router] {
        // The location is replaced, not pushed: the pages of the expired session go.
        if (router)
            router->go(u"/login"_qs);
    });
    m_auth.setNotificationManager(&m_notifications);
    m_auth.setToastContextProvider([this] { return m_toastContext.data(); });
}

void MainAppState::startResumeImportSync()
{
    // A second call would connect both signals again, and one sign-in change would then run the
    // synchronization twice.
    if (m_resumeImportSyncStarted)
        return;
    m_resumeImportSyncStarted = true;
    // Connected before the first run below, so a change that arrives while that run waits for the
    // sign-in state starts a run of its own.
    connect(&m_auth, &AuthRepository::changed, this,
            [this] { runDetached(this, synchronizeResumeImportAuthentication()); });
    connect(&m_lifecycle, &AppLifecycle::foregroundChanged, this, [this](bool foreground) {
        if (foreground)
            runDetached(this, resumeImportsOnForeground());
    });
    runDetached(this, synchronizeResumeImportAuthentication());
}

QCoro::Task<void> MainAppState::synchronizeResumeImportAuthentication()
{
    // This object may be destroyed while the sign-in state is awaited; `self` is then null and the
    // coroutine ends without reporting. The coordinator's address is copied beforehand, so no
    // member is read after the wait.
    const QPointer<MainAppState> self(this);
    ResumeImportCoordinator* imports = &m_resumeImports;
    const bool signedIn = co_await m_auth.isAuthenticated();
    if (self)
        co_await imports->onAuthenticationChanged(signedIn);
}

QCoro::Task<void> MainAppState::resumeImportsOnForeground()
{
    const QPointer<MainAppState> self(this);
    ResumeImportCoordinator* imports = &m_resumeImports;
    const bool signedIn = co_await m_auth.isAuthenticated();
    if (!self)
        co_return;
    // A session that ended in the background is reported as signed out instead of looking up
    // imports. For example, returning with `signedIn` false calls `onAuthenticationChanged(false)`
    // and leaves `onForeground` alone.
    if (signedIn)
        co_await imports->onForeground();
    else
        co_await imports->onAuthenticationChanged(false);
}

// Applies both settings on every change, whichever of them changed. A locale whose texts fail to
// load is logged and does not stop the font scale from being set.
void MainAppState::applySettings()
{
    if (!m_localizations.apply(m_settings.locale(), m_engine))
        qCWarning(lcMainAppState) << "The texts of" << m_settings.locale().toString() << "cannot be loaded";
    // Takes the language from the loaded texts, not from the setting, so the two agree even when
    // `apply` failed.
    m_engine.setUiLanguage(m_localizations.language());
    Theme::instance().setFontScale(m_settings.fontScale());
}

} // namespace vantoro
