#pragma once

#include "utils/result.h"

#include <QByteArray>
#include <QVariant>

#include <optional>

namespace vantoro {

// One message of an event stream from the host: an event (Ok), an error event (an Error with a
// PlatformException), or none for the end of the stream.
using ChannelEvent = std::optional<Result<QVariant>>;

// The form an event takes between processes: a success or error envelope of the standard
// method codec, or an empty message for the end. Decoding refuses what is no envelope with an
// error event that carries a FormatException.
[[nodiscard]] QByteArray encodeChannelEvent(const ChannelEvent& event);
[[nodiscard]] ChannelEvent decodeChannelEvent(const QByteArray& message);

} // namespace vantoro
