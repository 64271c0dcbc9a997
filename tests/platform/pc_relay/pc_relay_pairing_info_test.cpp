#include "platform/pc_relay/canonical_pairing_address.h"
#include "platform/pc_relay/pc_relay_pairing_info.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

const QString kToken = u"AbCdEfGhIjKlMnOpQrStUvWxYz0123456789-_AbCd"_qs + u"e"_qs;
const QString kPin = u"pInPiNpInPiNpInPiNpInPiNpInPiNpInPiNpIn-_0"_qs + u"Z"_qs;

PcRelayPairingInfo info(PcRelayWirePurpose purpose)
{
    return {
        .host = u"192.168.1.20"_qs,
        .port = 1212,
        .protocolVersion = purpose == PcRelayWirePurpose::writtenTest ? 2 : 1,
        .purpose = purpose,
        .token = kToken,
        .certificatePin = kPin,
    };
}

QString readerMessage(const QString& text, PcRelayWirePurpose purpose, PcRelayHostRules rules = {})
{
    const auto parsed = PcRelayPairingInfo::parseSecure(text, purpose, rules);
    if (parsed.ok())
        return u"ok"_qs;
    const auto* format = dynamic_cast<const FormatException*>(parsed.failure().get());
    return format ? format->message() : parsed.failure()->toString();
}

TEST(PcRelayPairingInfoTest, WritesTheSecureAddressOfBothPurposesAndReadsItBack)
{
    EXPECT_EQ(info(PcRelayWirePurpose::writtenTest).pairingAddress(),
              u"wss://192.168.1.20:1212/?v=2&purpose=written_test&token="_qs + kToken + u"&pin="_qs + kPin);
    EXPECT_EQ(info(PcRelayWirePurpose::interview).pairingAddress(),
              u"wss://192.168.1.20:1212/?v=1&purpose=interview&token="_qs + kToken + u"&pin="_qs + kPin);
    for (const auto purpose : {PcRelayWirePurpose::writtenTest, PcRelayWirePurpose::interview}) {
        const auto parsed
            = PcRelayPairingInfo::parseSecure(u"  "_qs + info(purpose).pairingAddress() + u" "_qs, purpose);
        ASSERT_TRUE(parsed.ok()) << readerMessage(info(purpose).pairingAddress(), purpose).toStdString();
        EXPECT_EQ(parsed.value(), info(purpose));
        EXPECT_EQ(parsed.value().webSocketUri().toString(), u"wss://192.168.1.20:1212/"_qs);
    }
}

TEST(PcRelayPairingInfoTest, RefusesEveryNonCanonicalAddressWithTheFirstStepItFails)
{
    const QString good = info(PcRelayWirePurpose::writtenTest).pairingAddress();
    const QString rest = u"token="_qs + kToken + u"&pin="_qs + kPin;
    struct Case {
        QString text;
        QString message;
    };
    const QList<Case> cases{
        {good + u"\n"_qs, u"Invalid written-test pairing payload"_qs},
        {good + QString(513 - good.size(), u' '), u"Invalid written-test pairing payload"_qs},
        {QString(), u"Invalid written-test pairing payload"_qs},
        {u"WSS"_qs + good.mid(3), u"Written-test pairing URI must use the canonical wss format"_qs},
        {u"ws"_qs + good.mid(3), u"Written-test pairing URI must use the canonical wss format"_qs},
        {good + u"#x"_qs, u"Written-test pairing URI must use the canonical wss format"_qs},
        {u"wss://192.168.1.20:1212?v=2&purpose=written_test&"_qs + rest,
         u"Written-test pairing URI must use the canonical wss format"_qs},
        {u"wss://192.168.1.20/?v=2&purpose=written_test&"_qs + rest,
         u"Written-test pairing URI must use the canonical wss format"_qs},
        {u"wss://u@192.168.1.20:1212/?v=2&purpose=written_test&"_qs + rest,
         u"Written-test pairing URI must use the canonical wss format"_qs},
        {u"192.168.1.20:1212"_qs, u"Written-test pairing URI must use the canonical wss format"_qs},
        {u"wss://127.0.0.1:1212/?v=2&purpose=written_test&"_qs + rest,
         u"PC relay host must be a non-loopback IPv4 address"_qs},
        {u"wss://192.168.01.5:1212/?v=2&purpose=written_test&"_qs + rest,
         u"PC relay host must be a non-loopback IPv4 address"_qs},
        {u"wss://192.168.1.5:0/?v=2&purpose=written_test&"_qs + rest, u"PC relay port must be between 1 and 65535"_qs},
        {good + u"&x=1"_qs, u"Written-test pairing URI has invalid query parameters"_qs},
        {good + u"&v=2"_qs, u"Written-test pairing URI has invalid query parameters"_qs},
        {u"wss://192.168.1.20:1212/?v=2&purpose=written_test&token="_qs + kToken,
         u"Written-test pairing URI has invalid query parameters"_qs},
        {u"wss://192.168.1.20:1212/?v=3&purpose=written_test&"_qs + rest,
         u"Written-test pairing URI has invalid credentials"_qs},
        {u"wss://192.168.1.20:1212/?v=1&purpose=interview&"_qs + rest,
         u"Written-test pairing URI has invalid credentials"_qs},
        {u"wss://192.168.1.20:1212/?v=2&purpose=written_test&token="_qs + kToken.left(42) + u"&pin="_qs + kPin,
         u"Written-test pairing URI has invalid credentials"_qs},
        {u"wss://192.168.1.20:1212/?v=2&purpose=written_test&token="_qs + kToken + u"&pin="_qs + kPin.left(42),
         u"Written-test pairing URI has an invalid certificate pin"_qs},
        {u"wss://192.168.1.20:1212/?v=2&purpose=written_test&token="_qs + kToken + u"&pin="_qs,
         u"Written-test pairing URI has an invalid certificate pin"_qs},
        {u"wss://192.168.1.20:1212/?purpose=written_test&v=2&"_qs + rest,
         u"Written-test pairing URI must use the canonical encoding"_qs},
        {u"wss://192.168.1.20:01212/?v=2&purpose=written_test&"_qs + rest,
         u"Written-test pairing URI must use the canonical encoding"_qs},
    };
    for (const Case& each : cases)
        EXPECT_EQ(readerMessage(each.text, PcRelayWirePurpose::writtenTest), each.message) << each.text.toStdString();

    EXPECT_EQ(readerMessage(good, PcRelayWirePurpose::interview), u"Interview pairing URI has invalid credentials"_qs);
    EXPECT_EQ(readerMessage(u"\t"_qs, PcRelayWirePurpose::interview), u"Invalid interview pairing payload"_qs);
}

TEST(PcRelayPairingInfoTest, TheScannersReaderKeepsOnlyTheAddressOfTheScreensPurpose)
{
    const QString interview = info(PcRelayWirePurpose::interview).pairingAddress();
    const QString writtenTest = info(PcRelayWirePurpose::writtenTest).pairingAddress();
    const Result<QString> pasted
        = readCanonicalPairingAddress(u"  "_qs + interview + u" "_qs, PcRelayPurpose::interview);
    ASSERT_TRUE(pasted.ok());
    EXPECT_EQ(pasted.value(), interview);
    EXPECT_EQ(readCanonicalPairingAddress(writtenTest, PcRelayPurpose::writtenTest).value(), writtenTest);
    EXPECT_TRUE(readCanonicalPairingAddress(writtenTest, PcRelayPurpose::interview).error());
    EXPECT_TRUE(readCanonicalPairingAddress(interview, PcRelayPurpose::writtenTest).error());
    EXPECT_TRUE(readCanonicalPairingAddress(u"192.168.1.20:1212"_qs, PcRelayPurpose::interview).error());
}

TEST(PcRelayPairingInfoTest, AcceptsLoopbackOnlyWhenAllowed)
{
    PcRelayPairingInfo loopback = info(PcRelayWirePurpose::interview);
    loopback.host = u"127.0.0.1"_qs;
    EXPECT_EQ(readerMessage(loopback.pairingAddress(), PcRelayWirePurpose::interview),
              u"PC relay host must be a non-loopback IPv4 address"_qs);
    EXPECT_EQ(readerMessage(loopback.pairingAddress(), PcRelayWirePurpose::interview, {.loopbackAllowed = true}),
              u"ok"_qs);
    loopback.host = u"0.0.0.0"_qs;
    EXPECT_EQ(readerMessage(loopback.pairingAddress(), PcRelayWirePurpose::interview, {.loopbackAllowed = true}),
              u"PC relay host must be a non-loopback IPv4 address"_qs);
}

} // namespace
} // namespace vantoro
