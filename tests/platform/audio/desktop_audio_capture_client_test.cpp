/*
 * Drives the channel-based audio capture client against a scripted host joined to it by an
 * in-process messenger pair. Calls go from the client to the host, which records them and answers
 * from its script; events go the other way, are decoded by the client and end up in a Heard
 * record. The tests pin down the exact arguments sent, how loosely or strictly replies and events
 * are read, how failures are worded, and when the client subscribes to the host's event stream or
 * leaves it. Messages arrive on later turns of the event loop, so the tests wait for a visible
 * effect before they check.
 */
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/audio/desktop_audio_capture_channels.h"
#include "platform/channels/local_messenger_pair.h"
#include "support/printers.h"
#include "support/result_text.h"
#include "support/run_task.h"
#include "support/scripted_capture_host.h"
#include "support/virtual_clock.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace vantoro {
namespace {

using namespace desktop_audio_capture;
using test::failureText;
using test::runTask;
using test::text;

// Everything one listener heard, in order.
struct Heard {
    // Grows in arrival order; sendAndSettle() relies on this when it looks for its marker at the
    // back.
    std::vector<DesktopAudioCaptureEvent> events;
    QStringList errors;
    bool done = false;

    Stream<DesktopAudioCaptureEvent>::Handlers handlers()
    {
        // The lambdas hold a pointer to this record, so it must stay where it is while the
        // subscription lasts. The tests declare it before the subscription, which is therefore
        // destroyed first.
        return {
            .onData = [this](const DesktopAudioCaptureEvent& event) { events.push_back(event); },
            .onError = [this](const Failure& failure) { errors << failure->toString(); },
            .onDone = [this] { done = true; },
        };
    }
};

// The method and the sources it sent, or that it sent no arguments.
QString describeCall(const MethodCall& call)
{
    // A call without arguments is told apart from one with an empty source list: checkPermissions
    // gives just its name, while a list gives text such as "start system,microphone".
    if (!call.arguments.isValid())
        return call.method;
    return call.method + u' ' + call.arguments.toMap().value(text(kSourcesArgument)).toStringList().join(u',');
}

class DesktopAudioCaptureClientTest : public ::testing::Test {
protected:
    // Host events arrive in order on later turns: once this marker is heard, so is all before it.
    void sendAndSettle(Heard& heard, const QVariant& event)
    {
        // A malformed event leaves nothing to wait for, so the marker sent behind it ends the wait
        // in both cases. After a dropped event the list is just the marker, after a decoded one it
        // is the event and then the marker.
        m_host.sendRaw(event);
        m_host.sendStatus(u"marker"_qs, QString());
        // Must equal what the client decodes from the status sent above, with no source and an
        // empty message; otherwise the wait runs into its five seconds.
        const auto marker
            = DesktopAudioCaptureEvent(DesktopAudioStatusEvent{.source = {}, .state = u"marker"_qs, .message = {}});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.events.empty() && heard.events.back() == marker; }, 5000));
        // Removes the marker, so the caller sees just what its own event produced.
        heard.events.pop_back();
    }

    // The order matters: the host and the client are built from the two sides of the pair, and the
    // client also takes the clock. In destruction the client and the host go first.
    test::VirtualClock m_clock;
    LocalMessengerPair m_pair;
    test::ScriptedCaptureHost m_host{m_pair.hostSide()};
    ChannelDesktopAudioCaptureClient m_client{m_pair.appSide(), m_clock};
};

TEST_F(DesktopAudioCaptureClientTest, SendsEachCallWithTheSourcesInTheirOrder)
{
    using Source = DesktopAudioCaptureSource;
    // No argument means both sources, as the first line of the expected list shows.
    EXPECT_TRUE(runTask(m_client.start()).ok());
    // The sources are given the other way round here, yet the host receives system,microphone: the
    // order sent is fixed and does not follow the caller's.
    EXPECT_TRUE(runTask(m_client.start({Source::microphone, Source::system})).ok());
    EXPECT_TRUE(runTask(m_client.start({Source::microphone})).ok());
    EXPECT_TRUE(runTask(m_client.requestPermissions()).ok());
    EXPECT_TRUE(runTask(m_client.requestPermissions({Source::system})).ok());
    EXPECT_TRUE(runTask(m_client.checkPermissions()).ok());
    EXPECT_TRUE(runTask(m_client.stop()).ok());

    QStringList sent;
    for (const MethodCall& call : m_host.calls())
        sent << describeCall(call);
    EXPECT_EQ(sent,
              (QStringList{u"start system,microphone"_qs, u"start system,microphone"_qs, u"start microphone"_qs,
                           u"requestPermissions system,microphone"_qs, u"requestPermissions system"_qs,
                           u"checkPermissions"_qs, u"stop"_qs}));
}

// Only a real boolean true grants a permission, and only a real boolean false reports the
// microphone device as missing. The two defaults point in opposite directions: an absent or
// mistyped grant reads as false, an absent or mistyped device entry as true. So a reply that is no
// map at all gives false, false, true.
TEST_F(DesktopAudioCaptureClientTest, ReadsPermissionMapsStrictly)
{
    const QString screen = text(kScreenCaptureGranted);
    const QString microphone = text(kMicrophoneGranted);
    const QString device = text(kMicrophoneDevicePresent);
    struct Row {
        const char* name;
        QVariant reply;
        DesktopAudioCapturePermissionStatus expected;
    };
    const Row rows[] = {
        {"both granted", test::ScriptedCaptureHost::permissionMap(true, true), {true, true, true}},
        {"both granted, no device key", QVariantMap{{screen, true}, {microphone, true}}, {true, true, true}},
        {"no map at all", QVariant(), {false, false, true}},
        {"a list is no map", QVariantList{true, true, true}, {false, false, true}},
        {"texts are no grants", QVariantMap{{screen, u"true"_qs}, {microphone, u"true"_qs}}, {false, false, true}},
        {"numbers are no grants", QVariantMap{{screen, 1}, {microphone, 1}}, {false, false, true}},
        {"device reported missing", QVariantMap{{microphone, false}, {device, false}}, {false, false, false}},
        {"device as text stays present", QVariantMap{{device, u"false"_qs}}, {false, false, true}},
    };
    for (const Row& row : rows) {
        // Both calls below get this same reply, which shows that checking and requesting read it
        // by the same rules.
        m_host.permissions = row.reply;
        const auto checked = runTask(m_client.checkPermissions());
        const auto requested = runTask(m_client.requestPermissions());
        // Stops here on a failure, because the next lines read the values.
        ASSERT_TRUE(checked.ok() && requested.ok()) << row.name;
        EXPECT_EQ(checked.value(), row.expected) << row.name << ": " << checked.value().toString().toStdString();
        EXPECT_EQ(requested.value(), row.expected) << row.name;
    }
}

// The code, message and details of a host error appear in the failure's text in that order, and a
// method the host does not implement becomes a MissingPluginException naming the method and the
// channel.
TEST_F(DesktopAudioCaptureClientTest, PassesTheHostsFailuresOnUnchanged)
{
    m_host.answer(text(kStop), MethodResult::error(u"busy"_qs, u"host busy"_qs, u"details"_qs));
    m_host.answer(text(kCheckPermissions), MethodResult::notImplemented());

    // No answer is scripted for start; it is the empty set of sources that makes this call fail,
    // with a code of its own and null details.
    EXPECT_EQ(failureText(runTask(m_client.start({}))),
              u"PlatformException(desktop_audio_start_failed, 未选择可采集的音频来源。, null)"_qs);
    EXPECT_EQ(failureText(runTask(m_client.stop())), u"PlatformException(busy, host busy, details)"_qs);
    const auto permissions = runTask(m_client.checkPermissions());
    ASSERT_TRUE(permissions.error());
    EXPECT_EQ(permissions.failure()->toString(),
              u"MissingPluginException(No implementation found for method checkPermissions on channel "
              "com.tervask.vantoro/desktop_audio_capture)"_qs);
}

TEST_F(DesktopAudioCaptureClientTest, WithoutAHostEveryCallReportsTheMissingService)
{
    // A pair of its own with nothing attached to the host side; the fixture's host sits on another
    // pair and does not hear these calls.
    LocalMessengerPair lonely;
    ChannelDesktopAudioCaptureClient client(lonely.appSide(), m_clock);
    EXPECT_TRUE(failureText(runTask(client.start())).startsWith(u"MissingPluginException"_qs));
    Heard heard;
    const auto subscription = client.events().listen(heard.handlers());
    // Without a host the stream does not stay silent: the listener gets one error and then the
    // end. Waiting for the end means the error, if any, has been heard too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.done; }, 5000));
    ASSERT_EQ(heard.errors.size(), 1);
    EXPECT_TRUE(heard.errors.first().startsWith(u"MissingPluginException"_qs));
}

TEST_F(DesktopAudioCaptureClientTest, DecodesEventsAndDropsMalformedOnes)
{
    // The length is given because the second byte is zero; without it the constructor would stop
    // there and keep a single byte.
    const QByteArray pcm("\x01\x00\xff\x7f", 4);
    const QDateTime sent = QDateTime::fromMSecsSinceEpoch(1767258000123);
    // Expected for frames that bring no usable time. One reading serves every row because the test
    // does not move the virtual clock.
    const QDateTime now = m_clock.now().toLocalTime();
    const auto system = DesktopAudioCaptureSource::system;
    const auto microphone = DesktopAudioCaptureSource::microphone;
    // Builds an event as the host would send it, from the channel's own key constants, so a
    // renamed key changes both sides together.
    auto map = [](std::initializer_list<std::pair<const char16_t*, QVariant>> entries) {
        QVariantMap result;
        for (const auto& [key, value] : entries)
            result.insert(text(key), value);
        return result;
    };
    struct Row {
        const char* name;
        QVariant value;
        // Without a value, the client must drop the event silently: no event, no error and no end
        // of the stream.
        std::optional<DesktopAudioCaptureEvent> expected;
    };
    // A frame needs a known source and real bytes, a level needs a source, and without them the
    // event is dropped. Other fields fall back: a sequence sent as the text 7 is read as 7, but
    // the real number 12.0 gives 0, and a missing time or a time of 0 gives the clock's now. An
    // rms sent as the text 0.25 is read as 0.25 and a missing peak is 0. Status and error events
    // survive without a source, and an error without a code or message gets the default texts.
    const Row rows[] = {
        {"frame",
         map({{kTypeKey, text(kAudioFrameType)},
              {kSourceKey, u"microphone"_qs},
              {kSequenceKey, 3},
              {kTimestampKey, sent.toMSecsSinceEpoch()},
              {kBytesKey, pcm}}),
         DesktopAudioFrameEvent{.source = microphone, .sequence = 3, .bytes = pcm, .timestamp = sent}},
        {"frame with a text sequence and no time",
         map({{kTypeKey, text(kAudioFrameType)},
              {kSourceKey, u"system"_qs},
              {kSequenceKey, u"7"_qs},
              {kBytesKey, pcm}}),
         DesktopAudioFrameEvent{.source = system, .sequence = 7, .bytes = pcm, .timestamp = now}},
        {"frame with a real sequence and time 0",
         map({{kTypeKey, text(kAudioFrameType)},
              {kSourceKey, u"system"_qs},
              {kSequenceKey, 12.0},
              {kTimestampKey, 0},
              {kBytesKey, pcm}}),
         DesktopAudioFrameEvent{.source = system, .sequence = 0, .bytes = pcm, .timestamp = now}},
        {"frame without bytes", map({{kTypeKey, text(kAudioFrameType)}, {kSourceKey, u"system"_qs}}), std::nullopt},
        {"frame with text for bytes",
         map({{kTypeKey, text(kAudioFrameType)}, {kSourceKey, u"system"_qs}, {kBytesKey, u"pcm"_qs}}), std::nullopt},
        {"frame from an unknown source",
         map({{kTypeKey, text(kAudioFrameType)}, {kSourceKey, u"speaker"_qs}, {kBytesKey, pcm}}), std::nullopt},
        {"frame without a source", map({{kTypeKey, text(kAudioFrameType)}, {kBytesKey, pcm}}), std::nullopt},
        {"level with a text rms and no peak",
         map({{kTypeKey, text(kLevelType)}, {kSourceKey, u"microphone"_qs}, {kRmsKey, u"0.25"_qs}}),
         DesktopAudioLevelEvent{.source = microphone, .rms = 0.25, .peak = 0}},
        {"level with numbers",
         map({{kTypeKey, text(kLevelType)}, {kSourceKey, u"system"_qs}, {kRmsKey, 0.5}, {kPeakKey, 1}}),
         DesktopAudioLevelEvent{.source = system, .rms = 0.5, .peak = 1}},
        {"level without a source", map({{kTypeKey, text(kLevelType)}, {kRmsKey, 0.5}}), std::nullopt},
        {"status",
         map({{kTypeKey, text(kStatusType)},
              {kStateKey, u"restarting"_qs},
              {kMessageKey, u"麦克风设备变化，正在重新连接。"_qs},
              {kSourceKey, u"microphone"_qs}}),
         DesktopAudioStatusEvent{
             .source = microphone, .state = u"restarting"_qs, .message = u"麦克风设备变化，正在重新连接。"_qs}},
        {"status without texts or a known source", map({{kTypeKey, text(kStatusType)}, {kSourceKey, 5}}),
         DesktopAudioStatusEvent{.source = std::nullopt, .state = {}, .message = {}}},
        {"error with everything",
         map({{kTypeKey, text(kErrorType)},
              {kCodeKey, u"desktop_audio_stream_stopped"_qs},
              {kMessageKey, u"stream stopped"_qs},
              {kSourceKey, u"system"_qs}}),
         DesktopAudioCaptureErrorEvent{
             .code = u"desktop_audio_stream_stopped"_qs, .message = u"stream stopped"_qs, .source = system}},
        {"error with nothing", map({{kTypeKey, text(kErrorType)}}),
         DesktopAudioCaptureErrorEvent{
             .code = u"desktop_audio_capture_failed"_qs, .message = u"Desktop audio failed"_qs, .source = {}}},
        {"unknown type", map({{kTypeKey, u"volume"_qs}, {kSourceKey, u"system"_qs}}), std::nullopt},
        {"no type", map({{kSourceKey, u"system"_qs}, {kBytesKey, pcm}}), std::nullopt},
        {"a list", QVariantList{text(kAudioFrameType), u"system"_qs, pcm}, std::nullopt},
    };

    Heard heard;
    const auto subscription = m_client.events().listen(heard.handlers());
    // Events sent before the host sees the subscription would have no listener, so the rows wait
    // for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_host.isListening(); }, 5000));
    for (const Row& row : rows) {
        sendAndSettle(heard, row.value);
        // The one expected event must be alone in the list: a row that decoded to two events would
        // fail as well.
        if (row.expected) {
            ASSERT_EQ(heard.events.size(), 1u) << row.name;
            EXPECT_TRUE(heard.events.front() == *row.expected) << row.name;
        } else {
            EXPECT_TRUE(heard.events.empty()) << row.name;
        }
        // Each row starts from an empty list, otherwise the size checks would count earlier rows.
        heard.events.clear();
    }
    // One subscription has lived through all the rows, so malformed events neither raised an error
    // nor ended the stream.
    EXPECT_TRUE(heard.errors.isEmpty());
    EXPECT_FALSE(heard.done);
}

TEST_F(DesktopAudioCaptureClientTest, ListenersShareOneHostSubscriptionFromFirstToLast)
{
    Heard first;
    Heard second;
    auto firstSubscription = m_client.events().listen(first.handlers());
    auto secondSubscription = m_client.events().listen(second.handlers());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_host.isListening(); }, 5000));
    m_host.sendLevel(u"system"_qs, 0.5, 0.75);
    // One level sent by the host reaches both listeners, so the client hands each event on to all
    // who listen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.events.size() == 1 && second.events.size() == 1; }, 5000));

    firstSubscription.cancel();
    // Calls reach the host in order: once this is answered, a cancel would have arrived.
    ASSERT_TRUE(runTask(m_client.checkPermissions()).ok());
    // The second listener still needs the stream, so the first one leaving must not reach the
    // host.
    EXPECT_EQ(m_host.cancelCount(), 0);
    m_host.sendLevel(u"system"_qs, 0.25, 0.5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.events.size() == 2; }, 5000));
    // The second listener has the new level by now, while the cancelled one still has just its
    // first.
    EXPECT_EQ(first.events.size(), 1u);

    secondSubscription.cancel();
    // Waited for before the next listen: until the cancel has arrived, isListening() could still
    // speak of the old subscription.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_host.cancelCount() == 1; }, 5000));

    Heard later;
    const auto laterSubscription = m_client.events().listen(later.handlers());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_host.isListening(); }, 5000));
    // Two in total: one shared by the first two listeners and one for the listener that came after
    // the cancel.
    EXPECT_EQ(m_host.listenCount(), 2);
    m_host.sendLevel(u"microphone"_qs, 0.1, 0.2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.events.size() == 1; }, 5000));
}

TEST_F(DesktopAudioCaptureClientTest, ChannelErrorsReachListenersAndTheEndLetsALaterListenerResubscribe)
{
    Heard heard;
    const auto subscription = m_client.events().listen(heard.handlers());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_host.isListening(); }, 5000));

    // An error does not end the stream. The level sent behind it is still delivered, and once it
    // is heard the error must have been heard as well.
    m_host.failStream(u"capture_broken"_qs, u"tap lost"_qs);
    m_host.sendLevel(u"system"_qs, 0.5, 0.5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.events.size() == 1; }, 5000));
    EXPECT_EQ(heard.errors, QStringList{u"PlatformException(capture_broken, tap lost, null)"_qs});

    // Unlike an error, the end closes the shared subscription. The first listener never cancels,
    // yet the next one makes the client listen at the host again, which brings the count to 2.
    m_host.endStream();
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.done; }, 5000));

    Heard later;
    const auto laterSubscription = m_client.events().listen(later.handlers());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_host.isListening(); }, 5000));
    EXPECT_EQ(m_host.listenCount(), 2);
    m_host.sendLevel(u"system"_qs, 0.5, 0.5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.events.size() == 1; }, 5000));
}

} // namespace
} // namespace vantoro
