/*
 * Pairs a PhoneRelaySession with a written-test desktop service on loopback and follows the
 * connection from open() to its end. Frames reach the owner through onEvent; onEnded reports an
 * end made by the desktop, once, while closing or destroying the session reports nothing. A
 * session holds one connection at a time, so a second open() fails and leaves the first as it was.
 * The desktop's own view, desktopHasPhone, shows whether the phone has really gone.
 */
#include "application/phone_relay/phone_relay_session.h"

#include "support/eventually.h"
#include "support/run_task.h"
#include "ui/written_test/written_test_fixture.h"
#include "utils/detached.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;

// A phone's session paired with a written-test desktop on loopback, recording what it hands on.
struct SessionRig {
    SessionRig()
        : pairing(PcRelayPairingInfo::parseSecure(desktop.start(), PcRelayWirePurpose::writtenTest, rules).value())
    {
    }

    // The rules and the desktop must be declared before the pairing, whose initializer starts the
    // desktop and parses its address under these rules.
    const PcRelayHostRules rules{.loopbackAllowed = true};
    WrittenTestDesktop desktop;
    PcRelayPairingInfo pairing;
    bool desktopHasPhone = false;
    const StreamSubscription phones = desktop.service->clientConnectedChanges().listen(
        {.onData = [this](bool connected) { desktopHasPhone = connected; }});
    VirtualClock phoneClock;
    int events = 0;
    QList<Failure> ends;
    // Declared last and so destroyed first, while the counter and list its handlers write to still
    // exist.
    PhoneRelaySession session{phoneClock, rules,
                              {.onEvent = [this](const PcRelayEvent&) { ++events; },
                               .onEnded = [this](const Failure& cause) { ends.append(cause); }}};
};

TEST(PhoneRelaySessionTest, FramesReachTheOwnerUntilTheDesktopEndsTheConnectionOnce)
{
    SessionRig rig;
    ASSERT_TRUE(runTask(rig.session.open(rig.pairing)).ok());
    EXPECT_TRUE(rig.session.isConnected());
    EXPECT_FALSE(rig.session.isConnecting());
    EXPECT_EQ(rig.session.pairing()->pairingAddress(), rig.pairing.pairingAddress());

    ASSERT_TRUE(rig.session.requestScreenshot(u"shot-1"_qs).ok());
    ASSERT_TRUE(eventually([&] { return rig.events >= 2; }, 5s)); // the ack, then the screenshot

    runTask(rig.desktop.service->stop());
    ASSERT_TRUE(eventually([&] { return !rig.ends.isEmpty(); }, 5s));
    EXPECT_EQ(rig.ends.size(), 1);
    EXPECT_FALSE(rig.session.isConnected());
    // The pairing is forgotten together with the connection, and a later request fails at once.
    EXPECT_EQ(rig.session.pairing(), std::nullopt);
    EXPECT_TRUE(rig.session.requestScreenshot(u"shot-2"_qs).error());
}

TEST(PhoneRelaySessionTest, ASecondOpenWhileConnectingOrConnectedFailsAndChangesNothing)
{
    SessionRig rig;
    std::optional<Result<void>> first;
    // The lambda captures nothing and takes all it needs as parameters, because it is gone at the
    // end of this statement while its coroutine runs on.
    runDetached(QCoreApplication::instance(), [](PhoneRelaySession* session, PcRelayPairingInfo pairing,
                                                 std::optional<Result<void>>* out) -> QCoro::Task<void> {
        out->emplace(co_await session->open(pairing));
    }(&rig.session, rig.pairing, &first));
    // The detached open has run up to its first suspension, so the session already counts as
    // connecting without a turn of the event loop.
    EXPECT_TRUE(rig.session.isConnecting());
    EXPECT_TRUE(runTask(rig.session.open(rig.pairing)).error());
    ASSERT_TRUE(eventually([&] { return first.has_value(); }, 5s));
    ASSERT_TRUE(first->ok());
    EXPECT_TRUE(runTask(rig.session.open(rig.pairing)).error());
    EXPECT_TRUE(rig.session.isConnected());
}

TEST(PhoneRelaySessionTest, ClosingOrDestroyingLetsTheDesktopSeeThePhoneGoWithoutAnEnd)
{
    for (const bool destroy : {false, true}) {
        SessionRig rig;
        // A separate session on the heap, so that the loop can destroy it while the rig's desktop
        // stays up to notice.
        auto session = std::make_unique<PhoneRelaySession>(
            rig.phoneClock, rig.rules,
            PhoneRelaySession::Handlers{.onEvent = [](const PcRelayEvent&) {},
                                        .onEnded = [&](const Failure& cause) { rig.ends.append(cause); }});
        ASSERT_TRUE(runTask(session->open(rig.pairing)).ok());
        // The desktop learns of the phone a little later than open() returns. Without this wait,
        // the wait for false below could pass at once on the flag's initial value.
        ASSERT_TRUE(eventually([&] { return rig.desktopHasPhone; }, 5s)) << destroy;
        if (destroy) {
            session.reset();
        } else {
            runTask(session->close());
            EXPECT_FALSE(session->isConnected());
        }
        ASSERT_TRUE(eventually([&] { return !rig.desktopHasPhone; }, 5s)) << destroy;
        EXPECT_TRUE(rig.ends.isEmpty()) << destroy;
    }
}

} // namespace
} // namespace vantoro::test
