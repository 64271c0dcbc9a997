#pragma once

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

namespace vantoro::test {

// The shown items of that name under `item`, dialogs' included; pages below the top one keep
// theirs, hidden.
inline void collectShown(QQuickItem* item, const QString& objectName, QList<QQuickItem*>& found)
{
    if (!item->isVisible())
        return;
    if (item->objectName() == objectName)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        collectShown(child, objectName, found);
}

[[nodiscard]] inline QList<QQuickItem*> shownItems(QQuickWindow& window, const QString& objectName)
{
    QList<QQuickItem*> found;
    collectShown(window.contentItem(), objectName, found);
    return found;
}

// The last drawn of the shown items of that name under `within` that have a width: the one on
// top where a leaving page or layout still shows its own.
[[nodiscard]] inline QQuickItem* topShownItem(QQuickItem* within, const QString& objectName)
{
    QList<QQuickItem*> found;
    collectShown(within, objectName, found);
    for (auto item = found.crbegin(); item != found.crend(); ++item) {
        if ((*item)->width() > 0)
            return *item;
    }
    return nullptr;
}

[[nodiscard]] inline QQuickItem* shownItem(QQuickWindow& window, const QString& objectName)
{
    const QList<QQuickItem*> found = shownItems(window, objectName);
    return found.isEmpty() ? nullptr : found.first();
}

// Clicks the middle of `item` as the user would.
inline void clickItem(QQuickWindow& window, QQuickItem* item)
{
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Waits until an item of that name shows, then clicks it; false when none showed.
[[nodiscard]] inline bool clickShown(QQuickWindow& window, const QString& objectName)
{
    if (!QTest::qWaitFor([&] { return shownItem(window, objectName) != nullptr; }))
        return false;
    clickItem(window, shownItem(window, objectName));
    return true;
}

} // namespace vantoro::test
