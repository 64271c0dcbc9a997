// The interview settings route's host: each extra it is opened with, the hand-over of a
// resume by id, which waits for the resume list and can be tried again, and the start it
// runs over its view model.

#include "copilot_fixture.h"
#include "platform/audio/scripted_microphone_permission.h"
#include "support/eventually.h"
#include "support/fake_socket_server.h"
#include "support/printers.h"
#include "support/recording_notifications.h"
#include "support/scripted_dialog_presenter.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "ui/core/navigation/route_extra_values.h"
#include "ui/interview/copilot_edge_nodes.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/interview_settings_route_host.h"
#include "ui/interview/settings/interview_settings_screen_model.h"
#include "utils/fake_navigation.h"

#include <QVariantMap>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Handoff = InterviewSettingsRouteHost::ResumeHandoff;
using Mode = InterviewCopilotSessionMode;

// Opens the route's host with different extras and follows what it does to the view model's
// settings, the resume hand-over, the navigator and the dialogs. There is no window: the tests
// call the host's screen model and actions directly. open() replaces the host, while the fake
// service, navigator and dialogs belong to the fixture, so their routes, recorded requests and
// page stack carry over to the next host in the same test. Loading and hand-over run
// asynchronously, so most tests wait for settled() before they read results.
class InterviewSettingsRouteHostTest : public ::testing::Test {
protected:
    // `nativeCapture` false opens it as the phone does.
    InterviewSettingsRouteHost& open(const QVariant& extra, bool nativeCapture = true)
    {
        // The new host is built before the assignment destroys the old one, so for a moment both
        // exist. A test that needs the old one gone first resets m_host itself.
        m_host = std::make_unique<InterviewSettingsRouteHost>(
            services.services(nativeCapture), RouteState::of(u"/copilot/interview/settings"_qs, extra),
            InterviewSettingsActions::Services{
                .dialogs = dialogs,
                .navigator = navigator,
                .notifications = notifications,
                .jdAnalyses = []() -> QCoro::Task<Result<JdAnalysisAttemptList>> {
                    // The one analysis the picker can list. The row actions test picks it as row 0
                    // and expects its id and title in the settings.
                    co_return Ok(JdAnalysisAttemptList{
                        .attempts = {{.attemptId = 41, .status = JdAnalysisAttemptStatus::succeeded,
                                      .title = u"Backend engineer"_qs}}});
                },
                .microphonePermission = microphone,
            });
        return *m_host;
    }
    // A failed hand-over is settled too, as is one that was never asked for, so callers check the
    // outcome themselves.
    bool settled() const
    {
        return !m_host->viewModel()->load()->running() && m_host->resumeHandoff() != Handoff::loading;
    }
    // The slash at the end of the prefix leaves out requests for /api/resumes itself. The filter
    // looks at the path but the list holds the target as it was sent, where a slash inside an id
    // still shows as %2F.
    [[nodiscard]] QStringList resumeRequests()
    {
        QStringList targets;
        for (const auto& request : services.api.service.requests().all()) {
            if (request.method == "GET" && request.path.starts_with("/api/resumes/"))
                targets << QString::fromStdString(request.target);
        }
        return targets;
    }
    // The reference points into the current host's view model, so it must not be kept across
    // open().
    [[nodiscard]] const InterviewCopilotSessionSettings& record() const
    {
        return m_host->viewModel()->settings().record();
    }

    test::CopilotServicesFixture services;
    test::FakePageNavigator navigator;
    test::RecordingNotifications notifications;
    test::ScriptedDialogPresenter dialogs;
    test::ScriptedMicrophonePermission microphone;
    // Declared last and so destroyed first, before the services and doubles it was given.
    std::unique_ptr<InterviewSettingsRouteHost> m_host;
};

TEST_F(InterviewSettingsRouteHostTest, ExtrasSetTheModeAndTheJobDescription)
{
    const InterviewJdAttachment attachment{.attemptId = 42, .title = u"Platform engineer"_qs};
    struct Case {
        const char* name;
        QVariant extra;
        Mode mode;
        std::optional<InterviewJdAttachment> jd;
    };
    // The typed case asks for two streams so that it differs from the fallback. An extra of an
    // unknown kind gives a single stream and no job description.
    const Case cases[] = {
        {"typed",
         QVariant::fromValue(
             InterviewSettingsRouteExtra{.interviewMode = Mode::doubleStream, .pendingJdAttachment = attachment}),
         Mode::doubleStream, attachment},
        {"map", QVariantMap{{u"interviewMode"_qs, u"singleStream"_qs}}, Mode::singleStream, std::nullopt},
        {"anything else", QVariant(u"garbage"_qs), Mode::singleStream, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.extra);
        // Read without waiting: the mode and the attachment must be in the record as soon as the
        // host is built, before its load has finished.
        EXPECT_EQ(record().mode, c.mode);
        EXPECT_EQ(record().jdAttachment, c.jd);
        EXPECT_EQ(m_host->resumeHandoff(), Handoff::none);
    }
    // The same attachment again is not applied twice: a cleared one stays cleared.
    open(QVariant::fromValue(InterviewSettingsRouteExtra{.pendingJdAttachment = attachment}));
    // Clears the attachment as a user would. The route state that follows carries an equal one,
    // which must not bring it back.
    m_host->viewModel()->settings().setInterviewJdAttachment(std::nullopt);
    m_host->receiveRouteState(
        RouteState::of(u"/copilot/interview/settings"_qs,
                       QVariant::fromValue(InterviewSettingsRouteExtra{.pendingJdAttachment = attachment})));
    EXPECT_FALSE(record().jdAttachment.has_value());
}

TEST_F(InterviewSettingsRouteHostTest, AHandedOverResumeReplacesTheFirstOneOnceTheListIsThere)
{
    open(QVariantMap{{u"pending_resume_id"_qs, u"102"_qs}});
    // Checked before any waiting, so a page shown right after opening already finds the hand-over
    // in progress.
    EXPECT_EQ(m_host->resumeHandoff(), Handoff::loading);
    EXPECT_TRUE(m_host->resumeHandoffLoading());
    ASSERT_TRUE(test::eventually([&] { return settled(); }));
    EXPECT_EQ(m_host->resumeHandoff(), Handoff::done);
    EXPECT_EQ(record().resume->id, u"102"_qs);
    // Exactly one request: waiting for the list must not make the host ask for the resume twice.
    EXPECT_EQ(resumeRequests(), QStringList{u"/api/resumes/102"_qs});
}

TEST_F(InterviewSettingsRouteHostTest, AFailedHandoffCanBeRetriedAndABlankIdAsksNothing)
{
    // An id of spaces fails at once, without passing through loading.
    open(QVariant::fromValue(InterviewSettingsRouteExtra{.pendingResumeId = u"  "_qs}));
    EXPECT_EQ(m_host->resumeHandoff(), Handoff::failed);
    // The ordinary load still runs. Waiting for it gives a stray resume request the time to show
    // up before the next check.
    ASSERT_TRUE(test::eventually([&] { return settled(); }));
    EXPECT_TRUE(resumeRequests().isEmpty());

    // The queued 503 answers the first request and the route below answers the retry. The reply's
    // id, 99, differs from the 9/9 asked for, so finding 99 in the settings shows that they took
    // the fetched resume.
    services.api.service.enqueue("GET", "/api/resumes/9/9", test::ServiceReply{.status = 503});
    services.api.service.route("GET", "/api/resumes/9/9",
                               test::ServiceReply::envelope({{"id", 99}, {"title", "Shared"}, {"update_at", 1}}));
    open(QVariant::fromValue(InterviewSettingsRouteExtra{.pendingResumeId = u"9/9"_qs}));
    ASSERT_TRUE(test::eventually([&] { return settled(); }));
    EXPECT_TRUE(m_host->resumeHandoffFailed());
    EXPECT_FALSE(m_host->resumeHandoffFailure().isEmpty());
    // After the failure the settings still hold a resume, just not the handed-over one.
    EXPECT_NE(record().resume->id, u"99"_qs);

    m_host->retryResumeHandoff();
    ASSERT_TRUE(test::eventually([&] { return settled(); }));
    EXPECT_EQ(m_host->resumeHandoff(), Handoff::done) << m_host->resumeHandoffFailure().toStdString();
    EXPECT_EQ(record().resume->id, u"99"_qs);
    // One request for the failure and one for the retry. The slash in the id is sent as %2F, so
    // the id stays a single path segment.
    EXPECT_EQ(resumeRequests(), (QStringList{u"/api/resumes/9%2F9"_qs, u"/api/resumes/9%2F9"_qs}));
}

TEST_F(InterviewSettingsRouteHostTest, TheDesktopTwoStreamStartAsksTheHostAndOpensTheSessionOnTheViewModel)
{
    struct Row {
        const char* name;
        bool microphoneGranted;
        // The session page's location, or none.
        QString opened;
        QStringList shown;
    };
    const Row rows[] = {
        {"host allows", true, u"/copilot/interview/session"_qs, {}},
        {"host refuses the microphone", false, {}, {u"error: 请先允许麦克风权限。"_qs}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Dropped before the permissions, the socket server and the routes change, so the old host
        // never runs against the new row's setup.
        m_host.reset();
        // The first argument is true in both rows, so only the microphone's answer decides the
        // outcome.
        services.host.permissions = test::ScriptedCaptureHost::permissionMap(true, row.microphoneGranted);
        // A new server for each row, so its handshake count starts at zero. Its address goes into
        // the routes before they are installed, and both come before open(), whose load reads
        // them.
        test::FakeSocketServer node;
        services.routes.edgeSocketUrl = node.baseUrl();
        services.routes.installOn(services.api.service);
        notifications.shown.clear();
        open(QVariant::fromValue(InterviewSettingsRouteExtra{.interviewMode = Mode::doubleStream}));
        ASSERT_TRUE(test::eventually([&] { return settled(); }));
        // The node the fake service prepares sessions on.
        CopilotEdgeNodes& nodes = m_host->viewModel()->edgeNodes();
        ASSERT_FALSE(nodes.interviewEdgeNodes().isEmpty());
        ASSERT_TRUE(nodes.selectInterviewEdgeNode(nodes.interviewEdgeNodes().first()));

        m_host->screen()->startInterview();
        // Either outcome ends the wait. Waiting for the page alone would run into the timeout in
        // the refused row.
        ASSERT_TRUE(test::eventually([&] {
            return !navigator.stack().empty() || !notifications.shown.isEmpty();
        }));

        EXPECT_EQ(notifications.shown, row.shown);
        const QString opened = navigator.stack().empty() ? QString() : navigator.stack().back()->location;
        EXPECT_EQ(opened, row.opened);
        if (!opened.isEmpty()) {
            // The page receives this same view model rather than a new one, so the session it
            // shows is the one just started.
            EXPECT_EQ(route_extra::asObject(navigator.stack().back()->extra), m_host->viewModel());
            // The check's capture made way for the session's, which hears both sources.
            EXPECT_TRUE(services.host.isCapturing());
            EXPECT_EQ(services.host.sourcesOfLast(u"start"_qs), (QStringList{u"system"_qs, u"microphone"_qs}));
            EXPECT_EQ(node.handshakes().size(), 1U);
        } else {
            // A refusal must stop the start early: the session command has no result and no socket
            // was opened.
            EXPECT_FALSE(m_host->viewModel()->startInterviewCopilotSession()->result().has_value());
            EXPECT_TRUE(node.handshakes().empty());
        }
        // Empties the page stack. Otherwise the next row's wait would end at once on this row's
        // page.
        navigator.go(u"/"_qs, {});
    }
}

TEST_F(InterviewSettingsRouteHostTest, RowActionsOpenTheirPickersAndPagesAndApplyWhatComesBack)
{
    open({});
    ASSERT_TRUE(test::eventually([&] { return settled(); }));
    InterviewSettingsActions& actions = *m_host->actions();
    // The location of the topmost page, or an empty string when no page is open.
    const auto top = [&] { return navigator.stack().empty() ? QString() : navigator.stack().back()->location; };

    actions.run(u"selectJd"_qs);
    // The dialog can be open before its rows have loaded, and closing it with index 0 needs a row
    // there.
    ASSERT_TRUE(test::eventually([&] {
        return dialogs.isOpen() && !dialogs.viewModel()->property("rows").toList().isEmpty();
    }));
    dialogs.close(0);
    ASSERT_TRUE(test::eventually([&] { return record().jdAttachment.has_value(); }));
    EXPECT_EQ(*record().jdAttachment, (InterviewJdAttachment{.attemptId = 41, .title = u"Backend engineer"_qs}));

    // A new analysis is made on its own page, which hands back what to attach.
    actions.run(u"selectJd"_qs);
    // `create` is not a row, so this time the list need not have arrived.
    ASSERT_TRUE(test::eventually([&] { return dialogs.isOpen(); }));
    dialogs.close(u"create"_qs);
    ASSERT_TRUE(test::eventually([&] { return top() == u"/copilot/interview/jd-picker"_qs; }));
    EXPECT_TRUE(route_extra::holds<InterviewJdPickerRouteExtra>(navigator.stack().back()->extra));
    const InterviewJdAttachment picked{.attemptId = 7, .title = u"Data analyst"_qs};
    // What a page is popped with goes back to the action that opened it, which attaches it to the
    // settings.
    navigator.pop(QVariant::fromValue(picked));
    ASSERT_TRUE(test::eventually([&] { return record().jdAttachment == picked; }));

    // Coming back from the resume workspace reloads, so a resume imported there shows.
    actions.run(u"openResumes"_qs);
    ASSERT_TRUE(test::eventually([&] { return top() == u"/resumes"_qs; }));
    // Counted before going back, because running() is also false before the reload has begun. Only
    // an idle load together with a higher count shows that a reload took place.
    const size_t requestsBefore = services.api.service.requests().all().size();
    navigator.pop({});
    ASSERT_TRUE(test::eventually([&] {
        return !m_host->viewModel()->load()->running()
            && services.api.service.requests().all().size() > requestsBefore;
    }));

    actions.run(u"manageKnowledgeBase"_qs);
    EXPECT_EQ(top(), u"/knowledge-base"_qs);
    navigator.pop({});

    // The tier dialog closes with a row's index.
    actions.run(u"selectTier"_qs);
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.shown().last(), u"ModelTierDialog.qml"_qs);
    // Index 1 is the second tier, `pro`.
    dialogs.close(1);
    ASSERT_TRUE(test::eventually([&] { return !dialogs.isOpen(); }));
    EXPECT_EQ(record().modelTier->id, u"pro"_qs);

    // The prompts open as a dialog in wide windows and as a page in narrow ones.
    actions.run(u"managePrompts"_qs);
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.shown().last(), u"AnswerPromptListDialog.qml"_qs);
    dialogs.close();
    // The flag chooses between dialog and page each time the action runs. It stays false for the
    // rest of the test.
    actions.setProperty("usesExpandedContent", false);
    actions.run(u"managePrompts"_qs);
    // The earlier pages were all popped, so the prompts page must be the only one.
    ASSERT_EQ(navigator.stack().size(), 1U);
    EXPECT_EQ(navigator.stack().back()->page.fileName(), u"AnswerPromptListPage.qml"_qs);
    navigator.pop({});

    // An unknown action name is ignored: it opens neither a page nor a dialog.
    actions.run(u"noSuchAction"_qs);
    EXPECT_TRUE(navigator.stack().empty());
    EXPECT_FALSE(dialogs.isOpen());
}

TEST_F(InterviewSettingsRouteHostTest, LeavingTheRouteDisposesTheViewModel)
{
    // A QPointer turns null when its object is deleted. It is checked right after the reset with
    // no event loop in between, so the view model must be destroyed together with the host, not
    // later.
    QPointer<CopilotViewModel> viewModel = open({}).viewModel();
    ASSERT_TRUE(test::eventually([&] { return settled(); }));
    m_host.reset();
    EXPECT_TRUE(viewModel.isNull());
}

} // namespace
} // namespace vantoro
