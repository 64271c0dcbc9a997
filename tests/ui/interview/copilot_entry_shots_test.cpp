/*
 * Draws each scene at the sizes and languages of its parameter and checks the picture, once as it
 * is and once with larger text. A scene's name selects the platform, the page and whether the
 * dialog is opened over it.
 */
#include "ui/home/home_ui_fixture.h"
#include "ui/interview/copilot_entry_actions_impl.h"
#include "ui/shots.h"
#include "ui/shot_checks.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::Shot;
using test::shotName;

// Renders the copilot's entry screens; with VANTORO_UI_SHOTS set, the pictures are kept there.
class CopilotEntryShotsTest : public test::HomeUiFixture, public testing::WithParamInterface<Shot> {
protected:
    void showScene(const Shot& shot)
    {
        // The download panel does not appear on the desktop, so that scene needs the phone's
        // flags.
        show(shot.size, shot.language,
             shot.scene == u"download" ? AppPlatformFlags::phone() : AppPlatformFlags::desktop());
        if (shot.scene == u"unavailable") {
            m_unavailable.emplace(m_router->pushLocation(u"/copilot/written-test/unavailable"_qs));
            ASSERT_TRUE(eventually([this] { return visible(u"copilot-unavailable-screen"_qs) != nullptr; }));
        } else {
            m_router->go(u"/copilot"_qs);
            ASSERT_TRUE(eventually([this] { return visible(u"copilotMainScreen"_qs) != nullptr; }));
        }
        // Matches both dialog scenes; only "dialogJd" hands over a job description, which adds the
        // notice to the forwarding option.
        if (shot.scene.startsWith(u"dialog")) {
            m_actions.emplace(*m_router, *m_presenter, *m_platform);
            std::optional<InterviewJdAttachment> jd;
            if (shot.scene == u"dialogJd")
                jd = InterviewJdAttachment{.attemptId = 3, .title = u"Product manager"_qs};
            m_actions->startInterview(jd);
            ASSERT_TRUE(eventually([this] { return dialogOpen(u"interviewModeDialog"_qs); }));
        }
        m_window->settle();
    }

    // Both tests run with the same parameter, so the suffix keeps the scaled picture from
    // replacing the plain one.
    void keep(const QImage& image, const QString& suffix = {}) const
    {
        test::keepPicture(image, u"copilot-"_qs + test::shotFileName(GetParam()) + suffix);
    }

    // Members, not locals of `showScene`, so the push's task and the actions behind the open
    // dialog last until the picture is taken.
    std::optional<QCoro::Task<QVariant>> m_unavailable;
    std::optional<CopilotEntryActionsImpl> m_actions;
};

TEST_P(CopilotEntryShotsTest, RendersWithoutQmlWarnings)
{
    const Shot shot = GetParam();
    showScene(shot);
    keep(test::expectCleanShot(*m_window, shot.size));
}

TEST_P(CopilotEntryShotsTest, EveryTextGrowsWithTheFontScale)
{
    showScene(GetParam());
    keep(test::expectTextsGrowWithFontScale(*m_window), u"-scale1.5"_qs);
}

std::vector<Shot> allShots()
{
    return test::everyShotOf({u"copilot"_qs, u"dialog"_qs, u"dialogJd"_qs, u"unavailable"_qs, u"download"_qs});
}

INSTANTIATE_TEST_SUITE_P(Shots, CopilotEntryShotsTest, testing::ValuesIn(allShots()), shotName);

} // namespace
} // namespace vantoro
