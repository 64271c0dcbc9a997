#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// Where the in-session settings panel sits in a window of a given size.
class SettingsSheetGeometry {
    Q_GADGET
    QML_VALUE_TYPE(settingsSheetGeometry)
    Q_PROPERTY(qreal verticalMargin MEMBER verticalMargin CONSTANT)
    Q_PROPERTY(qreal sideMargin MEMBER sideMargin CONSTANT)
    Q_PROPERTY(qreal maximumHeight MEMBER maximumHeight CONSTANT)
    Q_PROPERTY(bool floating MEMBER floating CONSTANT)

public:
    [[nodiscard]] static SettingsSheetGeometry forWindow(QSizeF window);

    qreal verticalMargin{};
    qreal sideMargin{};
    qreal maximumHeight{};
    // Centred with four rounded corners and no handle, instead of docked at the bottom.
    bool floating{};

    friend bool operator==(const SettingsSheetGeometry&, const SettingsSheetGeometry&) = default;
};

} // namespace vantoro
