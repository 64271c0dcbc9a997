/*
 * Plays the desktop's screen saver on the session bus for the wake lock tests, recording inhibits
 * and releases. It has a bus connection of its own, so the lock's calls really travel over the
 * bus. start() makes it reachable; with holdInhibits set, answers wait for answerHeldInhibits().
 */
#include "platform/audio/fake_screen_saver.h"

#include <QDBusConnectionInterface>

#include <utility>

namespace vantoro::test {

namespace {

const QString kFakeScreenSaverService = u"org.freedesktop.ScreenSaver"_qs;
constexpr uint kFirstCookie = 41;

} // namespace

FakeScreenSaver::FakeScreenSaver()
    : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"fake-screen-saver"_qs))
{
}

FakeScreenSaver::~FakeScreenSaver()
{
    m_bus.unregisterObject(u"/org/freedesktop/ScreenSaver"_qs);
    m_bus.unregisterService(kFakeScreenSaverService);
    // Without this, connectToBus() would hand the next fake the old connection, since the name
    // would still be in use.
    QDBusConnection::disconnectFromBus(m_bus.name());
}

bool FakeScreenSaver::start()
{
    // The object comes before the name: whoever finds the service can already call it. The first
    // failing step ends the chain.
    return m_bus.isConnected()
        && m_bus.registerObject(u"/org/freedesktop/ScreenSaver"_qs, this, QDBusConnection::ExportAllSlots)
        && m_bus.registerService(kFakeScreenSaverService);
}

void FakeScreenSaver::answerHeldInhibits()
{
    // The list is emptied as it is taken, so a second call does not send the same answers again.
    for (const auto& reply : std::exchange(m_heldReplies, {}))
        m_bus.send(reply);
}

bool FakeScreenSaver::fromThisProcess() const
{
    // Other test programs share the bus and keep their displays awake through it too.
    return message().service() == QDBusConnection::sessionBus().baseService();
}

uint FakeScreenSaver::Inhibit(const QString& application, const QString& reason)
{
    if (!fromThisProcess())
        return 0;
    inhibitions << Inhibition{application, reason};
    // Counted after the new entry is added: the first inhibit gives 41 + 0 = 41, the second 42.
    const uint cookie = kFirstCookie + uint(inhibitions.size() - 1);
    if (holdInhibits) {
        // Tells Qt not to send the return value below as the answer; the stored reply carries the
        // cookie instead.
        setDelayedReply(true);
        m_heldReplies << message().createReply(cookie);
    }
    return cookie;
}

void FakeScreenSaver::UnInhibit(uint cookie)
{
    if (fromThisProcess())
        releases << cookie;
}

} // namespace vantoro::test
