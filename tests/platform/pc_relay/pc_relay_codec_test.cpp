#include "platform/pc_relay/pc_relay_codec.h"

#include <gtest/gtest.h>

#include "utils/json.h"

#include <QRandomGenerator>

namespace vantoro {
namespace {

const PcRelayCodec kCodec;

std::optional<PcRelayEvent> parsed(const QString& frame)
{
    const auto event = kCodec.parseEvent(frame);
    EXPECT_TRUE(event.ok()) << frame.toStdString();
    return event.ok() ? event.value() : std::nullopt;
}

TEST(PcRelayCodecTest, WritesFramesWithTheirKeysInOrder)
{
    const PcRelayPairingInfo info{.host = u"10.0.0.2"_qs,
                                  .port = 1212,
                                  .protocolVersion = 1,
                                  .purpose = PcRelayWirePurpose::interview,
                                  .token = u"t"_qs,
                                  .certificatePin = u"p"_qs};
    EXPECT_EQ(kCodec.encodeHello(info).value(),
              uR"({"action":"hello","protocol_version":1,"purpose":"interview","token":"t"})"_qs);
    EXPECT_EQ(kCodec.encodeReady(2, PcRelayWirePurpose::writtenTest),
              uR"({"type":"ready","protocol_version":2,"purpose":"written_test"})"_qs);
    EXPECT_EQ(kCodec.encodeAck(u"screenshot"_qs, u"r1"_qs), uR"({"type":"ack","action":"screenshot","request_id":"r1"})"_qs);
    EXPECT_EQ(kCodec.encodeError(u"busy"_qs, u"m"_qs, u""_qs), uR"({"type":"error","code":"busy","message":"m"})"_qs);
    EXPECT_EQ(kCodec.encodeScreenshotRequest(QString()), uR"({"action":"screenshot"})"_qs);

    for (const auto& broken : {PcRelayPairingInfo{.protocolVersion = 2, .purpose = PcRelayWirePurpose::interview, .token = u"t"_qs},
                               PcRelayPairingInfo{.protocolVersion = 2, .purpose = PcRelayWirePurpose::writtenTest}}) {
        const auto hello = kCodec.encodeHello(broken);
        ASSERT_TRUE(hello.error());
        EXPECT_EQ(dynamic_cast<const FormatException&>(*hello.failure()).message(),
                  u"Secure PC relay pairing information required"_qs);
    }
}

TEST(PcRelayCodecTest, RoundTripsAudioAndScreenshotsThroughTheirFrames)
{
    for (const qsizetype size : {0, 1, 15, 16, 17, 3200}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& byte : bytes)
            byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
        EXPECT_EQ(kCodec.encryptAudio(bytes).size(), (size / 16 + 1) * 16);
        const auto event = parsed(kCodec.encodeAudioMessage(PcRelayAudioType::microphone, bytes));
        ASSERT_TRUE(event && std::holds_alternative<PcRelayAudioEvent>(*event));
        EXPECT_EQ(std::get<PcRelayAudioEvent>(*event).type, PcRelayAudioType::microphone);
        EXPECT_EQ(std::get<PcRelayAudioEvent>(*event).bytes, bytes);

        const QString base64 = QString::fromLatin1(bytes.toBase64());
        EXPECT_EQ(kCodec.shiftBase64Decode(kCodec.shiftBase64Encode(base64)), base64);
        const QString frame = kCodec.encodeScreenshotMessage(base64, u"r"_qs, u"recognize"_qs);
        if (!base64.isEmpty()) {
            EXPECT_FALSE(frame.contains(base64));
        }
        const auto shot = parsed(frame);
        if (base64.isEmpty()) {
            EXPECT_FALSE(shot);
            continue;
        }
        ASSERT_TRUE(shot && std::holds_alternative<PcRelayScreenshotEvent>(*shot));
        EXPECT_EQ(std::get<PcRelayScreenshotEvent>(*shot).dataUri(), u"data:image/png;base64,"_qs + base64);
        EXPECT_EQ(std::get<PcRelayScreenshotEvent>(*shot).requestId, u"r"_qs);
    }
}

TEST(PcRelayCodecTest, ReadsOnlyCompleteFramesAndFailsOnlyOnBrokenTextOrAudio)
{
    struct Case {
        QString frame;
        int kind; // -1 none, else the variant's index
    };
    const QString scrambled = kCodec.shiftBase64Encode(u"iVBORw0KGgo="_qs);
    const QList<Case> cases{
        {uR"({"type":"ready","protocol_version":2,"purpose":"written_test"})"_qs, 0},
        {uR"({"type":"ready","protocol_version":"2","purpose":"written_test"})"_qs, -1},
        {uR"({"type":"ready","protocol_version":2,"purpose":"other"})"_qs, -1},
        {uR"({"type":"ack","action":"screenshot","request_id":"a"})"_qs, 1},
        {uR"({"type":"ack","action":"screenshot","request_id":""})"_qs, -1},
        {uR"({"type":"error","code":"c","message":"m","request_id":""})"_qs, 2},
        {uR"({"type":"error","code":"c"})"_qs, -1},
        {uR"({"type":"audio","message":""})"_qs, -1},
        {QString::fromStdString(Json{{"type", "screenshot"}, {"data", scrambled.toStdString()}}.dump()), 3},
        {QString::fromStdString(Json{{"type", "recognize"}, {"message", nullptr}, {"data", scrambled.toStdString()}}.dump()), 3},
        {uR"({"type":"unknown"})"_qs, -1},
        {uR"([1,2])"_qs, -1},
    };
    for (const Case& each : cases) {
        const auto event = parsed(each.frame);
        EXPECT_EQ(event ? static_cast<int>(event->index()) : -1, each.kind) << each.frame.toStdString();
    }
    const auto error = parsed(uR"({"type":"error","code":"c","message":"m","request_id":""})"_qs);
    EXPECT_EQ(std::get<PcRelayErrorEvent>(*error).requestId, std::nullopt);

    for (const QString& broken : {u"not json"_qs, uR"({"type":"audio","message":"***"})"_qs,
                                  uR"({"type":"micaudio","message":"AAAA"})"_qs})
        EXPECT_TRUE(kCodec.parseEvent(broken).error()) << broken.toStdString();
}

TEST(PcRelayCodecTest, LooksUpWireTextsInDeclaredOrder)
{
    EXPECT_EQ(pcRelayWirePurposeFromWireValue(u"written_test"_qs), PcRelayWirePurpose::writtenTest);
    EXPECT_EQ(pcRelayAudioTypeFromWireType(u"micaudio"_qs), PcRelayAudioType::microphone);
    EXPECT_EQ(pcRelayCommandTypeFromAction(u"recognize"_qs), PcRelayCommandType::recognize);
    EXPECT_EQ(pcRelayCommandTypeFromAction(u"Screenshot"_qs), std::nullopt);
    EXPECT_EQ(enumText(PcRelayWirePurpose::writtenTest), u"PcRelayWirePurpose.writtenTest"_qs);
}

} // namespace
} // namespace vantoro
