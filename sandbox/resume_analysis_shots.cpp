/*
 * Drives the running app through its resume analysis states and hands a picture of each to the
 * sink. One tour object adds a resume, takes the setup pictures of it, runs a new analysis on it,
 * then visits five seeded resumes. Each visit starts from a reopened list and waits until the
 * analysis tab has loaded. Failures come from replies queued on the fake service just before the
 * request that is to receive them. Waits run in real time, while the app's polling advances on the
 * virtual clock. A step that cannot reach its state tells the sink and gives up, and the later
 * passes still run.
 */
#include "resume_analysis_shots.h"

#include "routing/route_page.h"
#include "routing/router.h"
#include "sandbox_resume_documents.h"
#include "sandbox_resume_store.h"
#include "sandbox_service.h"
#include "support/fake_resume_analysis_routes.h"
#include "support/fake_service.h"
#include "support/running_app.h"
#include "support/shown_resume_workspace.h"
#include "support/virtual_clock.h"
#include "ui/resume/list/resume_list_route_host.h"
#include "ui/resume/list/resume_list_screen_model.h"
#include "ui/resume/resume_analysis_views.h"
#include "ui/resume/resume_view_model.h"
#include "ui/resume/workspace/resume_workspace.h"
#include "ui/resume_analysis/resume_analysis_view_model.h"
#include "ui/resume_analysis/views/resume_analysis_report_model.h"
#include "utils/detached.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace vantoro::sandbox {

namespace {

using namespace std::chrono_literals;
using Status = ResumeAnalysisAttemptStatus;

constexpr int kShotSettleMs = 400;
// The seeded resumes are addressed by offsets 0 to 4 from this id, so the tour depends on the
// order in which the store seeds them: running, updating, stale, update failed, failed.
constexpr int kSeeded = SandboxResumeStore::kFirstSeededId;
const QString kResumesPath = u"/resumes"_qs;

class AnalysisTour {
public:
    AnalysisTour(test::RunningApp& app, SandboxService& sandbox, test::VirtualClock& clock, const ShotSink& sink)
        : m_app(app)
        , m_sandbox(sandbox)
        , m_service(sandbox.http())
        , m_clock(clock)
        , m_sink(sink)
    {
    }

    // Also runs when run() returns early, so the app is sent back to the start page either way.
    // The members are destroyed after this body, which keeps the tasks in m_pushed alive during
    // the navigation.
    ~AnalysisTour()
    {
        m_app.router().go(u"/"_qs);
        static_cast<void>(m_app.waitForPath(u"/"_qs));
    }

    AnalysisTour(const AnalysisTour&) = delete;
    AnalysisTour& operator=(const AnalysisTour&) = delete;

    void run()
    {
        // A resume of its own without analyses, for each language and size.
        m_fresh
            = m_sandbox.resumes().add("产品经理简历", sandboxResumeDocument(0, {}), std::chrono::steady_clock::now());
        if (!openList())
            return;
        // openList() returns once the list's page is current and does not wait for its rows, so
        // this doubled wait gives them time to arrive.
        QTest::qWait(kShotSettleMs * 2);
        m_sink.save(u"resume-analysis-list.png"_qs);

        // The order matters: the setup and the empty history can only be shown before
        // shootNewAnalysis() gives the same resume its first analysis.
        shootSetup();
        shootNewAnalysis();
        shootSeeded();
    }

private:
    // The resume without analyses: the setup, its failures and its empty history.
    void shootSetup()
    {
        // A null result has already been reported by openAnalysis(), so the callers just leave.
        ResumeAnalysisViewModel* analysis = openAnalysis(m_fresh);
        if (!analysis)
            return;
        m_sink.save(u"resume-analysis-setup.png"_qs);
        shootHistory(analysis, u"resume-analysis-history-empty.png"_qs);

        // The reply has to be queued before the refresh sends its request. The second refresh
        // below queues nothing and is expected to succeed.
        m_service.enqueue("GET", test::FakeResumeAnalysisRoutes::kConfigPath, test::ServiceReply{.status = 503});
        runDetached(analysis, analysis->refreshConfig(true));
        if (!settleWhen([&] { return !analysis->isLoadingConfig(); }))
            return m_sink.fail(u"the analysis options did not fail"_qs);
        m_sink.save(u"resume-analysis-setup-options-failed.png"_qs);
        runDetached(analysis, analysis->refreshConfig(true));
        // The end of loading alone would also be true after another failure; canCreate() shows
        // that the options are usable again.
        if (!settleWhen([&] { return !analysis->isLoadingConfig() && analysis->canCreate(); }))
            return m_sink.fail(u"the analysis options did not load again"_qs);

        // This refusal is a service envelope carrying the quota code and no data, unlike the bare
        // 503 status used for the options.
        m_service.enqueue(
            "POST", test::FakeResumeAnalysisRoutes::kAnalyzePath,
            test::ServiceReply::envelope(nullptr, test::FakeResumeAnalysisRoutes::kQuotaCode, "quota used up"));
        runDetached(analysis, analysis->createAnalysis());
        if (!settleWhen([&] { return !analysis->isCreating() && analysis->actionIssue(); }))
            return m_sink.fail(u"the refused start showed no issue"_qs);
        m_sink.save(u"resume-analysis-setup-issue.png"_qs);
        // Works on the tab that is still open, so it has to come before anything that leaves this
        // resume.
        shootSaveFailed(analysis);
    }

    // An edit the service refused to save holds the start back; its retry, answered, lets go.
    void shootSaveFailed(ResumeAnalysisViewModel* analysis)
    {
        ResumeWorkspace* workspace = test::shownResumeWorkspace(m_app.view());
        if (!workspace)
            return m_sink.fail(u"no resume workspace shows for the refused save"_qs);
        ResumeViewModel& resumes = workspace->dependencies().resumes;
        const QString id = QString::number(m_fresh);
        // The path must name this very resume for the queued 500 to meet its save. The save sends
        // the resume as the workspace holds it, so the failure comes from the queued reply and not
        // from the content.
        m_service.enqueue("PATCH", "/api/resumes/" + id.toStdString(), test::ServiceReply{.status = 500});
        runDetached(workspace, resumes.updateResume().execute(id, workspace->thread().resume.value_or(Resume{})));
        if (!settleWhen([&] { return resumes.saveStatusFor(id) == ResumeSaveStatus::error; }))
            return m_sink.fail(u"the refused save was not noted"_qs);
        m_sink.save(u"resume-analysis-setup-save-failed.png"_qs);
        runDetached(workspace, resumes.retryResumeSave(id));
        // Waiting for canCreate() as well matters beyond this picture: shootNewAnalysis() next
        // starts an analysis of the same resume, which an unsaved edit would hold back.
        if (!settleWhen([&] { return resumes.saveStatusFor(id) != ResumeSaveStatus::error && analysis->canCreate(); }))
            m_sink.fail(u"the retried save did not go through"_qs);
    }

    // A new analysis of the same resume from the queue to its report.
    void shootNewAnalysis()
    {
        ResumeAnalysisViewModel* analysis = openAnalysis(m_fresh);
        if (!analysis)
            return;
        runDetached(analysis, analysis->createAnalysis());
        // The selection can still be empty while the request is under way, so it is checked before
        // its status is read.
        if (!settleWhen([&] { return analysis->selectedAttempt() && isActive(analysis->selectedAttempt()->status); }))
            return m_sink.fail(u"the new analysis did not start"_qs);
        // Moves the app's time on in one step, so that its polling gets a turn before the progress
        // is drawn.
        m_clock.advance(5s);
        QTest::qWait(kShotSettleMs);
        m_sink.save(u"resume-analysis-progress.png"_qs);

        // The sandbox finishes on its own clock; the app looks again on the virtual one.
        const bool finished = QTest::qWaitFor(
            [&] {
                // The condition itself drives the polling: each check moves the app one second on,
                // while the limit of 40000 counts real milliseconds. Only success ends the wait
                // early, so an attempt that fails is reported after the full limit.
                m_clock.advance(1s);
                return analysis->selectedAttempt() && analysis->selectedAttempt()->status == Status::succeeded;
            },
            40000);
        if (!finished)
            return m_sink.fail(u"the new analysis did not finish"_qs);
        QTest::qWait(kShotSettleMs);
        m_sink.save(u"resume-analysis-report.png"_qs);

        // The row's object name is also the key that toggle() takes, so the two strings have to
        // stay the same.
        ResumeAnalysisReportModel* report = shownReport();
        QQuickItem* row = visibleItem(u"resume-analysis-probe-0"_qs);
        if (!report || !row)
            return m_sink.fail(u"the report has no rows to open"_qs);
        report->toggle(u"resume-analysis-probe-0"_qs);
        scrollTo(row);
        QTest::qWait(kShotSettleMs);
        m_sink.save(u"resume-analysis-report-expanded.png"_qs);
    }

    // Each resume is handled on its own: one that does not open has been reported by
    // openAnalysis(), and the next is still tried.
    void shootSeeded()
    {
        if (ResumeAnalysisViewModel* running = openAnalysis(kSeeded)) {
            shootPollingFailure(running);
        }
        if (ResumeAnalysisViewModel* updating = openAnalysis(kSeeded + 1)) {
            m_sink.save(u"resume-analysis-progress-previous.png"_qs);
            if (const auto previous = updating->previousSuccessfulAttempt()) {
                // Selects the older finished attempt while the newer one is still the resume's
                // current work, which gives the report with an update going on.
                select(updating, previous->attemptId);
                m_sink.save(u"resume-analysis-report-updating.png"_qs);
            } else {
                m_sink.fail(u"the updating resume has no previous report"_qs);
            }
        }
        if (openAnalysis(kSeeded + 2))
            m_sink.save(u"resume-analysis-report-stale.png"_qs);
        if (ResumeAnalysisViewModel* updateFailed = openAnalysis(kSeeded + 3)) {
            shootHistory(updateFailed, u"resume-analysis-history.png"_qs);
            for (const ResumeAnalysisAttemptSummary& attempt : updateFailed->attempts()) {
                if (attempt.status != Status::succeeded)
                    continue;
                // A summary does not tell whether the report can be read, so each succeeded
                // attempt is loaded in turn. The first that arrives without a report gives the
                // picture and ends the search.
                select(updateFailed, attempt.attemptId);
                if (updateFailed->selectedAttempt() && !updateFailed->selectedAttempt()->report) {
                    m_sink.save(u"resume-analysis-report-unreadable.png"_qs);
                    break;
                }
            }
        }
        if (openAnalysis(kSeeded + 4))
            m_sink.save(u"resume-analysis-failed.png"_qs);
    }

    // Three failed looks in a row end the following.
    void shootPollingFailure(ResumeAnalysisViewModel* analysis)
    {
        if (!analysis->selectedAttempt())
            return m_sink.fail(u"the running resume shows no attempt"_qs);
        // The queued failures must match the path the polling asks for, which is the attempts
        // path, a slash and the attempt's id: attempt 42 is looked up under "/42".
        const std::string detailPath = std::string(test::FakeResumeAnalysisRoutes::kAttemptsPath) + '/'
            + std::to_string(analysis->selectedAttempt()->attemptId);
        for (int i = 0; i < 3; ++i)
            m_service.enqueue("GET", detailPath, test::ServiceReply{.status = 503});
        const bool interrupted = QTest::qWaitFor(
            [&] {
                // Every check brings the next look one virtual second closer; without it the
                // queued failures would not be fetched.
                m_clock.advance(1s);
                return analysis->pollingIssue().has_value();
            },
            10000);
        if (!interrupted)
            return m_sink.fail(u"the polling did not fail"_qs);
        QTest::qWait(kShotSettleMs);
        m_sink.save(u"resume-analysis-failed-polling.png"_qs);
    }

    // The full page the compact resume screen pushes; the wide panel, which lists the attempts
    // in a menu of its own, steps aside for the picture.
    void shootHistory(ResumeAnalysisViewModel* analysis, const QString& name)
    {
        Router& router = m_app.router();
        // The task returned by push() is kept until the tour ends instead of being dropped while
        // its page is open.
        m_pushed.push_back(router.push(appResumeAnalysisViews().historyPage(analysis, router)));
        QQuickItem* overlay = nullptr;
        for (QQuickItem* child : m_app.view().contentItem()->childItems()) {
            // Matched by class name, as the overlay's C++ type is not part of Qt's public headers.
            if (child->inherits("QQuickOverlay"))
                overlay = child;
        }
        if (overlay)
            overlay->setVisible(false);
        QTest::qWait(kShotSettleMs);
        m_sink.save(name);
        // The overlay must be shown again before going on: visibleItem() skips everything below a
        // hidden item, so the wide panel could no longer be found or closed.
        if (overlay)
            overlay->setVisible(true);
        router.pop();
        QTest::qWait(kShotSettleMs);
    }

    // Does not report a timeout; callers look at the selection or take the picture as it is.
    // Comparing the id keeps the previously selected attempt, which is already loaded, from ending
    // the wait too soon.
    void select(ResumeAnalysisViewModel* analysis, qint64 attemptId)
    {
        runDetached(analysis, analysis->selectAttempt(attemptId));
        settleWhen([&] {
            return !analysis->isLoadingAttempt() && analysis->selectedAttempt()
                && analysis->selectedAttempt()->attemptId == attemptId;
        });
    }

    bool openList()
    {
        // The wide panel and pushed pages leave by the back keys, as a user closes them.
        for (int i = 0;
             i < 3 && (visibleItem(u"resumeAnalysisWorkspace"_qs) || visibleItem(u"resumeAnalysisHistory"_qs)); ++i) {
            // At most three presses, and none once neither the panel nor the history is visible.
            QTest::keyClick(&m_app.view(), Qt::Key_Escape);
            QTest::qWait(kShotSettleMs);
        }
        Router& router = m_app.router();
        // Passing through the start page makes the router leave the list and enter it anew, even
        // when it is already the current page. The result is dropped because the wait for the
        // list's path below decides.
        router.go(u"/"_qs);
        static_cast<void>(m_app.waitForPath(u"/"_qs));
        router.go(kResumesPath);
        auto* host = m_app.waitForPath(kResumesPath)
            ? qobject_cast<ResumeListRouteHost*>(router.currentPage()->viewModel())
            : nullptr;
        // Set again on every call, and null when the list did not show, so no pointer from an
        // earlier list page is kept.
        m_list = host ? host->screen() : nullptr;
        if (!m_list)
            m_sink.fail(kResumesPath + u" did not show the resume list"_qs);
        return m_list != nullptr;
    }

    // The resume's analysis tab, shown and loaded, from a fresh list.
    ResumeAnalysisViewModel* openAnalysis(int resumeId)
    {
        if (!openList())
            return nullptr;
        QTest::qWait(kShotSettleMs);
        m_list->openResume(QString::number(resumeId), true);
        ResumeAnalysisViewModel* analysis = nullptr;
        const bool loaded = QTest::qWaitFor(
            [&] {
                // Looked up anew on each check, as the panel may not exist yet. The resume id
                // rules out a panel left from another resume, and the loading flags make sure that
                // attempts, selection and options are all in.
                QQuickItem* workspace = visibleItem(u"resumeAnalysisWorkspace"_qs);
                analysis = workspace ? workspace->property("viewModel").value<ResumeAnalysisViewModel*>() : nullptr;
                return analysis && analysis->resumeId() == resumeId && analysis->hasLoadedAttempts()
                    && !analysis->isLoading() && !analysis->isLoadingAttempt() && !analysis->isLoadingConfig();
            },
            10000);
        if (!loaded) {
            // The values follow the order of the conditions above, so the message tells which of
            // them held the wait up.
            m_sink.fail(u"the analysis of resume %1 did not load (%2)"_qs.arg(resumeId).arg(
                !analysis ? u"no analysis tab shows"_qs
                          : u"%1 loaded %2 loading %3 %4 %5"_qs.arg(analysis->resumeId().value_or(0))
                                .arg(analysis->hasLoadedAttempts())
                                .arg(analysis->isLoading())
                                .arg(analysis->isLoadingAttempt())
                                .arg(analysis->isLoadingConfig())));
            return nullptr;
        }
        QTest::qWait(kShotSettleMs);
        return analysis;
    }

    // Gives the window time to settle even when the condition was not met within ten seconds; the
    // caller decides whether that is a failure.
    template<typename Condition>
    bool settleWhen(Condition condition)
    {
        const bool met = QTest::qWaitFor(condition, 10000);
        QTest::qWait(kShotSettleMs);
        return met;
    }

    // The last drawn visible item of that name; the walk follows the items as drawn, since
    // popups such as the wide panel sit on the window's overlay outside the root's children.
    [[nodiscard]] QQuickItem* visibleItem(const QString& name) const
    {
        QQuickItem* found = nullptr;
        // A std::function because the walk calls itself. A hidden item ends its whole branch, and
        // the search goes on after a match so that a later one replaces it.
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->objectName() == name && item->width() > 0)
                found = item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(m_app.view().contentItem());
        return found;
    }

    // Null when no report sections are visible, or when their property holds another type.
    [[nodiscard]] ResumeAnalysisReportModel* shownReport() const
    {
        QQuickItem* sections = visibleItem(u"resumeAnalysisSections"_qs);
        return sections ? sections->property("report").value<ResumeAnalysisReportModel*>() : nullptr;
    }

    // Scrolls the analysis tab so that `item` stands near its top.
    void scrollTo(QQuickItem* item)
    {
        QQuickItem* scroll = visibleItem(u"resumeAnalysisScroll"_qs);
        auto* contentItem = scroll ? scroll->property("contentItem").value<QQuickItem*>() : nullptr;
        if (!contentItem)
            return;
        // Leaves 16 pixels above the item. With content 1200 high in a view of 700, the furthest
        // scroll is 500: an item at 400 gives 384, one at 900 is held to 500, and one at 10 is
        // held to 0.
        const qreal top = item->mapToItem(contentItem, QPointF(0, 0)).y() - 16;
        // Content shorter than the view would give a negative limit; std::clamp needs its upper
        // bound not to be below its lower one.
        const qreal most = std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height());
        scroll->setProperty("contentY", std::clamp(top, 0.0, most));
    }

    // Borrowed, like the references below, so all of them have to outlive the tour.
    test::RunningApp& m_app;
    SandboxService& m_sandbox;
    test::FakeService& m_service;
    test::VirtualClock& m_clock;
    const ShotSink& m_sink;
    ResumeListScreenModel* m_list = nullptr;
    // The id of the resume run() adds; 0 until then.
    int m_fresh = 0;
    std::vector<QCoro::Task<QVariant>> m_pushed;
};

} // namespace

void shootResumeAnalysis(test::RunningApp& app, SandboxService& sandbox, test::VirtualClock& clock,
                         const ShotSink& sink)
{
    // The tour is a temporary, so its destructor has taken the app back towards the start page
    // before this function returns.
    AnalysisTour(app, sandbox, clock, sink).run();
}

} // namespace vantoro::sandbox
