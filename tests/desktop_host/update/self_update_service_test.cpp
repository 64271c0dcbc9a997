/*
 * Runs the app's update driver against the host's update service over an in-process messenger
 * pair, with a fake HTTPS server publishing the feed. Each test on the fixture calls start to
 * build the service with or without a feed, then checkPhases to record every phase a check passes
 * through. Pages the service would open are collected in m_opened instead. A last test covers the
 * version comparison on its own.
 */
#include "platform/channels/local_messenger_pair.h"
#include "platform/update/desktop_auto_updater.h"
#include "support/fake_service.h"
#include "support/run_task.h"
#include "support/test_certificate.h"
#include "update/self_update_service.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Phase = DesktopUpdatePhase;
using test::runTask;
using test::ServiceReply;

// The app's driver talking to the host's layer, the feed served over HTTPS on loopback.
class SelfUpdateServiceTest : public ::testing::Test {
protected:
    void start(std::optional<QUrl> feed)
    {
        // The service takes its end of the pair before the driver's init runs, so the host is in
        // place when the driver starts.
        m_service.emplace(m_pair.hostSide(),
                          host::SelfUpdateService::Config{
                              .feedUrl = std::move(feed),
                              .currentVersion = u"2.3.0"_qs,
                              .httpClients = HttpClientFactory({test::TestCertificate::instance().certificate}),
                          },
                          [this](const QUrl& page) {
                              m_opened.append(page);
                              return true;
                          });
        runTask(m_updater.init());
    }

    QUrl feedUrl() const { return m_feed.baseUrl().resolved(QUrl(u"/feed.json"_qs)); }

    void publish(std::string body) { m_feed.route("GET", "/feed.json", ServiceReply{.body = std::move(body)}); }

    // Runs a check and gives the phases it went through, up to where it settled.
    std::vector<Phase> checkPhases()
    {
        std::vector<Phase> phases;
        // Connected before the check begins, so that the first change to checking is recorded too.
        const QMetaObject::Connection seen = QObject::connect(&m_updater, &DesktopAutoUpdater::stateChanged,
                                                              [&] { phases.push_back(m_updater.state().phase); });
        runTask(m_updater.check());
        static_cast<void>(QTest::qWaitFor(
            [&] {
                // Settled means the record begins with checking and has moved past both working
                // phases: checking, downloading still waits, while checking, downloading,
                // readyToInstall is done.
                return phases.size() >= 2 && phases.front() == Phase::checking && phases.back() != Phase::checking
                    && phases.back() != Phase::downloading;
            },
            5000)); // the caller compares what was seen
        // The lambda writes to the local vector by reference, so it must not stay connected after
        // this method returns.
        QObject::disconnect(seen);
        return phases;
    }

    test::FakeService m_feed{test::FakeService::Transport::Https};
    // Declared before the driver and the service, which each take one end, so the pair is
    // destroyed after both.
    LocalMessengerPair m_pair;
    DesktopAutoUpdater m_updater{m_pair.appSide()};
    std::optional<host::SelfUpdateService> m_service;
    QList<QUrl> m_opened;
};

TEST_F(SelfUpdateServiceTest, WithoutAFeedThereIsNeverAnUpdate)
{
    start(std::nullopt);
    EXPECT_EQ(checkPhases(), (std::vector{Phase::checking, Phase::idle}));
}

TEST_F(SelfUpdateServiceTest, NewerReleaseBecomesReadyAndInstallOpensItsPage)
{
    // 2.10.0 is newer than the running 2.3.0 only when the parts are compared as numbers: as text,
    // "10" would sort before "3".
    publish(R"({"version":"2.10.0","download_url":"https://www.vantoro.app/download"})");
    start(feedUrl());
    EXPECT_EQ(checkPhases(), (std::vector{Phase::checking, Phase::downloading, Phase::readyToInstall}));
    EXPECT_EQ(m_updater.state().version, u"2.10.0"_qs);

    runTask(m_updater.install());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_updater.state().phase == Phase::idle; }, 5000));
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl(u"https://www.vantoro.app/download"_qs)});
}

TEST_F(SelfUpdateServiceTest, FeedProblemsNeverOpenAnything)
{
    struct Case {
        std::string body;
        Phase phase;
    };
    // In turn: the running version itself, a newer version whose download link is not HTTPS, a
    // missing version, and a body that is not JSON. Only the first is a normal answer and ends
    // idle.
    const Case cases[] = {
        {R"({"version":"2.3.0","download_url":"https://x/dl"})", Phase::idle},
        {R"({"version":"9.0","download_url":"http://plain.example/dl"})", Phase::error},
        {R"({"download_url":"https://x/dl"})", Phase::error},
        {"not json", Phase::error},
    };
    // One service serves all the cases; publish changes the feed's body before each check. Every
    // install leaves the phase at error, so the later checks also show that a check can start from
    // there.
    start(feedUrl());
    for (const Case& c : cases) {
        publish(c.body);
        EXPECT_EQ(checkPhases(), (std::vector{Phase::checking, c.phase})) << c.body;
        runTask(m_updater.install());
        EXPECT_EQ(m_updater.state().phase, Phase::error) << c.body; // nothing is ready to install
    }
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST(VersionOrderTest, ComparesNumberByNumber)
{
    EXPECT_TRUE(host::isNewerVersion(u"2.10.0"_qs, u"2.9.1"_qs));
    EXPECT_FALSE(host::isNewerVersion(u"2.3.0"_qs, u"2.3.0"_qs));
    // The second part decides, 2 against 3, although the versions have different lengths.
    EXPECT_FALSE(host::isNewerVersion(u"2.2.9"_qs, u"2.3"_qs));
}

} // namespace
} // namespace vantoro
