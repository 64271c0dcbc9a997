#pragma once

#include "utils/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QVariant>

namespace vantoro {

// The binary form of the values that cross a native channel: null, bool, 64-bit integer,
// double, text, bytes, list, and map with text keys. Each value is one tag byte, then
// little-endian fixed-width numbers, or an unsigned LEB128 size and that many bytes or items.
// Every integer type is carried as int64 and decodes as qint64; a QStringList as a list.
class StandardMessageCodec {
public:
    // Containers nested deeper than this are refused both ways, so hostile input cannot
    // exhaust the stack and whatever encodes also decodes.
    static constexpr int kMaxDepth = 64;

    [[nodiscard]] static Result<QByteArray> encode(const QVariant& value);
    // Refuses anything but exactly one well-formed value.
    [[nodiscard]] static Result<QVariant> decode(const QByteArray& message);

    // For messages made of several values in a row. On failure `message` ends in a partial value.
    [[nodiscard]] static Result<void> encodeInto(QByteArray& message, const QVariant& value);
    // Decodes the value at `offset` and, on success, moves `offset` past it.
    [[nodiscard]] static Result<QVariant> decodeAt(QByteArrayView message, qsizetype& offset);
};

} // namespace vantoro
