/*
 * Checks what the router shows for a location, which depends on the sign-in state, the platform
 * flags and the extra value passed along. The table tests hand rows to expectShown(), which
 * compares the final location, the screen and whether the shell is there. The other tests cast the
 * shown page's view model to its concrete type, to see what the route passed in and who owns it.
 * Objects that should go with their page are held in a QPointer and awaited with eventually(). A
 * pushed page gives back a task that ends with the page's result.
 */
#include "platform/pc_relay/pc_relay_purpose.h"
#include "routing/jd_analysis_route_extra.h"
#include "routing/router_fixture.h"
#include "support/eventually.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "ui/auth/login/view_models/login_code_screen_state.h"
#include "ui/auth/login/view_models/login_screen_state.h"
#include "ui/auth/login/view_models/sms_login_view_model.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "ui/core/navigation/route_extra_values.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/interview_settings_route_host.h"
#include "ui/jd_analysis/jd_analysis_route_host.h"
#include "ui/knowledge_base/panel/knowledge_base_panel_model.h"
#include "ui/knowledge_base/screen/knowledge_base_main_screen_model.h"
#include "ui/pc_relay/pc_relay_view_model.h"
#include "ui/resume/import_screen/async_resume_import_screen_model.h"
#include "ui/resume/list/resume_list_route_host.h"
#include "ui/resume/list/resume_list_screen_model.h"
#include "ui/written_test/session/written_test_screen_model.h"
#include "ui/written_test/written_test_settings_route_host.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// A shell page is shown inside the shell, so shellStack() exists. A top page stands outside it,
// and shellStack() is null.
enum class Place { shell, top };

// One navigation and what must come of it. The two locations differ when the router redirects:
// signed out, a request for /settings ends at /landing.
struct RouteCase {
    const char* name;
    bool signedIn;
    const char* location;
    QVariant extra;
    const char* shownLocation;
    const char* screen;
    Place place;
};

class AppRoutesTest : public test::RouterFixture {
protected:
    void expectShown(const RouteCase& testCase)
    {
        // The rows fail on the same lines below, so the name is what tells them apart in the
        // output.
        SCOPED_TRACE(testCase.name);
        m_auth.startSignedIn(testCase.signedIn);
        // The sign-in state is set before this, so the router's first decision already sees it.
        Router& router = makeRouter(m_flags);
        router.go(QString::fromUtf8(testCase.location), testCase.extra);
        EXPECT_EQ(router.location(), QString::fromUtf8(testCase.shownLocation));
        EXPECT_EQ(shownName(), QString::fromUtf8(testCase.screen));
        // go() replaces what was shown and does not stack on it, so a single page remains even
        // after a redirect. The shell with its page counts as one.
        EXPECT_EQ(router.rootStack()->count(), 1);
        EXPECT_EQ(shellStack() != nullptr, testCase.place == Place::shell);
    }

    // Handed to makeRouter() by expectShown(), so a test for another platform has to change it
    // before its first row.
    AppPlatformFlags m_flags = AppPlatformFlags::desktop();
};

// Turns a braced list in a table row into a QVariant that holds a map. The difference matters for
// the empty case: a bare {} in the extra column is an invalid QVariant, thus no extra, while
// map({}) is an extra that happens to be an empty map.
QVariant map(const QVariantMap& values)
{
    return values;
}

TEST_F(AppRoutesTest, SignInStateLocationAndExtraDecideWhatShows)
{
    // An object of the wrong type, for routes that must check what they are given and not just
    // that something was given. The variant stores the bare pointer, so the object has to outlive
    // the loop.
    QObject notAViewModel;
    const QVariant anObject = QVariant::fromValue(&notAViewModel);
    // The picker opens for this marker type alone; the row that passes an empty map instead ends
    // at the interview settings.
    const QVariant picker = QVariant::fromValue(InterviewJdPickerRouteExtra{});
    // One key is enough for the editors to open. Without a map they fall back to the resume list.
    const QVariant editorMap = map({{u"sectionTitle"_qs, u"Work"_qs}});
    // Signed out, any location but the sign-in pages leads to /landing, even an unknown one;
    // signed in, the landing and sign-in pages lead to the home page. A route that lacks the extra
    // or query it needs redirects to the page one would start from: a session to its settings, an
    // upload or editor to /resumes. Two routes keep their location and show another screen
    // instead: the code step shows LoginScreen, and a relay without a purpose shows
    // CopilotUnavailableScreen. An unknown child such as /resumes/other gets the error page
    // outside the shell.
    const RouteCase cases[] = {
        {"signed out at the start", false, "/", {}, "/landing", "LandingScreen", Place::top},
        {"signed out in the shell", false, "/settings", {}, "/landing", "LandingScreen", Place::top},
        {"signed out deep inside", false, "/copilot/interview/settings", {}, "/landing", "LandingScreen", Place::top},
        {"signed out on an unknown location", false, "/nowhere", {}, "/landing", "LandingScreen", Place::top},
        {"signed out may sign in", false, "/login", {}, "/login", "LoginScreen", Place::top},
        {"code step without its map", false, "/login/code", {}, "/login/code", "LoginScreen", Place::top},
        {"code step with a map lacking the view model", false, "/login/code", map({{u"phoneNumber"_qs, u"138"_qs}}),
         "/login/code", "LoginScreen", Place::top},
        {"signed in on the landing page", true, "/landing", {}, "/", "InterviewHomeScreen", Place::shell},
        {"signed in on sign-in", true, "/login", {}, "/", "InterviewHomeScreen", Place::shell},
        {"signed in on the code step", true, "/login/code", {}, "/", "InterviewHomeScreen", Place::shell},
        {"home", true, "/", {}, "/", "InterviewHomeScreen", Place::shell},
        {"materials", true, "/resumes", {}, "/resumes", "ResumeListScreen", Place::shell},
        {"copilot", true, "/copilot", {}, "/copilot", "CopilotMainScreen", Place::shell},
        {"job descriptions",
         true,
         "/jd-analysis?view=create",
         {},
         "/jd-analysis?view=create",
         "JdAnalysisScreen",
         Place::shell},
        {"settings", true, "/settings", {}, "/settings", "SettingScreen", Place::shell},
        {"font size stands outside the shell",
         true,
         "/settings/font-size",
         {},
         "/settings/font-size",
         "FontSizeScreen",
         Place::top},
        {"interview settings",
         true,
         "/copilot/interview/settings",
         {},
         "/copilot/interview/settings",
         "InterviewSettingsScreen",
         Place::top},
        {"session without its view model",
         true,
         "/copilot/interview/session",
         {},
         "/copilot/interview/settings",
         "InterviewSettingsScreen",
         Place::top},
        {"session with another object", true, "/copilot/interview/session", anObject, "/copilot/interview/settings",
         "InterviewSettingsScreen", Place::top},
        {"picker without its marker", true, "/copilot/interview/jd-picker", map({}), "/copilot/interview/settings",
         "InterviewSettingsScreen", Place::top},
        {"picker with its marker", true, "/copilot/interview/jd-picker", picker, "/copilot/interview/jd-picker",
         "JdAnalysisScreen", Place::top},
        {"relay for an interview", true, "/copilot/pc-relay", QVariant::fromValue(PcRelayPurpose::interview),
         "/copilot/pc-relay", "PcRelayScreen", Place::top},
        {"relay for a written test, sent from the desktop", true, "/copilot/pc-relay",
         QVariant::fromValue(PcRelayPurpose::writtenTest), "/copilot/pc-relay", "PcRelayScreen", Place::top},
        {"relay without a purpose",
         true,
         "/copilot/pc-relay",
         {},
         "/copilot/pc-relay",
         "CopilotUnavailableScreen",
         Place::top},
        {"knowledge base", true, "/knowledge-base", {}, "/knowledge-base", "KnowledgeBaseMainScreen", Place::top},
        {"upload without a request", true, "/resumes/upload", {}, "/resumes", "ResumeListScreen", Place::shell},
        {"upload with an empty request",
         true,
         "/resumes/upload?request_id=",
         {},
         "/resumes",
         "ResumeListScreen",
         Place::shell},
        {"upload of a request",
         true,
         "/resumes/upload?request_id=abc",
         {},
         "/resumes/upload?request_id=abc",
         "AsyncResumeImportScreen",
         Place::top},
        {"editor without its map",
         true,
         "/resumes/editor/experience",
         {},
         "/resumes",
         "ResumeListScreen",
         Place::shell},
        {"editor with an object instead of a map", true, "/resumes/editor/project", anObject, "/resumes",
         "ResumeListScreen", Place::shell},
        {"personal info editor", true, "/resumes/editor/personal-info", editorMap, "/resumes/editor/personal-info",
         "PersonalInfoEditorScreen", Place::top},
        {"experience editor", true, "/resumes/editor/experience", editorMap, "/resumes/editor/experience",
         "ExperienceEditorScreen", Place::top},
        {"education editor", true, "/resumes/editor/education", editorMap, "/resumes/editor/education",
         "EducationEditorScreen", Place::top},
        {"project editor", true, "/resumes/editor/project", editorMap, "/resumes/editor/project", "ProjectEditorScreen",
         Place::top},
        {"new custom section", true, "/resumes/editor/custom-section", editorMap, "/resumes/editor/custom-section",
         "CustomSectionEditorScreen", Place::top},
        {"existing custom section", true, "/resumes/editor/custom-section-existing", editorMap,
         "/resumes/editor/custom-section-existing", "CustomSectionEditorScreen", Place::top},
        {"a location no route shows", true, "/nowhere", {}, "/nowhere", "RouteErrorPage", Place::top},
        {"a child of a shell page is not in the shell",
         true,
         "/resumes/other",
         {},
         "/resumes/other",
         "RouteErrorPage",
         Place::top},
    };
    for (const RouteCase& testCase : cases)
        expectShown(testCase);
}

TEST_F(AppRoutesTest, DesktopShowsTheUnavailableScreenForTheWrittenTest)
{
    QObject session;
    // The session still redirects to the settings location before the flags decide the screen, so
    // its location changes although the same unavailable screen is shown.
    const RouteCase cases[] = {
        {"settings",
         true,
         "/copilot/written-test/settings",
         {},
         "/copilot/written-test/settings",
         "CopilotUnavailableScreen",
         Place::top},
        {"scanner",
         true,
         "/copilot/written-test/scanner",
         {},
         "/copilot/written-test/scanner",
         "CopilotUnavailableScreen",
         Place::top},
        {"session without its view model",
         true,
         "/copilot/written-test/session",
         {},
         "/copilot/written-test/settings",
         "CopilotUnavailableScreen",
         Place::top},
        {"unavailable",
         true,
         "/copilot/written-test/unavailable",
         {},
         "/copilot/written-test/unavailable",
         "CopilotUnavailableScreen",
         Place::top},
    };
    for (const RouteCase& testCase : cases)
        expectShown(testCase);
}

TEST_F(AppRoutesTest, PhoneReceivesWrittenTestsAndHostsNoRelay)
{
    // Set before the rows run, as expectShown() passes the flags on. The last row is the
    // counterpart of a desktop one: the same location and purpose show PcRelayScreen there.
    m_flags = AppPlatformFlags::phone();
    const RouteCase cases[] = {
        {"settings",
         true,
         "/copilot/written-test/settings",
         {},
         "/copilot/written-test/settings",
         "WrittenTestSettingsScreen",
         Place::top},
        {"scanner",
         true,
         "/copilot/written-test/scanner",
         {},
         "/copilot/written-test/scanner",
         "WrittenTestPairingScannerScreen",
         Place::top},
        {"session without its view model",
         true,
         "/copilot/written-test/session",
         {},
         "/copilot/written-test/settings",
         "WrittenTestSettingsScreen",
         Place::top},
        {"relay", true, "/copilot/pc-relay", QVariant::fromValue(PcRelayPurpose::interview), "/copilot/pc-relay",
         "CopilotUnavailableScreen", Place::top},
    };
    for (const RouteCase& testCase : cases)
        expectShown(testCase);
}

TEST_F(AppRoutesTest, TheWrittenTestSettingsRouteHoldsTheViewModelTheSessionBorrows)
{
    m_auth.startSignedIn(true);
    // Phone flags are needed, since with desktop flags this location shows the unavailable screen
    // and the cast below would give null.
    Router& router = makeRouter(AppPlatformFlags::phone());
    router.go(u"/copilot/written-test/settings"_qs, map({{u"mode"_qs, u"algo"_qs}}));
    const auto* host = qobject_cast<const WrittenTestSettingsRouteHost*>(shown()->viewModel());
    // An assertion, because the next line uses the pointer and a null one would crash the whole
    // test program.
    ASSERT_NE(host, nullptr);
    // A QPointer turns null when its object is destroyed, which is how the end of this test sees
    // the view model go.
    const QPointer<WrittenTestCopilotViewModel> viewModel = host->viewModel();
    EXPECT_EQ(viewModel->mode(), WrittenTestRequestQuestionType::algorithm);
    // Opened again with another mode, the route keeps its view model and takes the mode.
    router.go(u"/copilot/written-test/settings"_qs, map({{u"mode"_qs, u"simple"_qs}}));
    // The same host means that the page was updated in place. A rebuilt page would have dropped
    // the view model, and a session that had borrowed it would lose it.
    EXPECT_EQ(qobject_cast<const WrittenTestSettingsRouteHost*>(shown()->viewModel()), host);
    EXPECT_EQ(viewModel->mode(), WrittenTestRequestQuestionType::simple);

    // The extra carries a bare pointer. The session page uses the view model but does not own it,
    // so the settings page has to stay beneath for as long as the session is shown.
    auto session = router.pushLocation(u"/copilot/written-test/session"_qs, QVariant::fromValue(viewModel.data()));
    EXPECT_EQ(shownName(), u"WrittenTestScreen"_qs);
    const auto* screen = qobject_cast<const WrittenTestScreenModel*>(shown()->viewModel());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->viewModel(), viewModel.data());

    router.go(u"/"_qs);
    // Going home removes the session together with the settings page, and the owner takes the view
    // model along. The objects may be deleted on a later turn of the event loop, hence the wait of
    // up to 5 seconds.
    EXPECT_TRUE(test::eventually([&] { return viewModel.isNull(); }, std::chrono::seconds(5)));
}

TEST_F(AppRoutesTest, TheKnowledgeBaseScreenAndTheResumeListPanelEachMakeTheirOwnPair)
{
    m_auth.startSignedIn(true);
    Router& router = makeRouter();
    router.go(u"/resumes"_qs);
    const auto* list = qobject_cast<const ResumeListRouteHost*>(shown()->viewModel());
    ASSERT_NE(list, nullptr);
    const KnowledgeBasePanelModel* panel = list->screen()->knowledgeBase();
    ASSERT_NE(panel, nullptr);
    // Held weakly, because it must be seen alive after the visits below and gone once the resume
    // list is left.
    const QPointer<KnowledgeImportViewModel> panelImports = panel->imports();

    QList<QPointer<KnowledgeImportViewModel>> screenImports;
    // Two visits show that the screen's pair is made anew and not kept for the next time. The page
    // is pushed over the resume list, so the list and its panel live on underneath.
    for (int visit = 0; visit < 2; ++visit) {
        auto knowledge = router.pushLocation(u"/knowledge-base"_qs);
        const auto* screen = qobject_cast<const KnowledgeBaseMainScreenModel*>(shown()->viewModel());
        ASSERT_NE(screen, nullptr);
        // Both halves of the pair are compared, since sharing just one of them would already tie
        // the screen to the panel.
        EXPECT_NE(screen->knowledgeBase(), panel->knowledgeBase());
        EXPECT_NE(screen->imports(), panelImports.data());
        screenImports.append(screen->imports());
        router.pop();
    }
    EXPECT_TRUE(test::eventually([&] { return screenImports[0].isNull() && screenImports[1].isNull(); },
                                 std::chrono::seconds(5)))
        << "each visit's pair goes with its screen";
    // Checked after the visits' view models are gone, so it also shows that their end did not take
    // the panel's one along.
    EXPECT_FALSE(panelImports.isNull());

    router.go(u"/"_qs);
    EXPECT_TRUE(test::eventually([&] { return panelImports.isNull(); }, std::chrono::seconds(5)))
        << "the panel's import view model goes with the resume list";
}

TEST_F(AppRoutesTest, ScreensReceiveWhatTheirRoutesRead)
{
    m_auth.startSignedIn(false);
    Router& router = makeRouter();
    // A missing map or a missing flag counts as accepted. A flag that is present has to be a real
    // true: both false and the text "true" leave the box unchecked.
    const struct {
        const char* name;
        QVariant extra;
        bool accepted;
    } agreements[] = {
        {"no extra", {}, true},
        {"a map without the flag", map({{u"other"_qs, false}}), true},
        {"false", map({{u"agreementAccepted"_qs, false}}), false},
        {"a text", map({{u"agreementAccepted"_qs, u"true"_qs}}), false},
        {"true", map({{u"agreementAccepted"_qs, true}}), true},
    };
    for (const auto& agreement : agreements) {
        SCOPED_TRACE(agreement.name);
        // Another extra for the location shown keeps the page and what the user chose there.
        router.go(u"/landing"_qs);
        router.go(u"/login"_qs, agreement.extra);
        const auto* login = qobject_cast<const LoginScreenState*>(shown()->viewModel());
        ASSERT_NE(login, nullptr);
        // Read from the view model, as that is where the route's reading of the extra ends up.
        EXPECT_EQ(login->agreementChecked(), agreement.accepted);
    }

    // The code page takes the phone page's view model, and leaves it that page's.
    router.go(u"/login"_qs);
    auto* phonePage = qobject_cast<LoginScreenState*>(shown()->viewModel());
    ASSERT_NE(phonePage, nullptr);
    // Still owned by the phone page; only the pointer travels in the map below.
    SmsLoginViewModel* shared = phonePage->viewModel();
    // Both entries matter. The table above shows that a map with just a phone number ends on
    // LoginScreen.
    auto codePage = router.pushLocation(
        u"/login/code"_qs,
        map({{u"phoneNumber"_qs, u"+8613800000000"_qs}, {u"smsLoginViewModel"_qs, QVariant::fromValue(shared)}}));
    EXPECT_EQ(shownName(), u"LoginCodeScreen"_qs);
    // The phone page stays beneath the code page, so the view model they share outlives the page
    // that borrows it.
    EXPECT_EQ(router.rootStack()->count(), 2);
    const auto* code = qobject_cast<const LoginCodeScreenState*>(shown()->viewModel());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->phoneNumber(), u"+8613800000000"_qs);
    EXPECT_EQ(code->viewModel(), shared);

    // The same router is used from here on. Without this the pages below would lead to /landing.
    m_auth.setSignedIn(true);
    router.go(u"/copilot/interview/session"_qs);
    EXPECT_EQ(router.location(), u"/copilot/interview/settings"_qs) << "a session needs its view model";
    // The mode travels as text and has to arrive in the settings record as the matching enum
    // value.
    router.go(u"/copilot/interview/settings"_qs, map({{u"interviewMode"_qs, u"singleStream"_qs}}));
    const auto* settingsHost = qobject_cast<const InterviewSettingsRouteHost*>(shown()->viewModel());
    ASSERT_NE(settingsHost, nullptr);
    EXPECT_EQ(settingsHost->viewModel()->settings().record().mode, InterviewCopilotSessionMode::singleStream);

    // The query wins over the extra. An empty view is still a view given in the location, so the
    // page falls back to the dashboard although the extra asks for detail. The attempt id abc is
    // not a number and is dropped instead of failing the route.
    router.go(u"/jd-analysis?view=&attempt_id=abc"_qs,
              QVariant::fromValue(JdAnalysisRouteExtra{.compactMode = JdAnalysisCompactMode::detail}));
    const auto* jd = qobject_cast<const JdAnalysisRouteHost*>(shown()->viewModel());
    ASSERT_NE(jd, nullptr);
    EXPECT_EQ(jd->screen()->compactMode(), JdAnalysisCompactMode::dashboard);
    EXPECT_EQ(jd->screen()->viewModel()->initialAttemptId(), std::nullopt);

    router.go(u"/resumes/upload?request_id=abc"_qs);
    const auto* import = qobject_cast<const AsyncResumeImportScreenModel*>(shown()->viewModel());
    ASSERT_NE(import, nullptr);
    // Unlike an attempt id, a request id is plain text, so abc is passed through as it is.
    EXPECT_EQ(import->requestId(), u"abc"_qs);
    // Same location as for an interview; the purpose in the extra is what sets writtenTest() on
    // the view model.
    router.go(u"/copilot/pc-relay"_qs, QVariant::fromValue(PcRelayPurpose::writtenTest));
    const auto* relay = qobject_cast<const PcRelayViewModel*>(shown()->viewModel());
    ASSERT_NE(relay, nullptr);
    EXPECT_TRUE(relay->writtenTest());
}

TEST_F(AppRoutesTest, TheJdPagesOpenEachOtherAndThePickerReturnsTheAnalysis)
{
    m_auth.startSignedIn(true);
    Router& router = makeRouter();
    // Looks up the page shown at the moment of the call, so call it again after each navigation.
    // It gives null on any other kind of page, so use it only while a job description page is
    // shown.
    const auto host = [this] { return qobject_cast<JdAnalysisRouteHost*>(shown()->viewModel()); };
    router.go(u"/jd-analysis"_qs);
    // Remembered to compare with later pages. The pointer stays good while the detail page is
    // open, because the dashboard remains beneath it.
    JdAnalysisScreenModel* dashboard = host()->screen();
    EXPECT_FALSE(dashboard->hasBack()) << "the dashboard is where going back ends";
    EXPECT_FALSE(dashboard->picksForInterview());
    ASSERT_TRUE(dashboard->canOpenAttempt());

    // The number travels through the location: attempt_id=7 is written here and read back below as
    // initialAttemptId() 7.
    dashboard->openAttempt(7);
    EXPECT_EQ(router.location(), u"/jd-analysis?view=detail&attempt_id=7"_qs);
    JdAnalysisScreenModel* detail = host()->screen();
    EXPECT_NE(detail, dashboard) << "each page has a view model of its own";
    EXPECT_EQ(detail->compactMode(), JdAnalysisCompactMode::detail);
    EXPECT_EQ(detail->viewModel()->initialAttemptId(), 7);
    detail->goBack();
    EXPECT_EQ(router.location(), u"/jd-analysis"_qs);
    // The same object again, so going back uncovers the old dashboard with its state and does not
    // build a new one.
    EXPECT_EQ(host()->screen(), dashboard);

    // A picked file that is no image the app reads is told at the bottom of the window; the
    // app's texts are not loaded here, so the bar shows the text's id.
    emit dashboard->imageReadFailed();
    EXPECT_EQ(m_services.notifications.messageBarText(), u"jd_analysis_screen_image_read_failed"_qs);

    dashboard->createNew();
    EXPECT_EQ(router.location(), u"/jd-analysis?view=create"_qs);
    // Asked through host() once more, since dashboard still points to the page underneath and not
    // to the one just opened.
    EXPECT_EQ(host()->screen()->compactMode(), JdAnalysisCompactMode::create);

    // Opened by the interview settings, the picker closes with the analysis it was used for.
    router.go(u"/copilot/interview/settings"_qs);
    // The marker is required, as the route would otherwise redirect to the interview settings. The
    // task stays open until the picker closes and then holds its result, so it is kept and run
    // further down.
    auto picked
        = router.pushLocation(u"/copilot/interview/jd-picker"_qs, QVariant::fromValue(InterviewJdPickerRouteExtra{}));
    JdAnalysisScreenModel* picker = host()->screen();
    // The picker starts with creating an analysis and has a way back. Creating another one and
    // opening an older attempt are switched off, since both would lead to other pages while the
    // interview settings wait for an answer.
    EXPECT_EQ(picker->compactMode(), JdAnalysisCompactMode::create);
    EXPECT_TRUE(picker->hasBack());
    EXPECT_FALSE(picker->canCreateNew());
    EXPECT_FALSE(picker->canOpenAttempt());
    const InterviewJdAttachment attachment{.attemptId = 9, .title = u"Backend engineer"_qs};
    // Closes the picker with this attachment as its result, so the picker pointer must not be used
    // after it.
    picker->useForInterview(attachment);
    const QVariant result = test::runTask(std::move(picked));
    // The result comes as a QVariant, so it has to be unpacked as the type the picker promises
    // before it can be compared.
    EXPECT_EQ(route_extra::as<InterviewJdAttachment>(result), attachment);
    EXPECT_EQ(shownName(), u"InterviewSettingsScreen"_qs);

    // Closing without a choice also ends the task, but with an invalid QVariant, so the interview
    // settings can tell a cancelled pick from a made one and do not wait forever.
    auto cancelled
        = router.pushLocation(u"/copilot/interview/jd-picker"_qs, QVariant::fromValue(InterviewJdPickerRouteExtra{}));
    host()->screen()->goBack();
    EXPECT_FALSE(test::runTask(std::move(cancelled)).isValid());
    // In both cases the picker closes onto the settings page that opened it, not onto the job
    // description pages visited earlier.
    EXPECT_EQ(shownName(), u"InterviewSettingsScreen"_qs);
}

} // namespace
} // namespace vantoro
