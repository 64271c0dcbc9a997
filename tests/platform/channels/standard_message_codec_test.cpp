/*
 * Checks the codec that turns a QVariant into bytes and back. Values go through encode and decode
 * together to show what survives, encode alone is held to exact bytes so that a change made alike
 * in both directions still shows, and unsupported values or bad bytes must come back as a
 * FormatException. The helpers build nested values and their wire form, and results are compared
 * more strictly than QVariant does itself.
 */
#include "platform/channels/standard_message_codec.h"

#include <QDateTime>
#include <QSize>
#include <QStringList>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace vantoro {
namespace {

// QVariant's own == converts between numeric kinds (true == 1); a codec must keep them apart.
::testing::AssertionResult identical(const QVariant& actual, const QVariant& expected)
{
    // Types go first, so int 1 and qint64 1 differ and both sides can be converted alike below.
    if (actual.metaType() != expected.metaType())
        return ::testing::AssertionFailure()
            << "type " << actual.typeName() << " instead of " << (expected.isValid() ? expected.typeName() : "null");
    switch (expected.typeId()) {
    case QMetaType::Double:
        // Plain == would reject NaN against itself and accept 0.0 for -0.0, so the 64 bits are
        // compared instead.
        if (std::bit_cast<quint64>(actual.toDouble()) != std::bit_cast<quint64>(expected.toDouble()))
            return ::testing::AssertionFailure() << actual.toDouble() << " instead of " << expected.toDouble();
        return ::testing::AssertionSuccess();
    case QMetaType::QVariantList: {
        const QVariantList got = actual.toList();
        const QVariantList want = expected.toList();
        if (got.size() != want.size())
            return ::testing::AssertionFailure() << got.size() << " items instead of " << want.size();
        // The sizes match by now, so got[i] is in range. Levels add their place on the way out,
        // innermost first: at item 0 at item 3.
        for (qsizetype i = 0; i < want.size(); ++i) {
            if (auto same = identical(got[i], want[i]); !same)
                return same << " at item " << i;
        }
        return ::testing::AssertionSuccess();
    }
    case QMetaType::QVariantMap: {
        const QVariantMap got = actual.toMap();
        const QVariantMap want = expected.toMap();
        // QMap sorts its keys, so equal lists mean equal sets. Without this check a missing key
        // would read as a null variant and pass for a wanted null.
        if (got.keys() != want.keys())
            return ::testing::AssertionFailure() << "keys " << got.keys().join(u',').toStdString() << " instead of "
                                                 << want.keys().join(u',').toStdString();
        for (auto it = want.cbegin(); it != want.cend(); ++it) {
            if (auto same = identical(got.value(it.key()), it.value()); !same)
                return same << " at key " << it.key().toStdString();
        }
        return ::testing::AssertionSuccess();
    }
    default:
        if (actual != expected)
            return ::testing::AssertionFailure()
                << actual.toString().toStdString() << " instead of " << expected.toString().toStdString();
        return ::testing::AssertionSuccess();
    }
}

// Depth 0 is the bare null and depth 2 is [[null]].
QVariant nestedLists(int depth)
{
    QVariant value;
    for (int i = 0; i < depth; ++i)
        value = QVariantList{value};
    return value;
}

// A level is the list tag 07 and the count 01, so depth 2 gives 07 01 07 01 00. Written by hand
// because encode refuses the depth that the malformed input test needs.
QByteArray nestedListBytes(int depth)
{
    return QByteArray::fromHex("0701").repeated(depth) + QByteArray::fromHex("00");
}

QByteArray allByteValues()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    return bytes;
}

// Holds types that decode to themselves, the integer already a qint64, so it serves as both input
// and expected value.
QVariantMap sampleMessage()
{
    return {
        {u"type"_qs, u"audio_frame"_qs},
        {u"timestamp_ms"_qs, qint64(1718000000123)},
        {u"pcm"_qs, QByteArray(300, '\x7f')},
        {u"tags"_qs, QVariantList{true, QVariant(), 2.5, QVariantMap{{u"ключ"_qs, u"значение"_qs}}}},
    };
}

// Input and expected are separate because encoding folds several types into one: an int 7 goes in
// and a qint64 7 comes out.
struct RoundTripCase {
    const char* name;
    QVariant input;
    QVariant expected;
};

TEST(StandardMessageCodecTest, RoundTripsEveryKind)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The _qs literal knows its length, so the NUL in the middle stays part of the text and does
    // not cut it.
    const QString nonAscii = u"面试 Ünïcode 🎙 \0 end"_qs;
    // 4000000000 lies above the int maximum of 2147483647, so a detour through int would show. 300
    // times é is 600 bytes of UTF-8, whose size takes two bytes, d8 04.
    const RoundTripCase cases[] = {
        {"null", QVariant(), QVariant()},
        {"nullptr from QML", QVariant::fromValue(nullptr), QVariant()},
        {"true", true, true},
        {"false", false, false},
        {"int widens", 7, qint64(7)},
        {"uint beyond int", 4000000000u, qint64(4000000000)},
        {"unsigned 64 that fits", QVariant::fromValue(quint64(42)), qint64(42)},
        {"int64 min", std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min()},
        {"int64 max", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()},
        {"double", 0.1, 0.1},
        {"negative zero keeps its sign", -0.0, -0.0},
        {"infinity", -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()},
        {"NaN keeps its bits", nan, nan},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::denorm_min()},
        {"float widens", 1.5f, 1.5},
        {"empty text", QString(), u""_qs},
        {"non-ASCII text with NUL", nonAscii, nonAscii},
        {"text starting with U+FEFF", u"\uFEFFbom"_qs, u"\uFEFFbom"_qs},
        {"text longer than one size byte", QString(300, u'é'), QString(300, u'é')},
        {"empty bytes", QByteArray(), QByteArray()},
        {"every byte value", allByteValues(), allByteValues()},
        {"empty list", QVariantList(), QVariantList()},
        {"string list becomes a list", QStringList{u"a"_qs, u"b"_qs}, QVariantList{u"a"_qs, u"b"_qs}},
        {"empty map", QVariantMap(), QVariantMap()},
        {"map with empty and non-ASCII keys",
         QVariantMap{{QString(), 1}, {u"ключ"_qs, QVariantMap{{u"inner"_qs, QVariantList{}}}}},
         QVariantMap{{QString(), qint64(1)}, {u"ключ"_qs, QVariantMap{{u"inner"_qs, QVariantList{}}}}}},
        {"nested message", sampleMessage(), sampleMessage()},
        {"deepest nesting allowed", nestedLists(StandardMessageCodec::kMaxDepth),
         nestedLists(StandardMessageCodec::kMaxDepth)},
    };
    for (const auto& [name, input, expected] : cases) {
        SCOPED_TRACE(name);
        const auto encoded = StandardMessageCodec::encode(input);
        // ASSERT ends the whole test here, because value() is read next.
        ASSERT_TRUE(encoded.ok()) << encoded.failure()->toString().toStdString();
        const auto decoded = StandardMessageCodec::decode(encoded.value());
        ASSERT_TRUE(decoded.ok()) << decoded.failure()->toString().toStdString();
        EXPECT_TRUE(identical(decoded.value(), expected));
    }
}

TEST(StandardMessageCodecTest, WireFormatIsLittleEndianWithLeb128Sizes)
{
    // Sizes go in groups of seven bits, lowest first, with the top bit set while more follow: the
    // low seven bits of 200 are 48, which becomes c8, and then comes 01. -2 is fe and seven ff
    // bytes, lowest byte first. In the map row 01 counts the entries, 01 61 is the key with its
    // size but no text tag, and 00 is the null value.
    const struct {
        const char* name;
        QVariant value;
        QByteArray bytes;
    } cases[] = {
        {"null", QVariant(), QByteArray::fromHex("00")},
        {"true", true, QByteArray::fromHex("02")},
        {"int64", qint64(-2), QByteArray::fromHex("03feffffffffffffff")},
        {"double", 1.0, QByteArray::fromHex("04000000000000f03f")},
        {"text as UTF-8", u"é"_qs, QByteArray::fromHex("0502c3a9")},
        {"two-byte size", QByteArray(200, '\0'), QByteArray::fromHex("06c801") + QByteArray(200, '\0')},
        {"list", QVariantList{false}, QByteArray::fromHex("070101")},
        {"map keys are bare text", QVariantMap{{u"a"_qs, QVariant()}}, QByteArray::fromHex("0801016100")},
    };
    for (const auto& [name, value, bytes] : cases) {
        SCOPED_TRACE(name);
        const auto encoded = StandardMessageCodec::encode(value);
        ASSERT_TRUE(encoded.ok());
        EXPECT_EQ(encoded.value().toHex().toStdString(), bytes.toHex().toStdString());
    }
}

TEST(StandardMessageCodecTest, RefusesValuesItCannotCarry)
{
    // The third field must appear in the failure. In the list and map rows it names the nested
    // type, so the error has to tell of the inner value and not of its container.
    const struct {
        const char* name;
        QVariant value;
        const char* named;
    } cases[] = {
        {"date", QDateTime::fromMSecsSinceEpoch(0), "QDateTime"},
        {"unsigned 64 beyond int64", QVariant::fromValue(std::numeric_limits<quint64>::max()), "18446744073709551615"},
        {"inside a list", QVariantList{1, QSize(2, 3)}, "QSize"},
        {"inside a map", QVariantMap{{u"at"_qs, QDateTime::fromMSecsSinceEpoch(0)}}, "QDateTime"},
        {"too deep", nestedLists(StandardMessageCodec::kMaxDepth + 1), "nested deeper than 64"},
    };
    for (const auto& [name, value, named] : cases) {
        SCOPED_TRACE(name);
        const auto encoded = StandardMessageCodec::encode(value);
        ASSERT_TRUE(encoded.error());
        ASSERT_TRUE(dynamic_cast<const FormatException*>(encoded.failure().get()));
        EXPECT_TRUE(encoded.failure()->toString().contains(QString::fromUtf8(named)))
            << encoded.failure()->toString().toStdString();
    }
}

TEST(StandardMessageCodecTest, RefusesMalformedInput)
{
    // Nine size bytes ending in 7f give 2^63-1, which fits a signed 64-bit size but overflows once
    // an offset is added. Ten bytes ending in 01 give 2^64-1, which would turn into -1 when made
    // signed, and ending in 02 they set bit 64. In the text rows c3 28 lacks a continuation byte,
    // c0 af spells a slash in two bytes, ed a0 80 is U+D800, f4 90 80 80 is U+110000 and e4 b8
    // misses its third byte.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"unknown tag", QByteArray::fromHex("09")},
        {"highest tag byte", QByteArray::fromHex("ff")},
        {"truncated int64", QByteArray::fromHex("030100")},
        {"truncated double", QByteArray::fromHex("04000000")},
        {"text size beyond data", QByteArray::fromHex("05056162")},
        {"bytes size near 2^63", QByteArray::fromHex("06ffffffffffffffff7f")},
        {"bytes size 2^64-1", QByteArray::fromHex("06ffffffffffffffffff01")},
        {"size beyond 64 bits", QByteArray::fromHex("06ffffffffffffffffff02")},
        {"size without its last byte", QByteArray::fromHex("0680")},
        {"invalid UTF-8", QByteArray::fromHex("0502c328")},
        {"overlong UTF-8", QByteArray::fromHex("0502c0af")},
        {"UTF-8 surrogate", QByteArray::fromHex("0503eda080")},
        {"UTF-8 beyond U+10FFFF", QByteArray::fromHex("0504f4908080")},
        {"cut UTF-8 sequence", QByteArray::fromHex("0502e4b8")},
        {"trailing bytes", QByteArray::fromHex("0000")},
        {"list count beyond data", QByteArray::fromHex("070500")},
        {"list count near 2^63", QByteArray::fromHex("07ffffffffffffffff7f")},
        {"list with a bad item", QByteArray::fromHex("070200ff")},
        {"map key beyond data", QByteArray::fromHex("080105")},
        {"map key not UTF-8", QByteArray::fromHex("080102c32800")},
        {"map without a value", QByteArray::fromHex("08010161")},
        {"duplicate map key", QByteArray::fromHex("0802016100016100")},
        {"nesting too deep", nestedListBytes(StandardMessageCodec::kMaxDepth + 1)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const auto decoded = StandardMessageCodec::decode(bytes);
        ASSERT_TRUE(decoded.error());
        EXPECT_TRUE(dynamic_cast<const FormatException*>(decoded.failure().get()));
    }
}

// A prefix must not pass for a shorter valid message. Length 0 is included, and the loop stops
// before the full size, which does decode.
TEST(StandardMessageCodecTest, EveryTruncationOfAValidMessageIsRefused)
{
    const auto encoded = StandardMessageCodec::encode(sampleMessage());
    ASSERT_TRUE(encoded.ok());
    const QByteArray& whole = encoded.value();
    for (qsizetype length = 0; length < whole.size(); ++length) {
        const auto decoded = StandardMessageCodec::decode(whole.first(length));
        EXPECT_TRUE(decoded.error()) << "prefix of " << length << " bytes decoded";
    }
}

TEST(StandardMessageCodecTest, DecodesValuesInARowFromAnOffset)
{
    QByteArray message;
    // encodeInto appends, so the second value starts right behind the first with no separator or
    // count.
    ASSERT_TRUE(StandardMessageCodec::encodeInto(message, u"first"_qs).ok());
    ASSERT_TRUE(StandardMessageCodec::encodeInto(message, QVariantList{1, 2}).ok());

    // decodeAt moves the offset past the value it read. The text takes 1 tag, 1 size and 5 letter
    // bytes, which gives 7; the list takes 2 + 9 + 9 bytes and brings it to 27, the end.
    qsizetype offset = 0;
    const auto first = StandardMessageCodec::decodeAt(message, offset);
    const auto second = StandardMessageCodec::decodeAt(message, offset);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_TRUE(identical(first.value(), u"first"_qs));
    EXPECT_TRUE(identical(second.value(), QVariantList{qint64(1), qint64(2)}));
    EXPECT_EQ(offset, message.size());
    // Reading at the end is an error and leaves the offset where it was.
    EXPECT_TRUE(StandardMessageCodec::decodeAt(message, offset).error());
    EXPECT_EQ(offset, message.size());
}

} // namespace
} // namespace vantoro
