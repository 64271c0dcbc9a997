#pragma once

#include "support/eventually.h"
#include "support/settled_click.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

namespace vantoro::test {

// The shown item whose text is `text`, among the toolkit's controls that have no name.
[[nodiscard]] inline QQuickItem* shownItemWithText(QQuickWindow& window, const QString& text)
{
    QList<QQuickItem*> pending{window.contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (!item->isVisible())
            continue;
        if (item->property("text").toString() == text)
            return item;
        pending += item->childItems();
    }
    return nullptr;
}

// Chooses `fileName` in `folder` through the toolkit's own file dialog once it opened, as a user
// does: a double click on the file. False when the dialog or the file never showed.
[[nodiscard]] inline bool chooseInFileDialog(QQuickWindow& window, const QString& folder, const QString& fileName)
{
    QObject* dialog = nullptr;
    if (!eventually([&] { return (dialog = window.contentItem()->findChild<QObject*>(u"fileChooserDialog"_qs)); }))
        return false;
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder));
    QQuickItem* file = nullptr;
    // The folder may list more files than the dialog shows at once.
    if (!eventually(
            [&] { return (file = shownItemWithText(window, fileName)) && !isMoving(file) && scrolledIntoView(file); }))
        return false;
    QTest::mouseDClick(&window, Qt::LeftButton, {},
                       file->mapToScene(QPointF(file->width() / 2, file->height() / 2)).toPoint());
    return true;
}

} // namespace vantoro::test
