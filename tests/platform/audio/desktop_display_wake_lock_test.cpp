/*
 * Checks how the display wake lock asks a screen saver on the D-Bus session bus to stay off, and
 * how it takes that back. The lock's call is asynchronous: the fake screen saver records an
 * inhibit first, and the cookie needed to release it reaches the lock later. Most of the cases
 * turn on that gap, with the lock switched off or destroyed before the cookie arrives. The last
 * two run without a screen saver or without a bus, and read the lock's warnings through a message
 * handler installed for the test.
 */
#include "platform/audio/desktop_display_wake_lock.h"
#include "platform/audio/fake_screen_saver.h"
#include "support/eventually.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro {
namespace {

using test::eventually;

// Runs on the private session bus that scripts/test starts; elsewhere only when a bus is there.
class DesktopDisplayWakeLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected()) {
            // Where this variable is set, a bus is promised and its absence is a failure;
            // elsewhere the test is skipped.
            ASSERT_FALSE(qEnvironmentVariableIsSet("VANTORO_EXPECT_KEYRING")) << "the private session bus is missing";
            GTEST_SKIP() << "no D-Bus session bus";
        }
    }

    void startScreenSaver() { ASSERT_TRUE(screenSaver->start()) << "the screen saver's name is taken"; }

    // The bus keeps order: answers sent before a round trip on the lock's connection have
    // reached the lock when it returns.
    static void deliverAnswers()
    {
        // The result is of no interest. The call blocks until the bus has replied, and by then the
        // earlier answers are in; processEvents() then hands them to the lock.
        Q_UNUSED(QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.DBus"_qs));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<test::FakeScreenSaver> screenSaver = std::make_unique<test::FakeScreenSaver>();
};

TEST_F(DesktopDisplayWakeLockTest, InhibitsWithAReasonAndReleasesWithTheReturnedCookie)
{
    startScreenSaver();
    DesktopDisplayWakeLock lock;
    lock.setEnabled(true);
    // Switching on twice must not ask twice: the single inhibition is checked below.
    lock.setEnabled(true);
    ASSERT_TRUE(eventually([&] { return !screenSaver->inhibitions.isEmpty(); }));
    EXPECT_EQ(screenSaver->inhibitions.first().application, u"Vantoro"_qs);
    EXPECT_FALSE(screenSaver->inhibitions.first().reason.isEmpty());

    // The wait above ends when the fake has received the call, which is before the lock has the
    // cookie. Without this step the release would take the path of the next test, where the answer
    // is still pending.
    deliverAnswers();
    lock.setEnabled(false);
    ASSERT_TRUE(eventually([&] { return !screenSaver->releases.isEmpty(); }));
    EXPECT_EQ(screenSaver->inhibitions.size(), 1) << "one inhibit while it lasts";
    // The fake numbers its cookies from 41, so this shows that the lock returns the cookie it was
    // given.
    EXPECT_EQ(screenSaver->releases, QList<uint>{41});

    lock.setEnabled(true);
    ASSERT_TRUE(eventually([&] { return screenSaver->inhibitions.size() == 2; }));
}

TEST_F(DesktopDisplayWakeLockTest, AReleaseBeforeTheAnswerEndsTheInhibitOnceItsCookieArrives)
{
    startScreenSaver();
    // The fake records the inhibit but keeps the answer back until answerHeldInhibits().
    screenSaver->holdInhibits = true;
    DesktopDisplayWakeLock lock;
    lock.setEnabled(true);
    ASSERT_TRUE(eventually([&] { return !screenSaver->inhibitions.isEmpty(); }));
    // Nothing can be released yet, as no cookie is known. The last wish counts: off, on, off ends
    // as off, with one inhibit and one release in total.
    lock.setEnabled(false);
    lock.setEnabled(true);
    lock.setEnabled(false);

    screenSaver->answerHeldInhibits();
    ASSERT_TRUE(eventually([&] { return !screenSaver->releases.isEmpty(); }));
    EXPECT_EQ(screenSaver->releases, QList<uint>{41});
    EXPECT_EQ(screenSaver->inhibitions.size(), 1);
}

TEST_F(DesktopDisplayWakeLockTest, ALockThatGoesEndsItsInhibitEvenWhileTheAnswerIsOnItsWay)
{
    startScreenSaver();
    screenSaver->holdInhibits = true;
    auto lock = std::make_unique<DesktopDisplayWakeLock>();
    lock->setEnabled(true);
    ASSERT_TRUE(eventually([&] { return !screenSaver->inhibitions.isEmpty(); }));
    // The lock is destroyed while its inhibit is unanswered, so the release has to come from
    // something that outlives it.
    lock.reset();

    screenSaver->answerHeldInhibits();
    ASSERT_TRUE(eventually([&] { return !screenSaver->releases.isEmpty(); }));
    EXPECT_EQ(screenSaver->releases, QList<uint>{41});

    // Second half: here the cookie, 42, has arrived before the lock goes, and destroying the lock
    // is enough to release it.
    screenSaver->holdInhibits = false;
    lock = std::make_unique<DesktopDisplayWakeLock>();
    lock->setEnabled(true);
    ASSERT_TRUE(eventually([&] { return screenSaver->inhibitions.size() == 2; }));
    deliverAnswers();
    lock.reset();
    ASSERT_TRUE(eventually([&] { return screenSaver->releases.size() == 2; }));
    EXPECT_EQ(screenSaver->releases, (QList<uint>{41, 42}));
}

// Global because a Qt message handler is a plain function and cannot carry an object to write to.
QStringList g_wakeLockWarnings;

void collectWakeLockWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Other categories and levels are left out, so unrelated output cannot change the line count.
    if (type == QtWarningMsg && qstrcmp(context.category, "DisplayWakeLock") == 0)
        g_wakeLockWarnings << text;
}

// The lock's warnings, switched on and collected while this lives.
class WakeLockWarnings {
public:
    WakeLockWarnings()
        : m_previous(qInstallMessageHandler(collectWakeLockWarnings))
    {
        g_wakeLockWarnings.clear();
        QLoggingCategory::setFilterRules(u"DisplayWakeLock.warning=true"_qs);
    }
    ~WakeLockWarnings()
    {
        // Both process-wide settings are put back, so later tests get the default filter rules and
        // the earlier handler.
        QLoggingCategory::setFilterRules({});
        qInstallMessageHandler(m_previous);
    }
    // A copy would restore the handler a second time, while another collector might be in use.
    WakeLockWarnings(const WakeLockWarnings&) = delete;
    WakeLockWarnings& operator=(const WakeLockWarnings&) = delete;

    [[nodiscard]] const QStringList& lines() const { return g_wakeLockWarnings; }

private:
    QtMessageHandler m_previous;
};

TEST_F(DesktopDisplayWakeLockTest, WithoutAScreenSaverTheSessionRunsOnAndSaysSoOnce)
{
    // Declared before the lock, so it still collects while the lock is being destroyed.
    const WakeLockWarnings warnings;
    DesktopDisplayWakeLock lock;
    // Three rounds of on and off, each with a failing call, must together leave a single warning.
    for (int attempt = 0; attempt < 3; ++attempt) {
        lock.setEnabled(true);
        ASSERT_TRUE(eventually([&] {
            lock.setEnabled(true);
            return !warnings.lines().isEmpty();
        }));
        lock.setEnabled(false);
    }

    // A screen saver that appears later is used, and the earlier failures stay one line.
    startScreenSaver();
    // Asks again on each look, since an earlier failed call may still be unanswered when the
    // screen saver appears.
    ASSERT_TRUE(eventually([&] {
        lock.setEnabled(true);
        return !screenSaver->inhibitions.isEmpty();
    }));
    ASSERT_TRUE(eventually([&] {
        lock.setEnabled(false);
        return !screenSaver->releases.isEmpty();
    }));
    ASSERT_EQ(warnings.lines().size(), 1) << warnings.lines().join(u'\n').toStdString();
    EXPECT_TRUE(warnings.lines().first().contains(u"org.freedesktop.DBus.Error.ServiceUnknown"_qs));
}

// No bus at all, as on a desktop without D-Bus: the call fails at once and the session goes on.
TEST(DesktopDisplayWakeLockWithoutBusTest, SaysThatTheDisplayMaySleep)
{
    const WakeLockWarnings warnings;
    // Nothing listens at this path, so the connection is never made, yet the lock can still be
    // built on it.
    const auto bus = QDBusConnection::connectToBus(u"unix:path=/nonexistent/vantoro-bus"_qs, u"no-bus"_qs);
    ASSERT_FALSE(bus.isConnected());
    {
        // The inner block ends the lock before its connection is closed by name.
        DesktopDisplayWakeLock lock(bus);
        lock.setEnabled(true);
        EXPECT_TRUE(eventually([&] { return !warnings.lines().isEmpty(); }));
        lock.setEnabled(false);
    }
    QDBusConnection::disconnectFromBus(u"no-bus"_qs);
}

} // namespace
} // namespace vantoro
