#pragma once

#include <QSizeF>

namespace vantoro {

// The largest panel a dialog may take in a window: its own maximum, held inside the
// window's margins, which never leave less than 280 for the panel.
[[nodiscard]] QSizeF adaptiveAppDialogMaximumSize(QSizeF window, QSizeF maximum);

} // namespace vantoro
