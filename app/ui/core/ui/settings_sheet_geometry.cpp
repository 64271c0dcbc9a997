/*
 * Derives the settings panel's margins, height limit and docking from the window's width class and
 * height.
 */
#include "ui/core/ui/settings_sheet_geometry.h"

#include "ui/core/layout/app_layout.h"

#include <algorithm>

namespace vantoro {

SettingsSheetGeometry SettingsSheetGeometry::forWindow(QSizeF window)
{
    const AppLayoutData layout = AppLayout::forWidth(window.width());
    SettingsSheetGeometry geometry;
    geometry.verticalMargin = layout.size() == AppLayoutSize::Compact ? 8 : 24;
    geometry.sideMargin = layout.usesExpandedContent() ? 24 : 16;
    // With margins of 8, a window 250 high leaves 234, raised to 240; one 900 high leaves 884, cut
    // to 720.
    geometry.maximumHeight = std::clamp(window.height() - 2 * geometry.verticalMargin, 240.0, 720.0);
    geometry.floating = layout.usesExpandedContent();
    return geometry;
}

} // namespace vantoro
