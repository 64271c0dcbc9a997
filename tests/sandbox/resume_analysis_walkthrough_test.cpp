#include "data/services/app_settings/app_settings_provider.h"
#include "routing/router.h"
#include "sandbox_resume_documents.h"
#include "sandbox_service.h"
#include "sandbox_sign_in.h"
#include "support/eventually.h"
#include "support/running_app.h"
#include "support/settled_click.h"
#include "support/shown_items.h"
#include "support/test_app_environment.h"
#include "ui/resume_analysis/resume_analysis_view_model.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

// The app in a phone-sized window against the sandbox, driven as a user goes: from a row's
// status action into the analysis tab, a tier and the start, the queue, the report, a row
// opened, a second analysis, and the history back to the first.
class ResumeAnalysisWalkthroughTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_app.start(std::move(m_test.environment));
        test::signInToSandbox(m_app.app().scope(), m_sandbox);
        static_cast<void>(m_app.app().scope().get<AppSettingsProvider>().setLocale(
            AppLocale{.languageCode = u"en"_qs, .countryCode = {}}));
        ASSERT_TRUE(m_app.show({390, 844}));
    }

    void TearDown() override
    {
        m_app.router().go(u"/"_qs);
        static_cast<void>(m_app.waitForPath(u"/"_qs));
    }

    // The last drawn visible item of that name, inside `within` when given.
    [[nodiscard]] QQuickItem* shown(const QString& name, QQuickItem* within = nullptr)
    {
        return test::topShownItem(within ? within : m_app.view().contentItem(), name);
    }

    [[nodiscard]] bool click(const QString& name, QQuickItem* within = nullptr)
    {
        return test::clickWhenSettled(m_app.view(), [&] { return shown(name, within); });
    }

    void press(QQuickItem* item, Qt::Key key)
    {
        ASSERT_NE(item, nullptr);
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_app.view(), key);
    }

    // The kit's button named `name`, by the keyboard.
    void pressButton(const QString& name)
    {
        QQuickItem* button = nullptr;
        ASSERT_TRUE(test::eventually([&] { return (button = shown(name)) && button->isEnabled(); }))
            << name.toStdString();
        press(shown(u"appButtonControl"_qs, button), Qt::Key_Space);
    }

    // The app's clock and the sandbox's time move on together, a quarter second a turn.
    bool whileTimeRuns(const std::function<bool()>& condition)
    {
        return test::eventually([&] {
            m_test.clock->advance(250ms);
            m_sandboxNow += 250;
            return condition();
        });
    }

    [[nodiscard]] ResumeAnalysisViewModel* analysis()
    {
        QQuickItem* tab = shown(u"resumeAnalysisWorkspace"_qs);
        return tab ? tab->property("viewModel").value<ResumeAnalysisViewModel*>() : nullptr;
    }

    [[nodiscard]] QString text(const QString& name)
    {
        const QQuickItem* item = shown(name);
        return item ? item->property("text").toString() : QString();
    }

    // A resume of that title joins the list; its row's status action opens the analysis tab's setup.
    void openAnalysisOfNewResume(const std::string& title)
    {
        const int fresh
            = m_sandbox.resumes().add(title, sandbox::sandboxResumeDocument(0, {}), std::chrono::steady_clock::now());
        // From elsewhere, so the list loads afresh with it.
        m_app.router().go(u"/"_qs);
        ASSERT_TRUE(m_app.waitForPath(u"/"_qs));
        m_app.router().go(u"/resumes"_qs);
        ASSERT_TRUE(m_app.waitForPath(u"/resumes"_qs));
        QQuickItem* row = nullptr;
        ASSERT_TRUE(test::eventually([&] { return (row = shown(u"resumeRow-%1"_qs.arg(fresh))) != nullptr; }));
        ASSERT_TRUE(test::eventually([&] {
            const QQuickItem* action = shown(u"resumeAnalysisActionText"_qs, row);
            return action && action->property("text").toString() == u"Start analysis"_qs;
        }));
        ASSERT_TRUE(click(u"resumeAnalysisStatusAction"_qs, row));
        ASSERT_TRUE(test::eventually([&] {
            return shown(u"resumeAnalysisSetup"_qs) && shown(u"resumeAnalysisTier-1"_qs);
        })) << "on "
            << m_app.router().location().toStdString() << ", tab " << (shown(u"resumeAnalysisWorkspace"_qs) != nullptr)
            << ", view " << (analysis() ? analysis()->isShowingSetup() : -1);
    }

    std::atomic<qint64> m_sandboxNow{QDateTime::currentMSecsSinceEpoch()};
    sandbox::SandboxService m_sandbox{{.analysisNow = [this] { return m_sandboxNow.load(); }}};
    test::TestAppEnvironment m_test{m_sandbox.baseUrl()};
    test::RunningApp m_app;
};

TEST_F(ResumeAnalysisWalkthroughTest, FromTheListsStartToTheReportAndBackThroughTheHistory)
{
    openAnalysisOfNewResume("walkthrough resume");
    ASSERT_FALSE(HasFatalFailure());

    // A tier by the keyboard, then the start.
    press(shown(u"resumeAnalysisTier-1"_qs), Qt::Key_Space);
    ASSERT_TRUE(test::eventually(
        [&] { return text(u"resumeAnalysisSelectedSummary"_qs) == u"Deep analysis · About 3 min"_qs; }));
    ASSERT_TRUE(click(u"resumeAnalysisStart"_qs));

    ASSERT_TRUE(test::eventually([&] { return shown(u"resumeAnalysisProgress"_qs) != nullptr; }))
        << "setup " << analysis()->isShowingSetup() << ", creating " << analysis()->isCreating() << ", issue "
        << (analysis()->actionIssue() ? int(analysis()->actionIssue()->kind) : -1) << ", can "
        << analysis()->canCreate() << ", start at " << shown(u"resumeAnalysisStart"_qs)->mapToScene({}).y();
    EXPECT_EQ(text(u"resumeAnalysisProgressStateLabel"_qs), u"Waiting in queue"_qs);
    ASSERT_TRUE(whileTimeRuns([&] { return text(u"resumeAnalysisProgressStateLabel"_qs) == u"Analyzing"_qs; }));
    ASSERT_TRUE(whileTimeRuns([&] { return shown(u"resumeAnalysisReport"_qs) != nullptr; }));
    const qint64 first = analysis()->selectedAttempt()->attemptId;

    // A row opens under its header, by a tap and by the keyboard.
    QQuickItem* toggle = shown(u"resume-analysis-probe-0-toggle"_qs);
    ASSERT_NE(toggle, nullptr);
    press(toggle, Qt::Key_Return);
    ASSERT_TRUE(test::eventually([&] { return shown(u"resume-analysis-probe-0"_qs)->property("expanded").toBool(); }));

    // A second analysis, then the history back to the first.
    pressButton(u"resumeAnalysisUpdate"_qs);
    ASSERT_TRUE(test::eventually([&] { return shown(u"resumeAnalysisSetup"_qs) != nullptr; }));
    pressButton(u"resumeAnalysisStart"_qs);
    ASSERT_TRUE(whileTimeRuns(
        [&] { return shown(u"resumeAnalysisReport"_qs) && analysis()->selectedAttempt()->attemptId != first; }));
    press(shown(u"resumeDisplayHistoryAction"_qs), Qt::Key_Space);
    ASSERT_TRUE(test::eventually([&] { return shown(u"resumeAnalysisHistoryRow-%1"_qs.arg(first)) != nullptr; }));
    press(shown(u"resumeAnalysisHistoryRow-%1"_qs.arg(first)), Qt::Key_Return);
    ASSERT_TRUE(test::eventually([&] {
        return !shown(u"resumeAnalysisHistory"_qs) && shown(u"resumeAnalysisReport"_qs) && analysis()
            && analysis()->selectedAttempt() && analysis()->selectedAttempt()->attemptId == first;
    }));
    EXPECT_TRUE(shown(u"resume-analysis-probe-0"_qs)->property("expanded").toBool())
        << "the first report's row is still open";
}

TEST_F(ResumeAnalysisWalkthroughTest, ARefusedStartSaysWhyAndALostReplyLandsOnTheStartedAnalysis)
{
    // The service refuses a resume out of quota for good: the setup stays with its notice.
    openAnalysisOfNewResume("quota resume");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(click(u"resumeAnalysisStart"_qs));
    ASSERT_TRUE(test::eventually([&] { return shown(u"resumeAnalysisSetupIssue"_qs) != nullptr; }));
    EXPECT_NE(shown(u"resumeAnalysisSetup"_qs), nullptr);
    EXPECT_EQ(shown(u"resumeAnalysisProgress"_qs), nullptr);
    EXPECT_FALSE(analysis()->selectedAttempt().has_value());

    // The service starts this one but its answer never arrives: the app finds it in the history.
    openAnalysisOfNewResume("lost resume");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(click(u"resumeAnalysisStart"_qs));
    ASSERT_TRUE(test::eventually([&] { return shown(u"resumeAnalysisProgress"_qs) != nullptr; }));
    ASSERT_TRUE(analysis()->selectedAttempt().has_value());
    EXPECT_EQ(shown(u"resumeAnalysisSetupIssue"_qs), nullptr);
    ASSERT_TRUE(whileTimeRuns([&] { return shown(u"resumeAnalysisReport"_qs) != nullptr; }));
}

} // namespace
} // namespace vantoro
