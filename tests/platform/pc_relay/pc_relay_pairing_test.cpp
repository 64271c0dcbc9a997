#include "pc_relay_rig.h"

#include "platform/pc_relay/pc_relay_client_exception.h"
#include "support/eventually.h"
#include "support/fake_socket_server.h"
#include "support/recording_tcp_proxy.h"
#include "support/run_task.h"
#include "support/test_certificate.h"
#include "utils/network_exception.h"

#include <gtest/gtest.h>

#include <QFile>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;

const QString kPngBase64 = u"iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="_qs;

template<typename E, typename T>
const E* failureAs(const Result<T>& result)
{
    return result.error() ? dynamic_cast<const E*>(result.failure().get()) : nullptr;
}

template<typename T>
std::string describe(const Result<T>& result)
{
    return result.error() ? result.failure()->toString().toStdString() : "ok";
}

TEST(PcRelayPairingTest, AWrittenTestPhonePairsAndReceivesTheScreenshotItAskedFor)
{
    PcRelayRig rig;
    const PcRelayServerEndpoint endpoint = rig.start(PcRelayWirePurpose::writtenTest);
    EXPECT_EQ(endpoint.protocolVersion, 2);
    EXPECT_EQ(endpoint.token.size(), 43);
    EXPECT_EQ(endpoint.expiresAt, rig.clock.now().addSecs(300));
    EXPECT_EQ(runTask(rig.server.start(PcRelayWirePurpose::writtenTest)).value(), endpoint);

    const auto client = rig.pair(endpoint.pairingAddress(), PcRelayWirePurpose::writtenTest);
    ASSERT_TRUE(client.ok()) << describe(client);
    EXPECT_TRUE(client.value()->isAuthenticated());
    EXPECT_TRUE(eventually([&] { return rig.connectedChanges == QList<bool>{true}; }, 5s));

    QList<PcRelayEvent> events;
    const StreamSubscription listening
        = client.value()->events().listen({.onData = [&](const PcRelayEvent& event) { events.append(event); }});
    ASSERT_TRUE(client.value()->requestScreenshotV2(u"r1"_qs).ok());
    ASSERT_TRUE(eventually([&] { return !rig.commands.isEmpty() && !events.isEmpty(); }, 5s));
    EXPECT_EQ(rig.commands.front(), (PcRelayCommand{.action = u"screenshot"_qs, .requestId = u"r1"_qs}));
    EXPECT_TRUE(std::holds_alternative<PcRelayAckEvent>(events.front()));

    EXPECT_FALSE(rig.server.sendScreenshot(kPngBase64, u"other"_qs, u"screenshot"_qs));
    EXPECT_TRUE(rig.server.sendScreenshot(kPngBase64, u"r1"_qs, u"screenshot"_qs));
    ASSERT_TRUE(eventually([&] { return events.size() == 2; }, 5s));
    const auto& shot = std::get<PcRelayScreenshotEvent>(events.back());
    EXPECT_EQ(shot.dataUri(), u"data:image/png;base64,"_qs + kPngBase64);
    EXPECT_EQ(shot.requestId, u"r1"_qs);
    // Answered: a second answer to the same request has nothing to go to.
    EXPECT_FALSE(rig.server.sendScreenshot(kPngBase64, u"r1"_qs, u"screenshot"_qs));

    runTask(rig.server.stop());
    EXPECT_EQ(rig.connectedChanges, (QList<bool>{true, false}));
    const auto restarted = runTask(rig.server.start(PcRelayWirePurpose::writtenTest));
    EXPECT_NE(restarted.value().token, endpoint.token);
}

TEST(PcRelayPairingTest, AnInterviewPhonePairsAndReceivesBothSoundsAsRawPcm)
{
    PcRelayRig rig;
    const PcRelayServerEndpoint endpoint = rig.start(PcRelayWirePurpose::interview);
    EXPECT_EQ(endpoint.pairingAddress().left(endpoint.pairingAddress().indexOf(u"&token="_qs)),
              u"wss://127.0.0.1:"_qs + QString::number(endpoint.port) + u"/?v=1&purpose=interview"_qs);
    EXPECT_FALSE(rig.server.sendSystemAudio("before pairing"));

    const auto client = rig.pair(endpoint.pairingAddress(), PcRelayWirePurpose::interview);
    ASSERT_TRUE(client.ok()) << describe(client);
    QList<InterviewAudioPacket> packets;
    const StreamSubscription listening = client.value()->relayedAudio().listen(
        {.onData = [&](const InterviewAudioPacket& packet) { packets.append(packet); }});
    ASSERT_TRUE(eventually([&] { return rig.connectedChanges == QList<bool>{true}; }, 5s));
    EXPECT_TRUE(rig.server.sendSystemAudio(QByteArray(3200, 'a')));
    EXPECT_TRUE(rig.server.sendMicrophoneAudio(QByteArray(3200, 'm')));
    ASSERT_TRUE(eventually([&] { return packets.size() == 2; }, 5s));
    EXPECT_EQ(packets[0], (InterviewAudioPacket{.source = InterviewAudioPacketSource::system,
                                                .format = InterviewAudioPacketFormat::pcmS16le16kMono,
                                                .bytes = QByteArray(3200, 'a')}));
    EXPECT_EQ(packets[1].source, InterviewAudioPacketSource::microphone);
    EXPECT_EQ(packets[1].bytes, QByteArray(3200, 'm'));
    EXPECT_TRUE(client.value()->requestScreenshotV2(u"r"_qs).error());
}

TEST(PcRelayPairingTest, EveryOtherDesktopIsRefusedBeforeTheWebSocketOpens)
{
    PcRelayRig rig;
    const PcRelayServerEndpoint endpoint = rig.start(PcRelayWirePurpose::writtenTest);
    PcRelayRig otherInstall;
    const PcRelayServerEndpoint other = otherInstall.start(PcRelayWirePurpose::writtenTest);
    ASSERT_NE(other.certificatePin, endpoint.certificatePin);
    FakeSocketServer plain;
    plain.server().setHandshakeTimeout(50ms);
    // A certificate authority's certificate for the right host.
    FakeSocketServer authoritySigned(QWebSocketServer::SecureMode);

    struct Case {
        const char* name;
        QString address;
    };
    const QList<Case> cases{
        {"another install's certificate", PcRelayRig::addressVia(other, other.port, endpoint.certificatePin)},
        {"a plain web socket server", PcRelayRig::addressVia(endpoint, plain.baseUrl().port())},
        {"a wrong pin", PcRelayRig::addressVia(endpoint, endpoint.port, QString(43, u'A'))},
        {"a certificate authority's certificate", PcRelayRig::addressVia(endpoint, authoritySigned.baseUrl().port())},
    };
    for (const Case& each : cases) {
        const auto client = rig.pair(each.address, PcRelayWirePurpose::writtenTest);
        EXPECT_NE(failureAs<NetworkException>(client), nullptr) << each.name << ": " << describe(client);
    }
    EXPECT_TRUE(plain.handshakes().empty());
    EXPECT_TRUE(authoritySigned.handshakes().empty());
    EXPECT_TRUE(otherInstall.connectedChanges.isEmpty());
    EXPECT_TRUE(rig.connectedChanges.isEmpty());

    QString withoutPin = endpoint.pairingAddress();
    withoutPin.truncate(withoutPin.indexOf(u"&pin="_qs));
    for (const QString& address : {withoutPin, endpoint.address()}) {
        const auto client = rig.pair(address, PcRelayWirePurpose::writtenTest);
        EXPECT_NE(failureAs<FormatException>(client), nullptr) << describe(client);
    }
}

TEST(PcRelayPairingTest, ACodeServesOnePairingOnly)
{
    PcRelayRig rig;
    const PcRelayServerEndpoint endpoint = rig.start(PcRelayWirePurpose::writtenTest);
    const auto first = rig.pair(endpoint.pairingAddress(), PcRelayWirePurpose::writtenTest);
    ASSERT_TRUE(first.ok()) << describe(first);
    runTask(first.value()->close());
    ASSERT_TRUE(eventually([&] { return rig.connectedChanges == QList<bool>{true, false}; }, 5s));

    // Whoever saw the code while it was shown cannot pair with it now.
    const auto second = rig.pair(endpoint.pairingAddress(), PcRelayWirePurpose::writtenTest);
    const auto* refused = failureAs<PcRelayClientException>(second);
    ASSERT_NE(refused, nullptr) << describe(second);
    EXPECT_EQ(refused->code(), u"pairing_expired"_qs);

    runTask(rig.server.stop());
    const PcRelayServerEndpoint renewed = rig.start(PcRelayWirePurpose::writtenTest);
    const auto next = rig.pair(renewed.pairingAddress(), PcRelayWirePurpose::writtenTest);
    EXPECT_TRUE(next.ok()) << describe(next);
}

TEST(PcRelayPairingTest, APhoneThatFallsSilentIsLetGoWithinTwentySeconds)
{
    PcRelayRig rig;
    const PcRelayServerEndpoint endpoint = rig.start(PcRelayWirePurpose::interview);
    RecordingTcpProxy network(static_cast<quint16>(endpoint.port));
    const auto phone = rig.pair(PcRelayRig::addressVia(endpoint, network.port()), PcRelayWirePurpose::interview);
    ASSERT_TRUE(phone.ok()) << describe(phone);

    // A phone that answers stays paired however long the desktop asks.
    for (int second = 0; second < 60; second += 5) {
        const qint64 before = network.bytesToTarget();
        rig.clock.advance(5s);
        ASSERT_TRUE(eventually([&] { return network.bytesToTarget() > before; }, 5s)) << "no answer at " << second;
    }
    EXPECT_EQ(rig.connectedChanges, QList<bool>{true});

    // Its network drops: nothing more reaches the desktop, and nothing says goodbye.
    network.alterToTarget = [](QByteArray& chunk, qint64) { chunk.clear(); };
    rig.clock.advance(15s);
    EXPECT_TRUE(eventually([&] { return rig.connectedChanges == QList<bool>{true, false}; }, 5s));
    EXPECT_FALSE(rig.server.sendSystemAudio("after the drop"));
}

QByteArray testTone()
{
    QByteArray pcm;
    for (int i = 0; i < 1600; ++i) {
        const auto sample = static_cast<qint16>((i % 36) < 18 ? 9000 + i % 5 : -9000 - i % 3);
        pcm.append(static_cast<char>(sample & 0xff)).append(static_cast<char>((sample >> 8) & 0xff));
    }
    return pcm;
}

TEST(PcRelayPairingTest, WhatCrossesTheNetworkHoldsNoTokenImageOrSound)
{
    const QByteArray tone = testTone();
    for (const auto purpose : {PcRelayWirePurpose::writtenTest, PcRelayWirePurpose::interview}) {
        PcRelayRig rig;
        const PcRelayServerEndpoint endpoint = rig.start(purpose);
        RecordingTcpProxy proxy(static_cast<quint16>(endpoint.port));
        const auto phone = rig.pair(PcRelayRig::addressVia(endpoint, proxy.port()), purpose);
        ASSERT_TRUE(phone.ok()) << describe(phone);
        int received = 0;
        const StreamSubscription listening
            = phone.value()->events().listen({.onData = [&](const PcRelayEvent&) { ++received; }});
        if (purpose == PcRelayWirePurpose::writtenTest) {
            ASSERT_TRUE(phone.value()->requestScreenshotV2(u"r1"_qs).ok());
            ASSERT_TRUE(eventually([&] { return !rig.commands.isEmpty(); }, 5s));
            EXPECT_TRUE(rig.server.sendScreenshot(kPngBase64, u"r1"_qs, u"screenshot"_qs));
        } else {
            EXPECT_TRUE(rig.server.sendSystemAudio(tone));
            EXPECT_TRUE(rig.server.sendMicrophoneAudio(tone));
        }
        ASSERT_TRUE(eventually([&] { return received == 2; }, 5s));

        const QByteArray& wire = proxy.recorded();
        EXPECT_GT(wire.size(), tone.size() / 2);
        for (const QByteArray& secret : {endpoint.token.toLatin1(), QByteArray("iVBORw0KGgo"), QByteArray("\x89PNG"),
                                         tone.mid(400, 16), tone.toBase64().mid(400, 16),
                                         PcRelayCodec().encryptAudio(tone).toBase64().mid(400, 16)})
            EXPECT_FALSE(wire.contains(secret)) << enumText(purpose).toStdString() << " " << secret.toStdString();
    }
}

TEST(PcRelayPairingTest, TheCertificateOutlivesARestartAndIsMadeAnewWhenUnreadable)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"relay"_qs);
    const auto first = PcRelayCertificateStore(path).identity();
    ASSERT_TRUE(first.ok()) << describe(first);
    EXPECT_EQ(first.value().pin().size(), 43);
    const auto othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString& kept : {path, PcRelayCertificateStore(path).privateKeyPath(),
                                PcRelayCertificateStore(path).certificatePath()})
        EXPECT_EQ(QFile::permissions(kept) & othersMay, 0) << kept.toStdString();
    EXPECT_EQ(PcRelayCertificateStore(path).identity().value().pin(), first.value().pin());

    QFile key(PcRelayCertificateStore(path).privateKeyPath());
    ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write("-----BEGIN PRIVATE KEY-----\ngarbage\n-----END PRIVATE KEY-----\n");
    key.close();
    const auto remade = PcRelayCertificateStore(path).identity();
    ASSERT_TRUE(remade.ok()) << describe(remade);
    EXPECT_NE(remade.value().pin(), first.value().pin());
    EXPECT_EQ(PcRelayCertificateStore(path).identity().value().pin(), remade.value().pin());
}

} // namespace
} // namespace vantoro::test
