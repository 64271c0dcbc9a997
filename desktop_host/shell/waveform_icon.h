#pragma once

#include <QIcon>

namespace vantoro::host {

// The program's tray icon: the bars of a sound wave, drawn at the sizes trays ask for.
[[nodiscard]] QIcon waveformIcon();

} // namespace vantoro::host
