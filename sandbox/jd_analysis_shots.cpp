/*
 * Walks a running app through the job-description analysis pages and saves a picture of each
 * state. Most pictures follow one path: go home, open a location, wait until the loading flags
 * clear, let the page settle, then save. States that would pass too quickly are held still by
 * queuing a reply on the fake service before the request that takes it, and releasing it after the
 * picture. A step that does not reach its state reports to the sink and returns, so the later
 * steps still run. The analysis created on the way is kept and opened again for the loading
 * picture.
 */
#include "jd_analysis_shots.h"

#include "routing/jd_analysis_route_extra.h"
#include "routing/route_page.h"
#include "routing/router.h"
#include "sandbox_service.h"
#include "support/fake_jd_analysis_service.h"
#include "support/fake_service.h"
#include "support/png_bytes.h"
#include "support/running_app.h"
#include "support/shown_items.h"
#include "support/virtual_clock.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "ui/core/platform/app_platform.h"
#include "ui/jd_analysis/jd_analysis_route_host.h"
#include "utils/detached.h"

#include <QQuickView>
#include <QTest>

#include <chrono>
#include <functional>
#include <optional>

namespace vantoro::sandbox {

namespace {

using namespace std::chrono_literals;
using JdStatus = JdAnalysisAttemptStatus;

// Real time left after a condition is met, so that the page can draw the new state before it is
// saved.
constexpr int kJdShotSettleMs = 400;
// Seeded attempts of the sandbox's list with the endings the pictures show.
constexpr qint64 kSeededReport = 207;
constexpr qint64 kSeededFailed = 206;
constexpr qint64 kSeededAbandoned = 202;
constexpr qint64 kSeededWithoutReport = 203;
constexpr qint64 kMissingAttempt = 999;
const QString kJdPath = u"/jd-analysis"_qs;
const QString kPickerPath = u"/copilot/interview/jd-picker"_qs;
const QString kDraft = u"高级产品经理 · 北辰科技\n负责支付产品的规划与迭代\n与研发、设计协作完成需求发现\n"
                       u"定义指标并推动实验\n5 年以上产品经验，熟悉 B 端业务"_qs;

// One pass over the pages, with cleanup in the destructor. It holds the app, service, clock and
// sink by reference, so they must outlive it.
class JdAnalysisTour {
public:
    JdAnalysisTour(test::RunningApp& app, SandboxService& sandbox, test::VirtualClock& clock, const ShotSink& sink)
        : m_app(app)
        , m_service(sandbox.http())
        , m_clock(clock)
        , m_sink(sink)
    {
    }

    ~JdAnalysisTour()
    {
        // A step that returned early may have left a reply held. It is released before the app
        // goes home, so the service is not left holding it for whatever runs next.
        m_service.release();
        m_app.router().go(u"/"_qs);
        static_cast<void>(m_app.waitForPath(u"/"_qs));
    }

    // A copy would run the destructor's release and navigation a second time.
    JdAnalysisTour(const JdAnalysisTour&) = delete;
    JdAnalysisTour& operator=(const JdAnalysisTour&) = delete;

    // The order matters in two places. shootNewAnalysis() must come before shootLoading(), which
    // opens the attempt it created, and shootPicker() comes last because the page it pushes stays
    // open until the destructor goes home.
    void run()
    {
        // Editions other than the desktop get a shorter set of three pictures, and none of the
        // steps below run for them.
        if (!AppPlatform::current().isDesktop())
            return shootPhonePages();
        if (openLoaded(kJdPath))
            m_sink.save(u"jd-analysis-dashboard.png"_qs);
        shootForm();
        shootNewAnalysis();
        shootDetail(kSeededFailed, u"jd-analysis-failed.png"_qs);
        shootDetail(kSeededAbandoned, u"jd-analysis-abandoned.png"_qs);
        shootDetail(kSeededWithoutReport, u"jd-analysis-report-unavailable.png"_qs);
        shootDetail(kMissingAttempt, u"jd-analysis-detail-missing.png"_qs);
        shootLoading();
        shootPicker();
    }

private:
    void shootPhonePages()
    {
        if (openLoaded(kJdPath))
            m_sink.save(u"jd-analysis-dashboard.png"_qs);
        if (openLoaded(jdAnalysisLocation(JdAnalysisCompactMode::create)))
            m_sink.save(u"jd-analysis-create.png"_qs);
        shootDetail(kSeededReport, u"jd-analysis-detail.png"_qs);
    }

    // A screenshot refused by the service beside one still uploading, then the message after a
    // file that is no picture.
    void shootForm()
    {
        JdAnalysisScreenModel* screen = openLoaded(jdAnalysisLocation(JdAnalysisCompactMode::create));
        if (!screen)
            return;
        JdAnalysisViewModel* analysis = screen->viewModel();
        analysis->setDraftText(kDraft);
        const std::string imagesPath = test::FakeJdAnalysisService::kImagesPath;
        // Queued before the upload starts, so that the refusal is already waiting when the request
        // arrives.
        m_service.enqueue("POST", imagesPath, test::ServiceReply{.status = 500});
        runDetached(
            analysis,
            analysis->attachImage(test::plainPng({48, 32}), u"image/png"_qs, u"offer-letter-screenshot.png"_qs));
        // Checking the upload flag alone would also pass before the image was listed, when nothing
        // is uploading yet. The count of one rules that moment out.
        if (!settleWhen([&] { return analysis->images().size() == 1 && !analysis->hasUploadingImages(); }))
            return m_sink.fail(u"the refused screenshot did not fail"_qs);
        // The reply is held, which keeps the second upload in progress for as long as the picture
        // needs.
        m_service.enqueue("POST", imagesPath, test::ServiceReply{.holdBeforeAnswering = true});
        runDetached(analysis,
                    analysis->attachImage(test::plainPng({48, 32}), u"image/png"_qs, u"jd-responsibilities.png"_qs));
        if (!settleWhen([&] { return analysis->hasUploadingImages(); }))
            return m_sink.fail(u"the second screenshot did not start uploading"_qs);
        m_sink.save(u"jd-analysis-form-images.png"_qs);
        // Removed, its upload ends before the held reply, which has no answer to give, goes out.
        analysis->removeImage(analysis->images().last().localId);
        m_service.release();
        // Waits for the removed upload to end, so that it does not show in the next picture.
        if (!settleWhen([&] { return !analysis->hasUploadingImages(); }))
            return m_sink.fail(u"the held screenshot did not go"_qs);

        // What a picked file that is no picture leads to; the walkthrough picks one through the
        // toolkit's file dialog, whose icons the tour would keep past its window.
        emit screen->imageReadFailed();
        if (!settleWhen([&] { return test::shownItem(m_app.view(), u"messageBar"_qs) != nullptr; }))
            return m_sink.fail(u"no message followed the unreadable file"_qs);
        m_sink.save(u"jd-analysis-read-error.png"_qs);
        // The bar stays its time on the app's clock.
        m_clock.advance(10s);
    }

    // A new analysis from the form: running, then its report. The sandbox finishes on its own
    // clock; the app looks again on the virtual one.
    void shootNewAnalysis()
    {
        JdAnalysisScreenModel* screen = openLoaded(jdAnalysisLocation(JdAnalysisCompactMode::create));
        if (!screen)
            return;
        JdAnalysisViewModel* analysis = screen->viewModel();
        analysis->setDraftText(kDraft);
        runDetached(analysis, analysis->createAnalysis());
        // Polls for up to 30 seconds of real time and moves the virtual clock on by 250 ms at each
        // check. Without that the app's own timers would stand still and it would not ask for the
        // status again. The attempt may not be selected yet at the first checks, hence the test
        // before its status is read.
        const auto reaches = [&](JdStatus status) {
            return QTest::qWaitFor(
                [&] {
                    m_clock.advance(250ms);
                    return analysis->selectedAttempt() && analysis->selectedAttempt()->status == status;
                },
                30000);
        };
        if (!reaches(JdStatus::running))
            return m_sink.fail(u"the new analysis did not run"_qs);
        // The clock does not advance during this wait, so the app's next look at the attempt does
        // not come due before the picture.
        QTest::qWait(kJdShotSettleMs);
        m_sink.save(u"jd-analysis-running.png"_qs);
        if (!reaches(JdStatus::succeeded))
            return m_sink.fail(u"the new analysis did not finish"_qs);
        // Kept for shootLoading(). It stays empty if the analysis did not run or did not succeed.
        m_newAttempt = analysis->selectedAttempt()->attemptId;
        QTest::qWait(kJdShotSettleMs);
        m_sink.save(u"jd-analysis-report.png"_qs);
    }

    void shootDetail(qint64 attemptId, const QString& name)
    {
        if (openLoaded(jdAnalysisLocation(JdAnalysisCompactMode::detail, attemptId)))
            m_sink.save(name);
    }

    // The card while an attempt of the list opens: its reply is held.
    void shootLoading()
    {
        if (!m_newAttempt)
            return m_sink.fail(u"no new analysis to open for the loading card"_qs);
        const std::string path = "/api/jd-analysis/attempts/" + std::to_string(*m_newAttempt);
        // Must be queued before the page opens, or the attempt's request could be answered at once
        // and the loading card would be gone.
        m_service.enqueue("GET", path, test::ServiceReply{.holdBeforeAnswering = true});
        // Uses open() and not openLoaded(), which would wait for the very reply that is being held
        // and then report a failure.
        JdAnalysisScreenModel* screen = open(jdAnalysisLocation(JdAnalysisCompactMode::detail, *m_newAttempt));
        if (!screen)
            return;
        JdAnalysisViewModel* analysis = screen->viewModel();
        // The list must have arrived while the attempt is still on its way; only then does the
        // picture show the loading card beside a finished list.
        if (!settleWhen([&] { return analysis->isLoadingAttempt() && !analysis->isLoadingAttempts(); }))
            return m_sink.fail(u"the attempt did not start loading"_qs);
        m_sink.save(u"jd-analysis-loading.png"_qs);
        m_service.release();
        if (!settleWhen([&] { return !analysis->isLoadingAttempt(); }))
            m_sink.fail(u"the held attempt did not load"_qs);
    }

    // The interview settings' picker over the home page, with its way back.
    void shootPicker()
    {
        Router& router = m_app.router();
        router.go(u"/"_qs);
        if (!m_app.waitForPath(u"/"_qs))
            return m_sink.fail(u"/ did not show for the picker"_qs);
        // The task of the pushed page is stored in a member so that it outlives this function.
        m_pushed.emplace(router.pushLocation(kPickerPath, QVariant::fromValue(InterviewJdPickerRouteExtra{})));
        if (!m_app.waitForPath(kPickerPath) || !loaded(screenShown()))
            return m_sink.fail(kPickerPath + u" did not show; the router went to "_qs + router.location());
        m_sink.save(u"jd-analysis-picker.png"_qs);
    }

    // The screen of a fresh visit: the page is built anew from the home page.
    JdAnalysisScreenModel* open(const QString& location)
    {
        Router& router = m_app.router();
        router.go(u"/"_qs);
        if (!m_app.waitForPath(u"/"_qs)) {
            m_sink.fail(u"/ did not show before "_qs + location);
            return nullptr;
        }
        router.go(location);
        // Waits for the base path whatever the location, since the form and detail pages are
        // opened under it as well. A null screen means either that the path did not show or that
        // the page there has another host.
        JdAnalysisScreenModel* screen = m_app.waitForPath(kJdPath) ? screenShown() : nullptr;
        if (!screen)
            m_sink.fail(location + u" did not show; the router went to "_qs + router.location());
        return screen;
    }

    JdAnalysisScreenModel* openLoaded(const QString& location)
    {
        // Returns null after any failure. open() or loaded() has reported it by then, so callers
        // just skip their picture.
        JdAnalysisScreenModel* screen = open(location);
        return loaded(screen) ? screen : nullptr;
    }

    JdAnalysisScreenModel* screenShown()
    {
        const RoutePage* page = m_app.router().currentPage();
        // The cast gives null for a page with a different view model, so callers have to check the
        // result.
        const auto* host = page ? qobject_cast<JdAnalysisRouteHost*>(page->viewModel()) : nullptr;
        return host ? host->screen() : nullptr;
    }

    // Options, list and attempt have arrived, and the page has drawn them.
    bool loaded(JdAnalysisScreenModel* screen)
    {
        // open() has already reported a missing screen, so no second message is added here.
        if (!screen)
            return false;
        const JdAnalysisViewModel* analysis = screen->viewModel();
        // Only the end of loading counts, not whether it succeeded. That lets the page of a
        // missing attempt be pictured as well.
        if (settleWhen([&] {
                return !analysis->isLoadingConfig() && !analysis->isLoadingAttempts() && !analysis->isLoadingAttempt();
            }))
            return true;
        m_sink.fail(m_app.router().location() + u" did not finish loading"_qs);
        return false;
    }

    template<typename Condition>
    bool settleWhen(Condition condition)
    {
        // Waits up to 10 seconds of real time for the condition. The settling time follows either
        // way, and the result tells whether the condition was met before it, not whether it still
        // holds.
        const bool met = QTest::qWaitFor(condition, 10000);
        QTest::qWait(kJdShotSettleMs);
        return met;
    }

    test::RunningApp& m_app;
    test::FakeService& m_service;
    test::VirtualClock& m_clock;
    const ShotSink& m_sink;
    std::optional<qint64> m_newAttempt;
    // The picker, open until the tour goes home.
    std::optional<QCoro::Task<QVariant>> m_pushed;
};

} // namespace

void shootJdAnalysis(test::RunningApp& app, SandboxService& sandbox, test::VirtualClock& clock, const ShotSink& sink)
{
    // The tour is a temporary, so its destructor has taken the app back to the home page by the
    // time this function returns.
    JdAnalysisTour(app, sandbox, clock, sink).run();
}

} // namespace vantoro::sandbox
