/*
 * Keeps a web page's placement in step with a Qt Quick item. Changes of the item's geometry,
 * visibility or scene, moves of its window and each frame the window animates all lead to the same
 * update, which hands the page a rectangle in the window or an empty, invisible placement. A page
 * also gets the empty placement when the view lets go of it, by a change of page or by
 * destruction.
 */
#include "platform/web_page/web_page_view.h"

#include <QQuickWindow>

namespace vantoro {

namespace {

// Only a page drawn fully is handed on: the program's window cannot fade with the items.
bool fullyOpaque(const QQuickItem* item)
{
    // Opacity is stored per item and not inherited, so an item at 1.0 inside a parent at 0.5 is
    // found only by walking up.
    for (; item; item = item->parentItem()) {
        if (item->opacity() < 1.0)
            return false;
    }
    return true;
}

} // namespace

WebPageView::WebPageView(QQuickItem* parent)
    : QQuickItem(parent)
{
}

WebPageView::~WebPageView()
{
    if (m_page)
        m_page->place({});
}

void WebPageView::setPage(WebPage* page)
{
    if (page == m_page)
        return;
    // The old page may live on elsewhere, and once replaced it gets no further updates from this
    // view, so it is hidden first.
    if (m_page)
        m_page->place({});
    m_page = page;
    updatePlacement();
    emit pageChanged();
}

void WebPageView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    updatePlacement();
}

void WebPageView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        watchWindow(value.window);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        updatePlacement();
}

void WebPageView::watchWindow(QQuickWindow* window)
{
    // Without this, an item moved to another window would still be updated by the old window's
    // frames.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (!window)
        return;
    // An ancestor's move or fade changes nothing of this item, so each frame checks again.
    connect(window, &QQuickWindow::afterAnimating, this, &WebPageView::updatePlacement);
    connect(window, &QWindow::xChanged, this, &WebPageView::updatePlacement);
    connect(window, &QWindow::yChanged, this, &WebPageView::updatePlacement);
    connect(window, &QWindow::visibleChanged, this, &WebPageView::updatePlacement);
}

void WebPageView::updatePlacement()
{
    if (!m_page)
        return;
    QQuickWindow* shownIn = window();
    if (!shownIn || !isVisible() || !shownIn->isVisible()) {
        m_page->place({});
        return;
    }
    // The aligned rectangle grows outwards to whole pixels: x 10.4 with width 9.8 becomes x 10
    // with width 11.
    const QRectF inWindow = mapRectToScene(boundingRect());
    m_page->place({
        .window = shownIn->winId(),
        .rect = inWindow.toAlignedRect(),
        .windowPosition = shownIn->position(),
        .visible = fullyOpaque(this) && !inWindow.isEmpty(),
    });
}

} // namespace vantoro
