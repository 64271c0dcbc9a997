/*
 * Runs the same event scripts over two kinds of transport and expects identical logs from both.
 * For each run the host registers a stream handler, the app listens, the script sends or cancels,
 * and a closing marker message flushes whatever is still under way. Values are logged as text with
 * their types, so a number or container that changes type on one route makes the logs differ. App
 * events and the host's cancel go into one list, which keeps their relative order visible.
 */
#include "platform/channels/channel_test_support.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/stream_messenger.h"

#include <QLocalSocket>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sys/socket.h>

namespace vantoro {
namespace {

using test::waitFor;

const QString kChannel = u"com.tervask.vantoro/desktop_audio_capture/events"_qs;

// The app's and the host's messengers: in one process, where events go over as values, or
// across a socket pair, where they go through the codec.
class Carrier {
public:
    virtual ~Carrier() = default;
    virtual BinaryMessenger& app() = 0;
    virtual BinaryMessenger& host() = 0;
};

class InProcess final : public Carrier {
public:
    BinaryMessenger& app() override { return m_pair.appSide(); }
    BinaryMessenger& host() override { return m_pair.hostSide(); }

private:
    LocalMessengerPair m_pair;
};

// Both ends live in this process, but their bytes pass through real sockets, so the event loop has
// to run for either side to hear the other.
class BetweenProcesses final : public Carrier {
public:
    BetweenProcesses()
    {
        // A socketpair gives two ends that are already connected, so no server name or connection
        // step is needed. The messengers were built on the still unconnected sockets during member
        // initialization; the sockets take over their descriptors here.
        int ends[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        EXPECT_TRUE(m_appSocket.setSocketDescriptor(ends[0]));
        EXPECT_TRUE(m_hostSocket.setSocketDescriptor(ends[1]));
    }

    BinaryMessenger& app() override { return m_app; }
    BinaryMessenger& host() override { return m_host; }

private:
    QLocalSocket m_appSocket;
    QLocalSocket m_hostSocket;
    // The messengers are built on the sockets above, so they are declared after them and destroyed
    // before them.
    StreamMessenger m_app{m_appSocket};
    StreamMessenger m_host{m_hostSocket};
};

// A value as text with its type, nested maps and lists included, so a value that changed on
// the way shows.
QString describe(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantMap) {
        QStringList entries;
        // Kept in a local because toMap() returns a new map on each call, and begin() and end()
        // must come from the same one. The map is sorted by key, so the text doesn't depend on
        // insertion order: bytes comes before rms.
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            entries << it.key() + u'=' + describe(it.value());
        return u'{' + entries.join(u", "_qs) + u'}';
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList items;
        for (const QVariant& item : value.toList())
            items << describe(item);
        return u'[' + items.join(u", "_qs) + u']';
    }
    // Bytes are shown in hex because they may hold zeros or unprintable values: 01 00 ff 7f
    // becomes "0100ff7f:QByteArray".
    const QString shown
        = value.typeId() == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray().toHex()) : value.toString();
    // The type name tells apart values that print alike, such as 7:int and 7:qlonglong.
    return shown + u':' + QString::fromLatin1(value.typeName());
}

// The host's part once the app listens; `ends` when it ends the stream, else it cancels.
struct Script {
    std::function<void(const EventSink& sink, StreamSubscription& subscription)> run;
    bool ends;
};

// One listen on `carrier`: what the app heard, in order, and whether the host heard a cancel.
QStringList heard(Carrier& carrier, const Script& script)
{
    QStringList log;
    std::optional<EventSink> sink;
    Completer<bool> listening;
    Completer<bool> over;
    // The channel object is a temporary, yet the handler stays in force after it is gone, until it
    // is replaced on the same messenger and channel name. It captures this function's locals by
    // reference.
    EventChannel(kChannel, carrier.host())
        .setStreamHandler({
            .onListen =
                [&](QVariant, EventSink given) {
                    sink.emplace(given);
                    listening.complete(true);
                    return MethodResult::success();
                },
            .onCancel =
                [&](QVariant) {
                    log << u"host heard cancel"_qs;
                    over.complete(true);
                },
        });
    StreamSubscription subscription
        = EventChannel(kChannel, carrier.app())
              .receiveStream()
              .listen({
                  .onData = [&](const QVariant& event) { log << u"data "_qs + describe(event); },
                  .onError = [&](const Failure& failure) { log << u"error "_qs + failure->toString(); },
                  .onDone =
                      [&] {
                          log << u"done"_qs;
                          over.complete(true);
                      },
              });
    // The sink is empty until the host has handled the listen, so the script must not run earlier.
    waitFor(listening);
    script.run(*sink, subscription);
    // Either the app's done or the host's cancel completes this, whichever way the script finishes
    // the stream.
    waitFor(over);

    // Messages from one end arrive in order: once this is answered, whatever the host sent
    // before it has arrived.
    const QString marker = u"marker"_qs;
    // The wait above returns at the first done or cancel. Without this extra round trip, a stray
    // event or second done arriving later would be missing from the log and the test would pass
    // wrongly.
    carrier.app().setMessageHandler(marker, [](QByteArray) { return test::ready<BinaryMessenger::Reply>({}); });
    static_cast<void>(test::runTask(carrier.host().send(marker, {})));
    // Drops the handler before the locals it refers to go out of scope.
    EventChannel(kChannel, carrier.host()).setStreamHandler({});
    return log;
}

TEST(EventDeliveryTest, EventsCrossOneProcessAsTheyCrossTwo)
{
    // The integers are qint64, shown as qlonglong, and the timestamp doesn't fit in 32 bits, so
    // narrowing would show. The byte array is given its length because a plain literal would stop
    // at the embedded zero.
    const QVariantMap frame{
        {u"type"_qs, u"audio_frame"_qs},
        {u"source"_qs, u"microphone"_qs},
        {u"sequence"_qs, qint64{41}},
        {u"timestamp_ms"_qs, qint64{1'767'258'000'123}},
        {u"bytes"_qs, QByteArray("\x01\x00\xff\x7f", 4)},
        {u"rms"_qs, 0.25},
    };
    const QString frameText = u"data {bytes=0100ff7f:QByteArray, rms=0.25:double, sequence=41:qlonglong, "
                              "source=microphone:QString, timestamp_ms=1767258000123:qlonglong, "
                              "type=audio_frame:QString}"_qs;
    const struct {
        const char* name;
        Script script;
        QStringList log;
    } cases[] = {
        {"events of each kind in order, an error among them, then the end and nothing after it",
         {[&](const EventSink& sink, StreamSubscription&) {
              sink.success(qint64{7});
              sink.success(frame);
              sink.error(u"glitch"_qs, u"frame dropped"_qs, qint64{5});
              sink.success(QVariantList{true, u"x"_qs, 1.5});
              sink.success(u"after the error"_qs);
              sink.endOfStream();
              // The sink has ended, so neither this event nor the second end may add to the log.
              sink.success(qint64{8});
              sink.endOfStream();
          },
          true},
         {u"data 7:qlonglong"_qs, frameText, u"error PlatformException(glitch, frame dropped, 5)"_qs,
          u"data [true:bool, x:QString, 1.5:double]"_qs, u"data after the error:QString"_qs, u"done"_qs}},
        {"a burst then the end: every event before the end",
         {[](const EventSink& sink, StreamSubscription&) {
              // The loop sends everything without returning to the event loop, so the end is
              // issued while earlier events may still be waiting; it must not overtake them.
              for (qint64 i = 0; i < 4; ++i)
                  sink.success(i);
              sink.endOfStream();
          },
          true},
         {u"data 0:qlonglong"_qs, u"data 1:qlonglong"_qs, u"data 2:qlonglong"_qs, u"data 3:qlonglong"_qs, u"done"_qs}},
        {"a cancel reaches the host, and what was on its way is never heard",
         {[](const EventSink& sink, StreamSubscription& subscription) {
              // These three calls run without a turn of the event loop between them. Event 1 is
              // still on its way when the app cancels, and 2 is sent before the host can have
              // heard of it. Neither is logged, leaving the host's cancel alone.
              sink.success(qint64{1});
              subscription.cancel();
              sink.success(qint64{2});
          },
          false},
         {u"host heard cancel"_qs}},
    };
    for (const auto& [name, script, log] : cases) {
        SCOPED_TRACE(name);
        // Each script gets fresh carriers, so no handler or late message from one case can reach
        // the next.
        InProcess inProcess;
        EXPECT_EQ(heard(inProcess, script), log) << "in one process";
        BetweenProcesses betweenProcesses;
        EXPECT_EQ(heard(betweenProcesses, script), log) << "between processes";
    }
}

} // namespace
} // namespace vantoro
