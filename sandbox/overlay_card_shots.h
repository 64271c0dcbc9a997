#pragma once

#include <QDir>

namespace vantoro::sandbox {

// The floating answer card in each of its states at each panel size, and the share notice,
// as "overlay-<state>-<W>x<H>.png" and "overlay-share-notice.png" in `output`. False when a
// picture could not be made.
[[nodiscard]] bool renderOverlayCardShots(const QDir& output);

} // namespace vantoro::sandbox
