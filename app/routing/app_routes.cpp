/*
 * Builds the app's table of locations: the shell page, and for each path its place, its guard and
 * the builder of its page. A guard looks at the route state and either lets it through or names
 * another path; the builder makes the page's view model when the page is built. The sign-in pages
 * are made here, the others by the builders of their own route sources. What the platform can do
 * is asked once, while the table is built, so a later change would not reach it.
 */
#include "routing/app_routes.h"

#include "routing/copilot_routes.h"
#include "routing/home_routes.h"
#include "routing/interview_session_route.h"
#include "routing/interview_settings_route.h"
#include "routing/jd_analysis_routes.h"
#include "routing/knowledge_base_route.h"
#include "routing/pc_relay_route.h"
#include "routing/resume_editor_routes.h"
#include "routing/resume_import_route.h"
#include "routing/resume_list_route.h"
#include "routing/router.h"
#include "routing/setting_routes.h"
#include "routing/written_test_session_route.h"
#include "routing/written_test_settings_route.h"
#include "ui/auth/login/view_models/login_code_screen_state.h"
#include "ui/auth/login/view_models/login_screen_state.h"
#include "ui/auth/login/view_models/sms_login_view_model.h"
#include "ui/core/navigation/copilot_route_extras.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "ui/core/navigation/route_extra_values.h"
#include "ui/core/platform/app_platform.h"
#include "ui/landing/landing_screen_state.h"

#include <QUrl>
#include <QVariantMap>

namespace vantoro {

namespace {

using namespace route_extra;

// Makes a guard that returns nullopt to let the route through when `accepts` takes the extra, and
// otherwise `target`. Both are captured by copy because the guard lives on in the route table
// after this call has returned.
RouteGuard redirectUnless(const std::function<bool(const QVariant&)>& accepts, const QString& target)
{
    return [=](const RouteState& state) -> std::optional<QString> {
        if (accepts(state.extra))
            return std::nullopt;
        return target;
    };
}

// The resume editors are opened only by the resume screens, which hand over their map.
RouteGuard redirectIfExtraNotMap()
{
    return redirectUnless(&holds<QVariantMap>, u"/resumes"_qs);
}

// Only an extra that carries the key can say no. Without a map, or with a map that lacks the key,
// the agreement counts as accepted, so a plain visit to the login page starts with it accepted.
bool agreementAccepted(const QVariant& extra)
{
    const auto map = as<QVariantMap>(extra);
    if (!map || !map->contains(u"agreementAccepted"_qs))
        return true;
    // The comparison is with an optional, so a value that cannot be read as a bool gives an empty
    // one, which is not equal to true and counts as not accepted.
    return as<bool>(map->value(u"agreementAccepted"_qs)) == true;
}

// Shared by the login route and by the code route's fallback. The new view model is moved into the
// screen state, which the returned route owns, so each call starts a fresh sign-in.
PageRoute loginPage(const SignInServices& services, bool embedsWebPages, bool agreementAccepted, Router& router)
{
    auto viewModel = std::make_unique<SmsLoginViewModel>(services.auth, services.phoneAuth, services.clock);
    return PageRoute{
        .name = u"LoginScreen"_qs,
        .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/auth/login/LoginScreen.qml"_qs),
        .viewModel
        = std::make_unique<LoginScreenState>(std::move(viewModel), agreementAccepted, services, embedsWebPages, router),
    };
}

PageBuilder landing(const SignInServices& services, bool embedsWebPages)
{
    // Copies `services` into the builder, since the reference it came by belongs to the caller and
    // the builder runs later. The router is handed in at each build instead.
    return [=](const RouteState&, Router& router) {
        return PageRoute{
            .name = u"LandingScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/landing/LandingScreen.qml"_qs),
            .viewModel = std::make_unique<LandingScreenState>(services, embedsWebPages, router),
        };
    };
}

PageBuilder login(const SignInServices& services, bool embedsWebPages)
{
    return [=](const RouteState& state, Router& router) {
        // The extra is read at each build, so two visits to the login page can start with
        // different agreement states.
        return loginPage(services, embedsWebPages, agreementAccepted(state.extra), router);
    };
}

// The code page needs the number the code went to and the phone page's view model; without
// them the phone page shows instead.
PageBuilder loginCodeOrLogin(const SignInServices& services, bool embedsWebPages)
{
    return [=](const RouteState& state, Router& router) {
        // An extra that is not a map becomes an empty map, so both lookups below find nothing and
        // the phone page shows, with no separate branch for it.
        const QVariantMap map = as<QVariantMap>(state.extra).value_or(QVariantMap());
        const std::optional<QString> phoneNumber = as<QString>(map.value(u"phoneNumber"_qs));
        // Null when the entry is absent or holds an object of another class. The code page gets
        // this as a plain pointer, whereas the phone page takes over a unique_ptr, so nothing here
        // keeps the view model alive.
        auto* viewModel = qobject_cast<SmsLoginViewModel*>(asObject(map.value(u"smsLoginViewModel"_qs)));
        // Both values are needed: a number without the view model, or the view model without a
        // number, also leads back to the phone page. There the agreement is passed as accepted, as
        // for a visit without an extra.
        if (!phoneNumber || !viewModel)
            return loginPage(services, embedsWebPages, true, router);
        return PageRoute{
            .name = u"LoginCodeScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/auth/login/LoginCodeScreen.qml"_qs),
            .viewModel = std::make_unique<LoginCodeScreenState>(*phoneNumber, viewModel, services, router),
        };
    };
}

// Treats a parameter that is present but empty like a missing one, so a location ending in
// "?request_id=" does not count as having an id.
std::optional<QString> requestIdOf(const RouteState& state)
{
    std::optional<QString> requestId = state.queryParameter(u"request_id"_qs);
    if (requestId && requestId->isEmpty())
        return std::nullopt;
    return requestId;
}

} // namespace

RouteTable appRoutes(const AppRouteContext& context)
{
    const PageBuilder unavailable = copilotUnavailablePage();
    // The written-test screens belong to the device that receives the questions.
    const bool receivesWrittenTests = context.platform.canReceiveWrittenTest();
    // Chooses between builders while the table is made; the page builder passed in is created
    // either way. It captures locals by reference, so it must not be kept beyond this function.
    // Guards are not affected: on a device that cannot receive, the session route without its view
    // model still redirects to the written-test settings, and that path then shows the unavailable
    // page.
    const auto receiverOnly = [&](const PageBuilder& builder) { return receivesWrittenTests ? builder : unavailable; };
    const QString interviewSettings = u"/copilot/interview/settings"_qs;
    const QString writtenTestSettings = u"/copilot/written-test/settings"_qs;
    const bool embedsWebPages = context.platform.embedsWebPages();

    // Each path that a guard here redirects to has an empty guard of its own, so a redirect ends
    // after one step; keep that when adding a guard to a target. The session guards name the view
    // model classes as text, which the compiler does not check, so renaming such a class means
    // changing the text too.
    return RouteTable{
        .shell = homeShellPage(context),
        .routes = {
            {u"/landing"_qs, RoutePlace::top, {}, landing(context.signIn, embedsWebPages)},
            {u"/login"_qs, RoutePlace::top, {}, login(context.signIn, embedsWebPages)},
            {u"/login/code"_qs, RoutePlace::top, {}, loginCodeOrLogin(context.signIn, embedsWebPages)},
            {u"/"_qs, RoutePlace::shell, {}, interviewHomePage(context)},
            {u"/resumes"_qs, RoutePlace::shell, {}, resumeListPage(context)},
            {u"/copilot"_qs, RoutePlace::shell, {}, copilotMainPage(context)},
            {u"/jd-analysis"_qs, RoutePlace::shell, {}, jdAnalysisPage(context)},
            {u"/settings"_qs, RoutePlace::shell, {}, settingScreen(context)},
            {u"/settings/font-size"_qs, RoutePlace::top, {}, fontSizeScreen(context)},
            {interviewSettings, RoutePlace::top, {}, interviewSettingsPage(context)},
            {u"/copilot/interview/jd-picker"_qs, RoutePlace::top,
             redirectUnless(&holds<InterviewJdPickerRouteExtra>, interviewSettings), interviewJdPickerPage(context)},
            {u"/copilot/interview/session"_qs, RoutePlace::top,
             redirectUnless([](const QVariant& extra) { return holdsObjectOf(extra, "vantoro::CopilotViewModel"); },
                            interviewSettings),
             interviewSessionPage(context)},
            {u"/copilot/pc-relay"_qs, RoutePlace::top, {}, pcRelayPage(context, unavailable)},
            {writtenTestSettings, RoutePlace::top, {},
             receiverOnly(writtenTestSettingsPage(context))},
            {u"/copilot/written-test/scanner"_qs, RoutePlace::top, {},
             receiverOnly(pairingScannerPage(context))},
            {u"/copilot/written-test/session"_qs, RoutePlace::top,
             redirectUnless(
                 [](const QVariant& extra) { return holdsObjectOf(extra, "vantoro::WrittenTestCopilotViewModel"); },
                 writtenTestSettings),
             receiverOnly(writtenTestSessionPage(context))},
            {u"/copilot/written-test/unavailable"_qs, RoutePlace::top, {}, unavailable},
            {u"/knowledge-base"_qs, RoutePlace::top, {}, knowledgeBasePage(context)},
            {u"/resumes/upload"_qs, RoutePlace::top,
             [](const RouteState& state) -> std::optional<QString> {
                 // This guard reads the location's query rather than the extra, so the upload page
                 // can be reached with nothing but an address that carries a request id.
                 if (requestIdOf(state))
                     return std::nullopt;
                 return u"/resumes"_qs;
             },
             resumeImportPage(context)},
            {u"/resumes/editor/personal-info"_qs, RoutePlace::top, redirectIfExtraNotMap(),
             resumeEditorPageBuilder(context, ResumeEditorPage::personalInfo)},
            {u"/resumes/editor/experience"_qs, RoutePlace::top, redirectIfExtraNotMap(),
             resumeEditorPageBuilder(context, ResumeEditorPage::experience)},
            {u"/resumes/editor/education"_qs, RoutePlace::top, redirectIfExtraNotMap(),
             resumeEditorPageBuilder(context, ResumeEditorPage::education)},
            {u"/resumes/editor/project"_qs, RoutePlace::top, redirectIfExtraNotMap(),
             resumeEditorPageBuilder(context, ResumeEditorPage::projects)},
            {u"/resumes/editor/custom-section"_qs, RoutePlace::top, redirectIfExtraNotMap(),
             resumeEditorPageBuilder(context, ResumeEditorPage::newCustomSection)},
            {u"/resumes/editor/custom-section-existing"_qs, RoutePlace::top, redirectIfExtraNotMap(),
             resumeEditorPageBuilder(context, ResumeEditorPage::existingCustomSection)},
        },
    };
}

} // namespace vantoro
