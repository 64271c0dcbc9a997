/*
 * Writes a QVariant as tagged bytes and reads it back. Writer switches on the value's type and
 * appends to the caller's array; Reader switches on the tag and walks a view with a moving offset.
 * Both call themselves for the items of lists and maps, passing a depth that starts at 0 and grows
 * by one per container. The first failure ends the walk: Writer returns it, while Reader keeps it
 * in m_failure and returns nothing. encode and decode treat a message as one value, encodeInto and
 * decodeAt as a part of something longer.
 */
#include "platform/channels/standard_message_codec.h"

#include "utils/format_error.h"

#include <QStringDecoder>
#include <QStringList>
#include <QtEndian>

#include <bit>
#include <limits>
#include <optional>

namespace vantoro {

namespace {

// The positions are the wire format, from Null as 0 to Map as 8. Reordering tags or inserting one
// in the middle changes how existing messages read.
enum class Tag : quint8 { Null, False, True, Int64, Double, Text, Bytes, List, Map };

QString tooDeep()
{
    return u"values nested deeper than "_qs + QString::number(StandardMessageCodec::kMaxDepth);
}

// Appends to the array it is given and never clears it, so bytes already there stay in front. It
// keeps a reference, so the array must outlive it.
class Writer {
public:
    explicit Writer(QByteArray& out)
        : m_out(out)
    {
    }

    // The depth counts the containers around the value. Lists and maps are accepted at depths 0 to
    // 63; a scalar inside the innermost one, at depth 64, still passes because scalars do not look
    // at the depth.
    Result<void> write(const QVariant& value, int depth)
    {
        switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            tag(Tag::Null);
            return Ok{};
        case QMetaType::Bool:
            tag(value.toBool() ? Tag::True : Tag::False);
            return Ok{};
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
            int64(value.toLongLong());
            return Ok{};
        // An unsigned long may be 64 bits wide, so it takes the range check too; the narrower
        // unsigned types above always fit int64.
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            return unsignedInt64(value.toULongLong());
        case QMetaType::Float:
        case QMetaType::Double:
            tag(Tag::Double);
            // The bit pattern travels, not a number in text, so negative zero and the infinities
            // come back as they were.
            fixed64(std::bit_cast<quint64>(value.toDouble()));
            return Ok{};
        case QMetaType::QString:
            tag(Tag::Text);
            text(value.toString());
            return Ok{};
        case QMetaType::QByteArray:
            tag(Tag::Bytes);
            chunk(value.toByteArray());
            return Ok{};
        case QMetaType::QVariantList:
            return list(value.toList(), depth);
        case QMetaType::QStringList:
            return list(value.toStringList(), depth);
        case QMetaType::QVariantMap:
            return map(value.toMap(), depth);
        default:
            return formatError(u"cannot encode a value of type "_qs + QString::fromLatin1(value.typeName()));
        }
    }

private:
    void tag(Tag value) { m_out.append(static_cast<char>(value)); }

    // Seven bits per byte, lowest first, with the high bit set while more follow. 300 leaves 44 in
    // the first byte, written as 0xac, then 2 as 0x02; zero is a single 0 byte.
    void size(quint64 value)
    {
        for (; value >= 0x80; value >>= 7)
            m_out.append(static_cast<char>((value & 0x7f) | 0x80));
        m_out.append(static_cast<char>(value));
    }

    void fixed64(quint64 bits)
    {
        char raw[sizeof bits];
        qToLittleEndian(bits, raw);
        m_out.append(raw, sizeof raw);
    }

    void int64(qint64 value)
    {
        tag(Tag::Int64);
        fixed64(static_cast<quint64>(value));
    }

    Result<void> unsignedInt64(quint64 value)
    {
        // From 2^63 upwards the cast below would give a negative number, so such values are
        // refused instead of changed.
        if (value > static_cast<quint64>(std::numeric_limits<qint64>::max()))
            return formatError(u"integer "_qs + QString::number(value) + u" does not fit 64 signed bits"_qs);
        int64(static_cast<qint64>(value));
        return Ok{};
    }

    // The size counts bytes, not characters. Text arrives here already as UTF-8, so a single "é"
    // is written with size 2.
    void chunk(QByteArrayView data)
    {
        size(static_cast<quint64>(data.size()));
        m_out.append(data);
    }

    void text(const QString& value) { chunk(value.toUtf8()); }

    template<typename List>
    Result<void> list(const List& items, int depth)
    {
        // Checked before the tag goes out, so a refused container adds no bytes of its own.
        if (depth >= StandardMessageCodec::kMaxDepth)
            return formatError(tooDeep());
        tag(Tag::List);
        size(static_cast<quint64>(items.size()));
        for (const auto& item : items) {
            // An item of a QStringList becomes a QVariant for this call, so it is written with a
            // text tag like any other string.
            if (auto written = write(item, depth + 1); written.error())
                return written;
        }
        return Ok{};
    }

    Result<void> map(const QVariantMap& entries, int depth)
    {
        if (depth >= StandardMessageCodec::kMaxDepth)
            return formatError(tooDeep());
        tag(Tag::Map);
        size(static_cast<quint64>(entries.size()));
        // Keys carry no tag because they are always text; only the value after each key has one.
        // Entries go out in key order, whatever order they were inserted in.
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            text(it.key());
            if (auto written = write(it.value(), depth + 1); written.error())
                return written;
        }
        return Ok{};
    }

    QByteArray& m_out;
};

// Reads values from untrusted bytes. Every read checks the remaining length before it
// allocates, so a size field cannot make it reserve more than the message holds.
class Reader {
public:
    // Holds a view, not a copy, so the bytes must stay alive while it reads. Starting at the very
    // end of the data is allowed: the first read then fails as truncated.
    Reader(QByteArrayView data, qsizetype offset)
        : m_data(data)
        , m_offset(offset)
    {
    }

    [[nodiscard]] qsizetype offset() const { return m_offset; }
    // Why the last read returned nothing.
    [[nodiscard]] const Failure& failure() const { return m_failure; }

    // An empty optional means failure, whereas a decoded null is a filled optional holding an
    // invalid QVariant. Callers must test the optional, not the variant inside.
    std::optional<QVariant> value(int depth)
    {
        const auto tag = byte();
        if (!tag)
            return std::nullopt;
        switch (static_cast<Tag>(*tag)) {
        case Tag::Null:
            return QVariant();
        case Tag::False:
            return QVariant(false);
        case Tag::True:
            return QVariant(true);
        case Tag::Int64:
            if (const auto bits = fixed64())
                return QVariant(static_cast<qint64>(*bits));
            return std::nullopt;
        case Tag::Double:
            if (const auto bits = fixed64())
                return QVariant(std::bit_cast<double>(*bits));
            return std::nullopt;
        case Tag::Text:
            if (auto decoded = text())
                return QVariant(std::move(*decoded));
            return std::nullopt;
        case Tag::Bytes:
            if (const auto bytes = chunk())
                return QVariant(bytes->toByteArray());
            return std::nullopt;
        case Tag::List:
            return list(depth);
        case Tag::Map:
            return map(depth);
        }
        // byte() has already moved past the tag. Stepping back makes the error name the tag's own
        // position: a 9 in the first byte is reported at byte 0.
        --m_offset;
        return fail(u"unknown tag "_qs + QString::number(*tag));
    }

private:
    [[nodiscard]] qsizetype remaining() const { return m_data.size() - m_offset; }

    // Records the reason and returns nullopt, so a read can fail in one statement. The position is
    // where reading stands now; for bad UTF-8 or a duplicate key that is just past the text, not
    // its start.
    std::nullopt_t fail(const QString& what)
    {
        m_failure = makeFailure<FormatException>(what + u" at byte "_qs + QString::number(m_offset));
        return std::nullopt;
    }

    std::optional<quint8> byte()
    {
        if (remaining() < 1)
            return fail(u"truncated data"_qs);
        return static_cast<quint8>(m_data[m_offset++]);
    }

    std::optional<quint64> fixed64()
    {
        if (remaining() < static_cast<qsizetype>(sizeof(quint64)))
            return fail(u"truncated number"_qs);
        // Reads from any address, which matters because a number follows a one-byte tag and is
        // rarely aligned.
        const auto bits = qFromLittleEndian<quint64>(m_data.data() + m_offset);
        m_offset += sizeof bits;
        return bits;
    }

    // A byte or item count; each item takes at least one byte, so no count may exceed what is left.
    std::optional<qsizetype> size()
    {
        quint64 value = 0;
        for (int shift = 0;; shift += 7) {
            const auto part = byte();
            if (!part)
                return std::nullopt;
            // Nine bytes fill 63 bits, so the tenth may add only one more. A continuation bit also
            // makes it greater than 1, so the loop ends after ten bytes at the latest.
            if (shift == 63 && *part > 1)
                return fail(u"size does not fit 64 bits"_qs);
            // For 0xac 0x02 this adds 44, then 2 shifted by 7, which is 256: together 300.
            value |= static_cast<quint64>(*part & 0x7f) << shift;
            if (!(*part & 0x80))
                break;
        }
        // Compared as unsigned and before the cast, so a huge size cannot turn negative; whatever
        // passes fits qsizetype.
        if (value > static_cast<quint64>(remaining()))
            return fail(u"size "_qs + QString::number(value) + u" exceeds the remaining "_qs
                        + QString::number(remaining()) + u" bytes"_qs);
        return static_cast<qsizetype>(value);
    }

    std::optional<QByteArrayView> chunk()
    {
        const auto length = size();
        if (!length)
            return std::nullopt;
        // size() has made sure that this range lies within the data, as sliced requires. The view
        // shares the message's memory, so value() copies it before handing bytes out.
        const QByteArrayView data = m_data.sliced(m_offset, *length);
        m_offset += *length;
        return data;
    }

    std::optional<QString> text()
    {
        const auto utf8 = chunk();
        if (!utf8)
            return std::nullopt;
        // Keeps a leading U+FEFF: it is part of the text, not a byte order mark.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        // The decoder runs when its result is converted to a QString, so hasError can only be
        // asked after this line.
        QString decoded = decoder.decode(*utf8);
        if (decoder.hasError())
            return fail(u"invalid UTF-8 text"_qs);
        return decoded;
    }

    std::optional<QVariant> list(int depth)
    {
        if (depth >= StandardMessageCodec::kMaxDepth)
            return fail(tooDeep());
        const auto count = size();
        if (!count)
            return std::nullopt;
        // Grows with what actually decodes rather than reserving the claimed count.
        QVariantList items;
        for (qsizetype i = 0; i < *count; ++i) {
            auto item = value(depth + 1);
            if (!item)
                return std::nullopt;
            items.append(std::move(*item));
        }
        return QVariant(std::move(items));
    }

    std::optional<QVariant> map(int depth)
    {
        if (depth >= StandardMessageCodec::kMaxDepth)
            return fail(tooDeep());
        // Counts pairs, not keys and values separately. A pair takes at least two bytes, so a
        // count that passes size() can still run out of data, which the reads below report.
        const auto count = size();
        if (!count)
            return std::nullopt;
        QVariantMap entries;
        for (qsizetype i = 0; i < *count; ++i) {
            auto key = text();
            if (!key)
                return std::nullopt;
            // insert would silently replace the earlier entry, so a repeated key is refused before
            // its value is read.
            if (entries.contains(*key))
                return fail(u"duplicate map key"_qs);
            auto item = value(depth + 1);
            if (!item)
                return std::nullopt;
            entries.insert(std::move(*key), std::move(*item));
        }
        return QVariant(std::move(entries));
    }

    QByteArrayView m_data;
    qsizetype m_offset;
    Failure m_failure;
};

} // namespace

Result<QByteArray> StandardMessageCodec::encode(const QVariant& value)
{
    QByteArray message;
    // The array is local, so the partial value left by a failed write never reaches the caller.
    if (auto written = encodeInto(message, value); const Error* failed = written.error())
        return *failed;
    return Ok{std::move(message)};
}

Result<QVariant> StandardMessageCodec::decode(const QByteArray& message)
{
    qsizetype offset = 0;
    auto value = decodeAt(message, offset);
    // On failure the offset is still 0, so without the ok() test a trailing-bytes error would hide
    // the real reason.
    if (value.ok() && offset != message.size())
        return formatError(u"trailing bytes at byte "_qs + QString::number(offset));
    return value;
}

Result<void> StandardMessageCodec::encodeInto(QByteArray& message, const QVariant& value)
{
    return Writer(message).write(value, 0);
}

Result<QVariant> StandardMessageCodec::decodeAt(QByteArrayView message, qsizetype& offset)
{
    Reader reader(message, offset);
    auto value = reader.value(0);
    if (!value)
        return Error{reader.failure()};
    // Moved only after a full decode, so a failure leaves the caller's offset where it was.
    offset = reader.offset();
    return Ok{std::move(*value)};
}

} // namespace vantoro
