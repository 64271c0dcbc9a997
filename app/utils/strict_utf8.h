#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace vantoro {

// The text of `bytes`, or none when they are not valid UTF-8: nothing is silently replaced.
[[nodiscard]] std::optional<QString> decodeStrictUtf8(QByteArrayView bytes);

} // namespace vantoro
