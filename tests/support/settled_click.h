#pragma once

#include "support/eventually.h"
#include "support/shown_items.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace vantoro::test {

// A dialog that is still sliding or fading in takes no taps where it will be.
[[nodiscard]] inline bool isMoving(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (item->opacity() < 1.0 || item->scale() != 1.0)
            return true;
    }
    return false;
}

// Scrolls the page the way a finger would until the item's middle shows; true once it does.
[[nodiscard]] inline bool scrolledIntoView(QQuickItem* item)
{
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const qreal middle = item->mapToItem(view, QPointF(0, item->height() / 2)).y();
        if (middle >= 0 && middle <= view->height())
            return true;
        const qreal top = view->property("contentY").toReal() + middle - view->height() / 2;
        const qreal last = view->property("contentHeight").toReal() - view->height();
        view->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, last)));
        return false;
    }
    return true;
}

// Any page stack, the root's or a shell's own, still moving a page in or out.
[[nodiscard]] inline bool pageStackBusy(QQuickWindow& window)
{
    const QList<QQuickItem*> items = window.contentItem()->findChildren<QQuickItem*>();
    return std::any_of(items.cbegin(), items.cend(), [](const QQuickItem* item) {
        return item->inherits("QQuickStackView") && item->property("busy").toBool();
    });
}

// Clicks the item `find` gives as a user would: once it is enabled, in view, inside the window
// (a layout the window left may linger beside the one it took), not moving, with the page
// stack at rest, and where it stayed for a look (a control that just appeared may not be laid
// out yet). False when it never settled.
[[nodiscard]] inline bool clickWhenSettled(QQuickWindow& window, const std::function<QQuickItem*()>& find)
{
    std::optional<QPointF> lastSeen;
    bool settled = false;
    // Settled once is enough: `eventually` asks again after its last turn, when an animation
    // may have moved the item a little further.
    static_cast<void>(eventually([&] {
        QQuickItem* item = find();
        if (settled || !item || !item->isEnabled() || pageStackBusy(window) || isMoving(item)
            || !scrolledIntoView(item))
            return settled;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (!QRectF(QPointF(0, 0), window.size()).contains(centre))
            return false;
        settled = std::exchange(lastSeen, centre) == centre;
        return settled;
    }));
    QQuickItem* item = settled ? find() : nullptr;
    if (item)
        clickItem(window, item);
    return item != nullptr;
}

} // namespace vantoro::test
