/*
 * Renders the relay screen in six states, for both purposes, in two languages and at two window
 * sizes. showScene() brings a real relay into the state named by the shot and only then opens the
 * window on it. One test checks and keeps the picture, the other checks that texts follow the font
 * scale. Both run once for every entry of allShots().
 */
#include "support/eventually.h"
#include "ui/pc_relay/pc_relay_fixture.h"
#include "ui/qml_window.h"
#include "ui/scoped_language.h"
#include "ui/shots.h"
#include "ui/shot_checks.h"

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;

// Renders the relay screen in each of its states; with VANTORO_UI_SHOTS set, the pictures are
// kept there. A scene is "<purpose>-<state>".
class PcRelayShotsTest : public testing::TestWithParam<Shot> {
protected:
    void showScene(const Shot& shot)
    {
        // The language is set before the relay and the screen exist, so both are built under it.
        m_language.emplace(shot.language);
        const bool interview = shot.scene.startsWith(u"interview");
        // Takes what follows the first dash, so "writtenTest-refresh" gives "refresh".
        const QString state = shot.scene.section(u'-', 1);
        PcRelayServerSetup setup = PcRelayFixture::loopback();
        // With no network interface and no host rules the start below has no address to serve on,
        // which produces the failed state.
        if (state == u"failed")
            setup = {.interfaces = [] { return QList<PcRelayNetworkInterface>(); }, .hostRules = {}};
        m_relay.emplace(interview ? PcRelayPurpose::interview : PcRelayPurpose::writtenTest, std::move(setup));
        if (state != u"idle")
            m_relay->start();
        // The full five minutes of a code's life, so the screen opens on an expired one.
        if (state == u"expired")
            m_relay->clock.advance(300s);
        if (state == u"paired" || state == u"refresh") {
            // Kept in a member so that the connection outlives this function and is still there
            // when the picture is taken.
            m_phone = m_relay->pairPhone(m_relay->viewModel->pairingAddress());
            ASSERT_TRUE(eventually([this] { return m_relay->viewModel->clientConnected(); }, 5s));
        }
        if (state == u"refresh") {
            // "refresh" builds on "paired": a phone has to connect and leave before a new pairing
            // is required.
            runTask(m_phone->close());
            ASSERT_TRUE(eventually([this] { return m_relay->viewModel->requiresSecurePairingRefresh(); }, 5s));
        }
        // Opened on the state, so no control is caught mid-animation.
        m_window.emplace(shot.size);
        m_window->load(QUrl(u"qrc:/qt/qml/Vantoro/ui/pc_relay/PcRelayScreen.qml"_qs),
                       {{u"viewModel"_qs, QVariant::fromValue(m_relay->viewModel.get())}});
        // Opening the screen starts a permission check; a picture taken during it would show a
        // busy control.
        ASSERT_TRUE(eventually([this] { return !m_relay->viewModel->screenshotPermissionBusy(); }, 5s));
        m_window->settle();
    }

    void keep(const QImage& image, const QString& suffix = {}) const
    {
        keepPicture(image, u"pc-relay-"_qs + shotFileName(GetParam()) + suffix);
    }

    // Destroyed in reverse order: the phone, the window, the relay it displays, and the language
    // last.
    std::optional<ScopedLanguage> m_language;
    std::optional<PcRelayFixture> m_relay;
    std::optional<QmlWindow> m_window;
    std::shared_ptr<WebSocketPcRelayClient> m_phone;
};

TEST_P(PcRelayShotsTest, RendersWithoutQmlWarnings)
{
    const Shot shot = GetParam();
    showScene(shot);
    keep(expectCleanShot(*m_window, shot.size));
}

TEST_P(PcRelayShotsTest, EveryTextGrowsWithTheFontScale)
{
    showScene(GetParam());
    expectTextsGrowWithFontScale(*m_window);
}

// 2 languages × 2 purposes × 6 states × 2 sizes gives 48 shots. The state names must match those
// compared in showScene(); an unknown one would simply render as a running relay.
std::vector<Shot> allShots()
{
    std::vector<Shot> shots;
    for (const QString& language : {u"zh"_qs, u"en"_qs}) {
        for (const QString& purpose : {u"interview"_qs, u"writtenTest"_qs}) {
            for (const QString& state : {u"idle"_qs, u"running"_qs, u"paired"_qs, u"refresh"_qs, u"expired"_qs,
                                         u"failed"_qs}) {
                shots.push_back({purpose + u'-' + state, language, QSize(1280, 832)});
                shots.push_back({purpose + u'-' + state, language, QSize(390, 844)});
            }
        }
    }
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Shots, PcRelayShotsTest, testing::ValuesIn(allShots()), shotName);

} // namespace
} // namespace vantoro::test
