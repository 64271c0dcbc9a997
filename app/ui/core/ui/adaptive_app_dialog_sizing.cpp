/*
 * Caps a dialog's own maximum size by what the window leaves inside its margins, width and height
 * apart.
 */
#include "ui/core/ui/adaptive_app_dialog_sizing.h"

#include "ui/core/layout/app_layout.h"

#include <algorithm>

namespace vantoro {

QSizeF adaptiveAppDialogMaximumSize(QSizeF window, QSizeF maximum)
{
    constexpr qreal minimumAvailable = 280;
    const bool expanded = AppLayout::forWidth(window.width()).usesExpandedContent();
    const qreal sideMargin = expanded ? 24 : 16;
    const qreal verticalMargin = expanded ? 32 : 16;
    // The floor wins over the margins: with 16 at the sides, a window 300 wide leaves 268, which
    // is raised to 280.
    const qreal availableWidth = std::max(window.width() - 2 * sideMargin, minimumAvailable);
    const qreal availableHeight = std::max(window.height() - 2 * verticalMargin, minimumAvailable);
    return {std::min(maximum.width(), availableWidth), std::min(maximum.height(), availableHeight)};
}

} // namespace vantoro
