#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace vantoro::fuzz {

// The fuzzer's bytes as they arrive, without a copy.
[[nodiscard]] inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The bytes as text, the way a socket's or a channel's UTF-8 becomes one.
[[nodiscard]] inline QString textOf(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(bytesOf(data, size));
}

} // namespace vantoro::fuzz
