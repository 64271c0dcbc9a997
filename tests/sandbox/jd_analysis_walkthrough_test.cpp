// The job-description screens in the app's window against the sandbox, driven as a user goes:
// a pasted JD with two screenshots chosen in the toolkit's file dialog, the rail following the
// new analysis to its report, the report handed to an interview, the interview settings'
// picker, a failing analysis, the phone's pages, and the keyboard.

#include "routing/route_page.h"
#include "routing/router.h"
#include "sample_jd_images.h"
#include "sandbox_service.h"
#include "sandbox_sign_in.h"
#include "support/eventually.h"
#include "support/fake_jd_analysis_service.h"
#include "support/file_dialog_choice.h"
#include "support/running_app.h"
#include "support/settled_click.h"
#include "support/shown_items.h"
#include "support/test_app_environment.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/interview_settings_route_host.h"
#include "ui/jd_analysis/jd_analysis_route_host.h"

#include <QQuickItem>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

constexpr QSize kJdDesktop{1280, 832};
constexpr QSize kJdPhone{390, 844};
const QString kJdScreenPath = u"/jd-analysis"_qs;
const QString kJdSettingsPath = u"/copilot/interview/settings"_qs;
const QString kJdPickerPath = u"/copilot/interview/jd-picker"_qs;
constexpr qint64 kJdNewAttempt = test::FakeJdAnalysisService::kFirstNewAttemptId;
// A seeded analysis that succeeded with a report.
constexpr qint64 kJdSeededReport = 207;

class JdAnalysisWalkthroughTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox::writeSampleJdImages(m_files.path()));
        m_app.start(std::move(m_test.environment));
        test::signInToSandbox(m_app.app().scope(), m_sandbox);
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

    [[nodiscard]] QString text(const QString& name, QQuickItem* within = nullptr)
    {
        const QQuickItem* item = shown(name, within);
        return item ? item->property("text").toString() : QString();
    }

    // Types `typed` into the field as keys.
    [[nodiscard]] bool type(const QString& field, const QString& typed)
    {
        if (!click(field))
            return false;
        for (const QChar character : typed)
            QTest::sendKeyEvent(QTest::Click, &m_app.view(), Qt::Key_unknown, QString(character), {});
        return shown(field) && shown(field)->property("text").toString() == typed;
    }

    // The app's clock and the sandbox's time move on together, a quarter second a turn.
    [[nodiscard]] bool whileTimeRuns(const std::function<bool()>& condition)
    {
        return test::eventually([&] {
            m_test.clock->advance(250ms);
            m_sandboxNow += 250;
            return condition();
        });
    }

    [[nodiscard]] JdAnalysisScreenModel* screen()
    {
        const RoutePage* page = m_app.router().currentPage();
        const auto* host = page ? qobject_cast<JdAnalysisRouteHost*>(page->viewModel()) : nullptr;
        return host ? host->screen() : nullptr;
    }

    [[nodiscard]] bool openScreen(QSize size)
    {
        if (!m_app.show(size))
            return false;
        m_app.router().go(kJdScreenPath);
        return m_app.waitForPath(kJdScreenPath) && test::eventually([&] {
                   return screen() && !screen()->viewModel()->isLoadingAttempts()
                       && !screen()->viewModel()->isLoadingConfig();
               });
    }

    // A screenshot through the upload button and the file dialog, then its upload's end.
    [[nodiscard]] bool attach(const QString& fileName, qsizetype count)
    {
        if (!click(u"jdAnalysisUpload"_qs) || !test::chooseInFileDialog(m_app.view(), m_files.path(), fileName))
            return false;
        return test::eventually([&] {
            const auto& images = screen()->viewModel()->images();
            return images.size() == count
                && std::ranges::all_of(images, [](const auto& image) { return image.isUploaded(); });
        });
    }

    [[nodiscard]] QString railStatus(qint64 attemptId)
    {
        QQuickItem* tile = shown(u"jdAnalysisRailTile-%1"_qs.arg(attemptId));
        return tile ? text(u"jdAnalysisTileStatus"_qs, tile) : QString();
    }

    [[nodiscard]] QStringList sectionTitles()
    {
        QStringList titles;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->objectName() == u"jdAnalysisSectionTitle")
                titles.append(item->property("text").toString());
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(m_app.view().contentItem());
        return titles;
    }

    // The interview settings the router shows, once they loaded.
    [[nodiscard]] CopilotViewModel* settings()
    {
        if (!m_app.waitForPath(kJdSettingsPath))
            return nullptr;
        auto* host = qobject_cast<InterviewSettingsRouteHost*>(m_app.router().currentPage()->viewModel());
        return host ? host->viewModel() : nullptr;
    }

    [[nodiscard]] std::optional<InterviewJdAttachment> attachedJd(CopilotViewModel& viewModel)
    {
        return viewModel.settings().record().jdAttachment;
    }

    // The name among `names` that holds the focus, nearest up from the focused item.
    [[nodiscard]] QString focused(const QStringList& names)
    {
        for (QQuickItem* item = m_app.view().activeFocusItem(); item; item = item->parentItem()) {
            if (names.contains(item->objectName()))
                return item->objectName();
        }
        return {};
    }

    std::atomic<qint64> m_sandboxNow{QDateTime::currentMSecsSinceEpoch()};
    sandbox::SandboxService m_sandbox{{.analysisNow = [this] { return m_sandboxNow.load(); }}};
    test::TestAppEnvironment m_test{m_sandbox.baseUrl()};
    test::RunningApp m_app;
    QTemporaryDir m_files;
    const QStringList m_sections{u"验证要点"_qs, u"能力地图"_qs, u"问题方向"_qs,
                                 u"准备案例"_qs, u"边界提醒"_qs, u"下一步"_qs};
};

TEST_F(JdAnalysisWalkthroughTest, APastedJdWithTwoScreenshotsRunsToItsReportAndGoesToAnInterview)
{
    ASSERT_TRUE(m_app.show(kJdDesktop));
    m_app.router().go(u"/"_qs);
    ASSERT_TRUE(m_app.waitForPath(u"/"_qs));
    ASSERT_TRUE(click(u"sidebarItem_jdAnalysis"_qs));
    ASSERT_TRUE(m_app.waitForPath(kJdScreenPath));

    ASSERT_TRUE(type(u"jdAnalysisDraftField"_qs, u"数据产品经理"_qs));
    ASSERT_TRUE(attach(QString::fromUtf16(sandbox::SampleJdImages::kPng), 1));
    // A WebP under a JPEG's name is read by its bytes: the storage takes only what the upload
    // declared, so it arrives as a picture of the kind sent.
    ASSERT_TRUE(attach(QString::fromUtf16(sandbox::SampleJdImages::kWebpNamedJpg), 2));
    // A file that is no picture is refused with a message at the bottom, and attaches nothing.
    ASSERT_TRUE(click(u"jdAnalysisUpload"_qs));
    ASSERT_TRUE(test::chooseInFileDialog(m_app.view(), m_files.path(),
                                         QString::fromUtf16(sandbox::SampleJdImages::kUnreadable)));
    ASSERT_TRUE(test::eventually([&] { return shown(u"messageBarText"_qs) != nullptr; }));
    EXPECT_EQ(text(u"messageBarText"_qs), u"无法读取这张图片，请换一张截图重试。"_qs);
    EXPECT_EQ(screen()->viewModel()->images().size(), 2);
    ASSERT_TRUE(click(u"jdAnalysisStart"_qs));

    // The rail follows the new analysis as the sandbox's time goes on.
    ASSERT_TRUE(test::eventually([&] { return railStatus(kJdNewAttempt) == u"排队中"_qs; }))
        << "the rail shows " << railStatus(kJdNewAttempt).toStdString();
    ASSERT_TRUE(whileTimeRuns([&] { return railStatus(kJdNewAttempt) == u"分析中"_qs; }))
        << "the rail shows " << railStatus(kJdNewAttempt).toStdString();
    ASSERT_TRUE(whileTimeRuns([&] { return railStatus(kJdNewAttempt) == u"已完成"_qs; }))
        << "the rail shows " << railStatus(kJdNewAttempt).toStdString();
    ASSERT_TRUE(test::eventually([&] { return sectionTitles() == m_sections; }))
        << sectionTitles().join(u", "_qs).toStdString();
    EXPECT_EQ(text(u"jdAnalysisReportTitle"_qs), u"数据产品经理"_qs);

    ASSERT_TRUE(click(u"jdAnalysisUseForInterview"_qs));
    ASSERT_TRUE(click(u"interviewModeOption_runHere"_qs));
    CopilotViewModel* interview = settings();
    ASSERT_NE(interview, nullptr);
    EXPECT_EQ(attachedJd(*interview), (InterviewJdAttachment{.attemptId = kJdNewAttempt, .title = u"数据产品经理"_qs}));
}

TEST_F(JdAnalysisWalkthroughTest, TheSettingsPickerReturnsTheChosenAnalysisAndEscLeavesIt)
{
    ASSERT_TRUE(m_app.show(kJdDesktop));
    m_app.router().go(u"/"_qs);
    ASSERT_TRUE(m_app.waitForPath(u"/"_qs));
    std::optional<QCoro::Task<QVariant>> opened(m_app.router().pushLocation(kJdSettingsPath));
    CopilotViewModel* interview = settings();
    ASSERT_NE(interview, nullptr);

    const auto openPicker = [&] {
        QQuickItem* row = nullptr;
        ASSERT_TRUE(test::eventually([&] { return (row = shown(u"jdRow"_qs)) != nullptr; }));
        ASSERT_TRUE(click(u"settingAction"_qs, row));
        ASSERT_TRUE(click(u"interviewJdSelectorCreate"_qs));
        ASSERT_TRUE(m_app.waitForPath(kJdPickerPath));
        ASSERT_TRUE(test::eventually([&] { return shown(u"jdAnalysisBack"_qs) != nullptr; }));
    };
    // Esc leaves the picker without a choice.
    openPicker();
    QTest::keyClick(&m_app.view(), Qt::Key_Escape);
    ASSERT_TRUE(m_app.waitForPath(kJdSettingsPath));
    EXPECT_EQ(attachedJd(*interview), std::nullopt);

    // A finished analysis of the rail, used for the interview, comes back to the settings.
    openPicker();
    ASSERT_TRUE(click(u"jdAnalysisRailTile-%1"_qs.arg(kJdSeededReport)));
    ASSERT_TRUE(test::eventually([&] { return sectionTitles() == m_sections; }));
    const QString title = text(u"jdAnalysisReportTitle"_qs);
    ASSERT_TRUE(click(u"jdAnalysisUseForInterview"_qs));
    ASSERT_TRUE(m_app.waitForPath(kJdSettingsPath));
    EXPECT_EQ(attachedJd(*interview), (InterviewJdAttachment{.attemptId = kJdSeededReport, .title = title}));
}

TEST_F(JdAnalysisWalkthroughTest, AJdMarkedToFailEndsFailedWithItsMessage)
{
    ASSERT_TRUE(openScreen(kJdDesktop));
    ASSERT_TRUE(type(u"jdAnalysisDraftField"_qs, u"运维工程师 [fail]"_qs));
    ASSERT_TRUE(click(u"jdAnalysisStart"_qs));
    ASSERT_TRUE(whileTimeRuns([&] { return railStatus(kJdNewAttempt) == u"失败"_qs; }));
    EXPECT_TRUE(test::eventually([&] {
        return text(u"jdAnalysisReportTitle"_qs) == u"失败"_qs
            && text(u"jdAnalysisReportSubtitle"_qs) == u"这份 JD 无法完成分析：内容被标记为 [fail]。"_qs;
    })) << text(u"jdAnalysisReportTitle"_qs).toStdString()
        << " / " << text(u"jdAnalysisReportSubtitle"_qs).toStdString();
    EXPECT_EQ(shown(u"jdAnalysisUseForInterview"_qs), nullptr);
}

TEST_F(JdAnalysisWalkthroughTest, OnAPhoneTheCreatePageFollowsItsAnalysisAndEscGoesBack)
{
    ASSERT_TRUE(openScreen(kJdPhone));
    ASSERT_TRUE(test::eventually([&] { return shown(u"jdAnalysisDashboard"_qs) != nullptr; }));
    EXPECT_EQ(shown(u"globalAppBarBack"_qs), nullptr);

    // The form gives way to the new analysis, whose report the app bar can hand on.
    ASSERT_TRUE(click(u"jdAnalysisNew"_qs));
    ASSERT_TRUE(test::eventually([&] { return shown(u"jdAnalysisCreateForm"_qs) != nullptr; }));
    ASSERT_TRUE(type(u"jdAnalysisDraft"_qs, u"数据产品经理"_qs));
    ASSERT_TRUE(click(u"jdAnalysisStart"_qs));
    ASSERT_TRUE(whileTimeRuns([&] { return sectionTitles() == m_sections; }));
    EXPECT_EQ(shown(u"jdAnalysisCreateForm"_qs), nullptr);
    EXPECT_NE(shown(u"jdAnalysisUseForInterview"_qs, shown(u"jdAnalysisAppBar"_qs)), nullptr);

    // Esc goes back where the arrow shows.
    QTest::keyClick(&m_app.view(), Qt::Key_Escape);
    EXPECT_TRUE(test::eventually([&] {
        return m_app.router().location() == kJdScreenPath && shown(u"jdAnalysisDashboard"_qs) != nullptr;
    })) << m_app.router().location().toStdString();
}

TEST_F(JdAnalysisWalkthroughTest, OnAPhoneAHistoryRowOpensItsReportOnAPageOfItsOwn)
{
    ASSERT_TRUE(openScreen(kJdPhone));
    ASSERT_TRUE(click(u"jdAnalysisAttempt-%1"_qs.arg(kJdSeededReport)));
    ASSERT_TRUE(test::eventually([&] { return shown(u"jdAnalysisDetailPage"_qs) && sectionTitles() == m_sections; }));
    EXPECT_TRUE(m_app.router().location().contains(u"attempt_id=%1"_qs.arg(kJdSeededReport)))
        << m_app.router().location().toStdString();
    EXPECT_NE(shown(u"jdAnalysisUseForInterview"_qs, shown(u"jdAnalysisAppBar"_qs)), nullptr);
    ASSERT_TRUE(click(u"globalAppBarBack"_qs));
    EXPECT_TRUE(test::eventually([&] { return shown(u"jdAnalysisDashboard"_qs) != nullptr; }));
}

// Disabled while it fails: the page the back arrow closed stays shown over the dashboard and
// takes its taps, so nothing opens again.
TEST_F(JdAnalysisWalkthroughTest, OnAPhoneTheDashboardOpensPagesAgainAfterComingBack)
{
    ASSERT_TRUE(openScreen(kJdPhone));
    ASSERT_TRUE(click(u"jdAnalysisAttempt-%1"_qs.arg(kJdSeededReport)));
    ASSERT_TRUE(test::eventually([&] { return shown(u"jdAnalysisDetailPage"_qs) != nullptr; }));
    ASSERT_TRUE(click(u"globalAppBarBack"_qs));
    ASSERT_TRUE(test::eventually([&] { return shown(u"jdAnalysisDashboard"_qs) != nullptr; }));
    ASSERT_TRUE(click(u"jdAnalysisNew"_qs));
    EXPECT_TRUE(test::eventually([&] { return shown(u"jdAnalysisCreateForm"_qs) != nullptr; }))
        << m_app.router().location().toStdString();
}

TEST_F(JdAnalysisWalkthroughTest, TabReachesEveryControlOfTheWideForm)
{
    ASSERT_TRUE(openScreen(kJdDesktop));
    ASSERT_TRUE(test::eventually([&] { return shown(u"jdAnalysisTierChip"_qs) != nullptr; }));
    const QString firstTile = u"jdAnalysisRailTile-%1"_qs.arg(screen()->viewModel()->attempts().first().attemptId);
    const QStringList controls{u"jdAnalysisRefresh"_qs,
                               u"jdAnalysisDraftField"_qs,
                               u"jdAnalysisTierChip"_qs,
                               u"jdAnalysisUpload"_qs,
                               u"jdAnalysisStart"_qs,
                               u"jdAnalysisRailRefresh"_qs,
                               firstTile};
    QStringList reached;
    QSet<QQuickItem*> chips;
    for (int press = 0; press < 3 * controls.size(); ++press) {
        QTest::keyClick(&m_app.view(), Qt::Key_Tab);
        const QString name = focused(controls);
        if (!name.isEmpty() && !reached.contains(name))
            reached.append(name);
        if (name == u"jdAnalysisTierChip")
            chips.insert(m_app.view().activeFocusItem());
    }
    for (const QString& control : controls)
        EXPECT_TRUE(reached.contains(control))
            << control.toStdString() << " not reached; reached " << reached.join(u", "_qs).toStdString();
    EXPECT_EQ(chips.size(), screen()->viewModel()->selectableTiers().size());
}

} // namespace
} // namespace vantoro
