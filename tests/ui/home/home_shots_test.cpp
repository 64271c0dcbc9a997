/*
 * Draws the home in a set of scenes, window sizes and languages, and checks each picture once for
 * a clean rendering and once for texts that grow with the font scale. A scene name steers the
 * whole case: prepare() sets up what the services will answer, show() builds the page and waits
 * for its loads, and reach() clicks and moves the clock until the scene is on screen. That order
 * matters, because the page asks for updates while it starts.
 */
#include "support/fake_update_routes.h"
#include "ui/home/home_ui_fixture.h"
#include "ui/shots.h"
#include "ui/shot_checks.h"


#include <gtest/gtest.h>

#include <ostream>

namespace vantoro {
namespace {

using test::Shot;
using test::shotName;

using namespace std::chrono_literals;

// Renders the home in each of its states; with VANTORO_UI_SHOTS set, the pictures are kept
// there.
class HomeShotsTest : public test::HomeUiFixture, public testing::WithParamInterface<Shot> {
protected:
    // Has to run before show(), whose start loads already ask for the update decision installed
    // here.
    void prepare(const QString& scene)
    {
        test::FakeUpdateRoutes routes;
        // Scenes other than the forced one get an optional update, which does not put a dialog
        // over the page.
        routes.action = scene == u"forced" ? u"force_update"_qs : u"optional_update"_qs;
        routes.installCheckOn(m_services.api.service);
        routes.installVersionDocumentOn(m_services.versionHost);
        // 45 minutes is the least use at which the rating prompt is due.
        if (scene == u"rating" || scene == u"feedback" || scene == u"thanks")
            useFor(45);
    }

    // The last three scenes are stops on one path: rating, then feedback, then thanks. Each
    // returns at its own stop, and a name that is not handled here leaves the page as it loaded.
    void reach(const QString& scene)
    {
        if (scene == u"forced") {
            // No click is needed: the dialog follows from the update check made at the start.
            ASSERT_TRUE(eventually([this] { return dialogOpen(u"appUpdateDialog"_qs); }));
            return;
        }
        if (scene == u"logout") {
            click(u"sidebarUserFooter"_qs);
            click(u"userMenuLogout"_qs);
            ASSERT_TRUE(dialogOpen(u"logoutConfirmDialog"_qs));
            return;
        }
        if (scene == u"menu") {
            click(u"sidebarUserFooter"_qs);
            return;
        }
        if (scene != u"rating" && scene != u"feedback" && scene != u"thanks")
            return;
        // The page looks at the rating one second after its start, by the fake clock, so the test
        // moves that clock and does not sleep.
        m_services.api.clock.advance(1s);
        ASSERT_TRUE(eventually([this] { return dialogOpen(u"ratingDialog"_qs); }));
        if (scene == u"rating")
            return;
        click(u"ratingAverage"_qs);
        ASSERT_TRUE(eventually([this] { return dialogOpen(u"feedbackDialog"_qs); }));
        if (scene == u"feedback")
            return;
        visible(u"feedbackText"_qs)->setProperty("text", u"More answer styles, please."_qs);
        click(u"feedbackSend"_qs);
        ASSERT_TRUE(eventually([this] { return !dialogOpen(u"feedbackDialog"_qs); }));
    }

    void showScene(const Shot& shot)
    {
        prepare(shot.scene);
        // Only the phone scene has a phone's flags. It is drawn at both widths, since platform and
        // window size are independent.
        show(shot.size, shot.language,
             shot.scene == u"phone" ? AppPlatformFlags::phone() : AppPlatformFlags::desktop());
        reach(shot.scene);
        m_window->settle();
    }

    // With VANTORO_UI_SHOTS set, the picture is kept there.
    void keep(const QImage& image, const QString& suffix = {}) const
    {
        // The suffix keeps the scaled picture from taking the file name of the plain one for the
        // same shot.
        test::keepPicture(image, u"home-"_qs + test::shotFileName(GetParam()) + suffix);
    }
};

TEST_P(HomeShotsTest, RendersWithoutQmlWarnings)
{
    const Shot shot = GetParam();
    showScene(shot);
    keep(test::expectCleanShot(*m_window, shot.size));
}

TEST_P(HomeShotsTest, EveryTextGrowsWithTheFontScale)
{
    showScene(GetParam());
    keep(test::expectTextsGrowWithFontScale(*m_window), u"-scale1.5"_qs);
}

// Each language gives six scenes at two sizes and three more shots, so 15, and both languages give
// 30. Every shot runs through both tests above.
std::vector<Shot> allShots()
{
    const QSize wide(1280, 832);
    const QSize narrow(390, 844);
    std::vector<Shot> shots;
    for (const QString& language : {u"zh"_qs, u"en"_qs}) {
        for (const QString& scene :
             {u"home"_qs, u"rating"_qs, u"feedback"_qs, u"thanks"_qs, u"forced"_qs, u"phone"_qs}) {
            shots.push_back({scene, language, wide});
            shots.push_back({scene, language, narrow});
        }
        // The user menu lives in the sidebar.
        shots.push_back({u"menu"_qs, language, wide});
        shots.push_back({u"logout"_qs, language, wide});
        // A width between the two others, still above the 700 from which the sidebar is shown.
        shots.push_back({u"home"_qs, language, QSize(800, 832)});
    }
    return shots;
}

// GoogleTest needs a different name for each case, so no two shots may get the same one from
// shotName.
INSTANTIATE_TEST_SUITE_P(Shots, HomeShotsTest, testing::ValuesIn(allShots()), shotName);

} // namespace
} // namespace vantoro
