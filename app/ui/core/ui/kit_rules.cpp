/*
 * Forwards QML's plain numbers and flags to the C++ sizing and row rules, keeping no state of its
 * own.
 */
#include "ui/core/ui/kit_rules.h"

#include "ui/core/ui/adaptive_app_dialog_sizing.h"
#include "ui/core/ui/components/list_row_trailing.h"

namespace vantoro {

KitRules::KitRules(QObject* parent)
    : QObject(parent)
{
}

QSizeF KitRules::dialogMaximumSize(qreal windowWidth, qreal windowHeight, qreal maximumWidth, qreal maximumHeight)
{
    return adaptiveAppDialogMaximumSize({windowWidth, windowHeight}, {maximumWidth, maximumHeight});
}

SettingsSheetGeometry KitRules::settingsSheet(qreal windowWidth, qreal windowHeight)
{
    return SettingsSheetGeometry::forWindow({windowWidth, windowHeight});
}

int KitRules::listRowTrailing(bool hasTrailing, bool tappable)
{
    // The unscoped enum converts to int here, so QML can compare the result with the
    // ListRowTrailing values.
    return ListRowTrailing::forRow(hasTrailing, tappable);
}

} // namespace vantoro
