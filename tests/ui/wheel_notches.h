#pragma once

#include "ui/qml_window.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QWheelEvent>

namespace vantoro::test {

// A mouse wheel's notches down over the item's centre, through the window as the platform
// hands them over.
inline void turnWheelOver(QmlWindow& window, const QQuickItem& item, int notches)
{
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    for (int notch = 0; notch < notches; ++notch) {
        QWheelEvent wheel(centre, window.window().mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window.window(), &wheel);
    }
    window.settle();
}

} // namespace vantoro::test
