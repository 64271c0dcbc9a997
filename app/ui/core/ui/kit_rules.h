/*
 * Gives QML stateless functions that answer from their arguments alone.
 */
#pragma once

#include "ui/core/ui/settings_sheet_geometry.h"

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The component kit's size and presence rules, for QML bindings.
class KitRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit KitRules(QObject* parent = nullptr);

    // Width and height come as separate numbers, so a binding that passes window properties is
    // evaluated again when one of them changes.
    Q_INVOKABLE static QSizeF dialogMaximumSize(qreal windowWidth, qreal windowHeight, qreal maximumWidth,
                                                qreal maximumHeight);
    // Spelled with its namespace because moc records the type name as written.
    Q_INVOKABLE static vantoro::SettingsSheetGeometry settingsSheet(qreal windowWidth, qreal windowHeight);
    Q_INVOKABLE static int listRowTrailing(bool hasTrailing, bool tappable);
};

} // namespace vantoro
