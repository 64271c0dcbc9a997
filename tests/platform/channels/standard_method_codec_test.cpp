/*
 * Checks how method calls and their replies are laid out on top of the value codec. A call is two
 * values in a row, the method name and the arguments; a reply envelope is a kind byte followed by
 * one value for success or three for an error. Round trips go through the real encoders, while
 * malformed input is put together from single values, so that one part at a time can be left out
 * or given the wrong type.
 */
#include "platform/channels/platform_exception.h"
#include "platform/channels/standard_message_codec.h"
#include "platform/channels/standard_method_codec.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// Null for a success and for a failure of another kind. The pointer is borrowed from the result,
// which has to stay alive while it is used.
const PlatformException* platformException(const Result<QVariant>& result)
{
    return result.error() ? dynamic_cast<const PlatformException*>(result.failure().get()) : nullptr;
}

// Writes the parts back to back behind head, with no count, just as calls and envelopes hold them.
QByteArray values(std::initializer_list<QVariant> parts, QByteArray head = {})
{
    for (const QVariant& part : parts) {
        const auto written = StandardMessageCodec::encodeInto(head, part);
        EXPECT_TRUE(written.ok());
    }
    return head;
}

const QByteArray successKind(1, '\0');
const QByteArray errorKind(1, '\1');

TEST(StandardMethodCodecTest, MethodCallRoundTrips)
{
    const QVariantMap arguments{{u"source"_qs, u"system"_qs}, {u"rate"_qs, qint64(16000)}};
    const auto encoded = StandardMethodCodec::encodeMethodCall(u"listen"_qs, arguments);
    ASSERT_TRUE(encoded.ok());
    const auto decoded = StandardMethodCodec::decodeMethodCall(encoded.value());
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value().method, u"listen"_qs);
    EXPECT_EQ(decoded.value().arguments, QVariant(arguments));
}

TEST(StandardMethodCodecTest, EnvelopesRoundTrip)
{
    const QVariantList value{u"ok"_qs, qint64(3)};
    const auto success = StandardMethodCodec::decodeEnvelope(StandardMethodCodec::encodeSuccessEnvelope(value));
    ASSERT_TRUE(success.ok());
    EXPECT_EQ(success.value(), QVariant(value));

    // A missing message and an empty one must stay apart: the optional comes back unset for
    // nullopt and set to empty text for the last row.
    const struct {
        const char* name;
        std::optional<QString> message;
        QVariant details;
    } errors[] = {
        {"message and details", u"it failed"_qs, QVariantMap{{u"attempt"_qs, qint64(3)}}},
        {"neither", std::nullopt, QVariant()},
        {"empty message is not null", u""_qs, QVariant()},
    };
    for (const auto& [name, message, details] : errors) {
        SCOPED_TRACE(name);
        const auto decoded = StandardMethodCodec::decodeEnvelope(
            StandardMethodCodec::encodeErrorEnvelope(u"boom"_qs, message, details));
        const PlatformException* error = platformException(decoded);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code(), u"boom"_qs);
        EXPECT_EQ(error->message(), message);
        EXPECT_EQ(error->details(), details);
    }
}

// The envelope encoders return plain bytes and so cannot report a failure to their caller. The
// problem travels inside the envelope instead, as an error with the code bad_result that names the
// type, even when an error with the code boom was asked for.
TEST(StandardMethodCodecTest, ValueTheCodecCannotCarryBecomesBadResult)
{
    const QVariant unsupported = QDateTime::fromMSecsSinceEpoch(0);
    const QByteArray envelopes[] = {
        StandardMethodCodec::encodeSuccessEnvelope(unsupported),
        StandardMethodCodec::encodeErrorEnvelope(u"boom"_qs, std::nullopt, unsupported),
    };
    for (const QByteArray& envelope : envelopes) {
        const auto decoded = StandardMethodCodec::decodeEnvelope(envelope);
        const PlatformException* error = platformException(decoded);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code(), u"bad_result"_qs);
        ASSERT_TRUE(error->message());
        EXPECT_TRUE(error->message()->contains(u"QDateTime"_qs));
    }
}

TEST(StandardMethodCodecTest, RefusesMalformedMethodCalls)
{
    // Apart from the empty row and the one ending in ff, the bytes are valid values, so the
    // refusal has to come from their number or type.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"method name only", values({u"listen"_qs})},
        {"method name not text", values({qint64(1), QVariant()})},
        {"trailing value", values({u"listen"_qs, QVariant(), QVariant()})},
        {"undecodable arguments", values({u"listen"_qs}) + QByteArray::fromHex("ff")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const auto decoded = StandardMethodCodec::decodeMethodCall(bytes);
        ASSERT_TRUE(decoded.error());
        EXPECT_TRUE(dynamic_cast<const FormatException*>(decoded.failure().get()));
    }
}

TEST(StandardMethodCodecTest, RefusesMalformedEnvelopes)
{
    // An error needs code, message and details even when the last two are null. The unknown kind 2
    // is followed by a valid null, so the kind byte alone is at fault.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"unknown kind", values({QVariant()}, QByteArray(1, '\2'))},
        {"success without value", successKind},
        {"success with trailing value", values({true, true}, successKind)},
        {"error without details", values({u"boom"_qs, QVariant()}, errorKind)},
        {"error code not text", values({qint64(1), QVariant(), QVariant()}, errorKind)},
        {"error message not text", values({u"boom"_qs, qint64(1), QVariant()}, errorKind)},
        {"undecodable value", successKind + QByteArray::fromHex("ff")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const auto decoded = StandardMethodCodec::decodeEnvelope(bytes);
        ASSERT_TRUE(decoded.error());
        EXPECT_TRUE(dynamic_cast<const FormatException*>(decoded.failure().get()));
    }
}

} // namespace
} // namespace vantoro
