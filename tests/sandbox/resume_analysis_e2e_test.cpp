// Resume analyses against the sandbox in-process: the app's own view model, repository and
// pending-start store, signed in to the sandbox's account, starting analyses and following
// them to their reports while the app's clock and the sandbox's time run together.

#include "data/repositories/resume/resume_repository.h"
#include "data/repositories/resume_analysis/resume_analysis_pending_create_store.h"
#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "sandbox_service.h"
#include "sandbox_sign_in.h"
#include "support/eventually.h"
#include "support/pending.h"
#include "support/recording_analytics.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "support/test_app_environment.h"
#include "ui/resume/resume_view_model.h"
#include "ui/resume_analysis/resume_analysis_view_model.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <atomic>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::finished;
using test::Pending;

// Runs the real app against a sandbox whose analyses go by a time the tests set. That time and the
// app's clock stand still unless `whileTimeRuns` moves them, so an analysis stays where it is
// between waits.
class ResumeAnalysisEndToEndTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The environment is moved into the app, so a fixture can start it just once. The clock is
        // still reached through `m_test` afterwards.
        m_app.start(std::move(m_test.environment));
        test::signInToSandbox(scope(), m_sandbox);
        // Made here and not as a plain member, because the repository comes from the app's scope,
        // which needs the started app.
        m_saves.emplace(scope().get<ResumeRepository>(), *m_test.clock);
    }

    DependencyScope& scope() { return m_app.app().scope(); }

    // Returns the model once its first load has ended, well or badly; the tests see which from the
    // summary. The model uses the fixture's analytics, saves and clock, so it must go before the
    // fixture does.
    std::unique_ptr<ResumeAnalysisViewModel> analysisOf(const QString& resumeId)
    {
        auto model = std::make_unique<ResumeAnalysisViewModel>(
            ResumeAnalysisViewModel::Dependencies{.analytics = m_analytics,
                                                  .pendingCreates = scope().get<ResumeAnalysisPendingCreateStore>(),
                                                  .repository = scope().get<ResumeAnalysisRepository>(),
                                                  .saves = *m_saves,
                                                  .clock = *m_test.clock},
            resumeId);
        Pending loading(finished(model->load()));
        EXPECT_TRUE(test::eventually([&] { return loading.done(); }));
        return model;
    }

    // A failed create is recorded as a test failure and gives an empty id, and the test carries
    // on. The title matters to the callers: it decides how the sandbox answers a start.
    QString newResume(const QString& title)
    {
        const auto created = test::runTask(scope().get<ResumeRepository>().createResume(title));
        EXPECT_TRUE(created.ok());
        return created.ok() ? created.value() : QString();
    }

    // The app's clock and the sandbox's time move on together, a quarter second a turn.
    bool whileTimeRuns(const std::function<bool()>& condition)
    {
        // Both clocks get the same step before the condition is looked at; four turns make one
        // second on each side.
        return test::eventually([&] {
            m_test.clock->advance(250ms);
            m_sandboxNow += 250;
            return condition();
        });
    }

    // True says that the start came to an end, not that it worked: a refused start gives true as
    // well, and the caller looks at the issue or the attempt.
    bool started(ResumeAnalysisViewModel& model)
    {
        Pending creating(finished(model.createAnalysis()));
        return test::eventually([&] { return creating.done(); });
    }

    // A start is stored under the resume's number. A read that fails also gives false.
    bool hasStoredStart(const QString& resumeId)
    {
        const auto read = test::runTask(scope().get<ResumeAnalysisPendingCreateStore>().read(resumeId.toLongLong()));
        return read.ok() && read.value().has_value();
    }

    // The actions the view models sent, last first.
    [[nodiscard]] AnalyticsProperties lastAction() const
    {
        return m_analytics.events.isEmpty() ? AnalyticsProperties{} : m_analytics.events.last().second;
    }
    [[nodiscard]] bool sent(const QString& action) const
    {
        // Looks through the events since the last clear, so a test that starts more than one
        // analysis clears them in between.
        return std::ranges::any_of(m_analytics.events,
                                   [&](const auto& event) { return event.second.value(u"action"_qs) == action; });
    }

    test::RecordingAnalytics m_analytics;
    // Atomic, so the sandbox may read it on another thread while the test adds to it. It stands
    // before the sandbox, whose callback reads it.
    std::atomic<qint64> m_sandboxNow{QDateTime::currentMSecsSinceEpoch()};
    sandbox::SandboxService m_sandbox{{.analysisNow = [this] { return m_sandboxNow.load(); }}};
    test::TestAppEnvironment m_test{m_sandbox.baseUrl()};
    test::RunningApp m_app;
    std::optional<ResumeViewModel> m_saves;
};

TEST_F(ResumeAnalysisEndToEndTest, AStartedAnalysisIsFollowedToItsReport)
{
    // Resume 206 is seeded without an analysis, so the setup shows and the status is none.
    const auto model = analysisOf(u"206"_qs);
    EXPECT_TRUE(model->isShowingSetup());
    EXPECT_EQ(model->summary().status, ResumeAnalysisResumeStatus::none);
    EXPECT_EQ(model->tierOptions().size(), 3);
    ASSERT_TRUE(model->canCreate());

    ASSERT_TRUE(started(*model));
    ASSERT_TRUE(model->selectedAttempt()) << (model->issue() ? model->issue()->error->toString().toStdString() : "");
    EXPECT_TRUE(isActive(model->selectedAttempt()->status));
    EXPECT_EQ(model->summary().status, ResumeAnalysisResumeStatus::running);
    // The stored start is there to recover a create without an answer, and is gone once the
    // attempt is known.
    EXPECT_FALSE(hasStoredStart(u"206"_qs));

    // The attempt and the resume's summary are both waited for, so the checks below don't fall
    // between the two changes. The lambda relies on the attempt asserted above.
    ASSERT_TRUE(whileTimeRuns([&] {
        return model->selectedAttempt()->status == ResumeAnalysisAttemptStatus::succeeded
            && model->summary().status == ResumeAnalysisResumeStatus::ready;
    }));
    ASSERT_TRUE(model->selectedAttempt()->report);
    EXPECT_FALSE(model->selectedAttempt()->report->hero.title.isEmpty());
    EXPECT_FALSE(model->selectedAttempt()->report->probeMap.isEmpty());
    EXPECT_FALSE(model->issue());
}

TEST_F(ResumeAnalysisEndToEndTest, SeededResumesOpenOnTheAttemptThatMatters)
{
    // Time does not move in this test, so the seeded analysis can't finish while it is looked at.
    const auto running = analysisOf(u"201"_qs);
    EXPECT_EQ(running->summary().status, ResumeAnalysisResumeStatus::running);
    ASSERT_TRUE(running->selectedAttempt());
    EXPECT_TRUE(isActive(running->selectedAttempt()->status));
    EXPECT_FALSE(running->canCreate()) << "one analysis at a time";

    const auto ready = analysisOf(u"203"_qs);
    EXPECT_EQ(ready->summary().status, ResumeAnalysisResumeStatus::ready);
    ASSERT_TRUE(ready->selectedAttempt());
    EXPECT_EQ(ready->selectedAttempt()->status, ResumeAnalysisAttemptStatus::succeeded);
    // A stale report is still shown, and a new analysis may be started beside it.
    EXPECT_TRUE(ready->selectedAttempt()->isStale);
    EXPECT_TRUE(ready->canCreate());
}

TEST_F(ResumeAnalysisEndToEndTest, RefusalsAndLostRepliesEndAsTheUserShouldSeeThem)
{
    {
        const QString id = newResume(u"quota check"_qs);
        const auto model = analysisOf(id);
        ASSERT_TRUE(started(*model));
        ASSERT_TRUE(model->issue());
        EXPECT_EQ(model->issue()->kind, ResumeAnalysisIssueKind::createFailed);
        EXPECT_EQ(model->issue()->businessCode, 402001);
        EXPECT_FALSE(hasStoredStart(id)) << "a refused start is not kept";
        EXPECT_TRUE(model->isShowingSetup());
        EXPECT_EQ(lastAction().value(u"action"_qs), u"submit_failed"_qs);
        EXPECT_EQ(lastAction().value(u"business_code"_qs).toLongLong(), 402001);
    }
    {
        const QString id = newResume(u"lost reply"_qs);
        const auto model = analysisOf(id);
        // The refused start above sent submit_failed, which would otherwise be found by the last
        // check of this block.
        m_analytics.events.clear();
        ASSERT_TRUE(started(*model));
        EXPECT_FALSE(model->issue()) << "the attempt the lost reply made is found and followed";
        ASSERT_TRUE(model->selectedAttempt());
        EXPECT_TRUE(isActive(model->selectedAttempt()->status));
        EXPECT_FALSE(hasStoredStart(id));
        EXPECT_TRUE(sent(u"submit_recovered"_qs));
        EXPECT_FALSE(sent(u"submit_failed"_qs));
    }
    {
        const QString id = newResume(u"flaky line"_qs);
        const auto model = analysisOf(id);
        ASSERT_TRUE(started(*model));
        ASSERT_TRUE(model->issue());
        EXPECT_EQ(model->issue()->kind, ResumeAnalysisIssueKind::createFailed);
        // Unlike the refusal, this failure leaves open whether the request arrived, so the start
        // stays pending under its request id.
        ASSERT_TRUE(model->pendingCreate());
        EXPECT_TRUE(hasStoredStart(id)) << "kept, so the retry repeats the same request";
        // Copied now, because the retry clears the pending start when it succeeds.
        const QString requestId = model->pendingCreate()->requestId;

        ASSERT_TRUE(model->canCreate());
        m_analytics.events.clear();
        ASSERT_TRUE(started(*model));
        EXPECT_FALSE(model->issue());
        EXPECT_FALSE(model->pendingCreate());
        ASSERT_TRUE(model->selectedAttempt());
        EXPECT_FALSE(requestId.isEmpty());
        ASSERT_TRUE(sent(u"submit_clicked"_qs));
        // With the events cleared before the retry, the first one is its click, marked as a retry.
        EXPECT_TRUE(m_analytics.events.first().second.value(u"retry"_qs).toBool());
    }
}

} // namespace
} // namespace vantoro
