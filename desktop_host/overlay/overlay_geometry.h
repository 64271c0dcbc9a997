#pragma once

#include "platform/preferences/preference_store.h"

#include <QRect>
#include <QSize>

#include <array>
#include <optional>

namespace vantoro::host::overlay_geometry {

inline constexpr std::array<QSize, 3> kSizes{QSize(630, 450), QSize(840, 600), QSize(1050, 750)};
inline constexpr int kDefaultSizeIndex = 1;
inline constexpr int kScreenInset = 24;
// When the platform names no screen.
inline constexpr QRect kFallbackScreen{0, 0, 1440, 900};

// The stored index held to the sizes; anything but an integer gives the default.
[[nodiscard]] int sizeIndexFrom(const std::optional<PreferenceValue>& stored);
// `size` placed 24 px in from the top-right corner of `available` (y growing down).
[[nodiscard]] QRect firstFrame(const QRect& available, QSize size);
// `frame` given `size`, its top-right corner where it was.
[[nodiscard]] QRect resizedKeepingTopRight(const QRect& frame, QSize size);
// Where a notice of `size` goes beside the panel's `frame`: left of it, else below, right or
// above it, whichever first lies wholly inside `available`; when none does, left of it pushed
// inside. Without a known screen, left of it.
[[nodiscard]] QPoint noticePosition(const QRect& frame, QSize size, const QRect& available);

} // namespace vantoro::host::overlay_geometry
