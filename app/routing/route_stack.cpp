/*
 * Funnels pushing, trimming, replacing and popping through change(), which swaps the page list,
 * tells listeners and only then closes the removed pages. The stack becomes the parent of each
 * page it takes in.
 */
#include "routing/route_stack.h"

#include "routing/route_page.h"

namespace vantoro {

RoutePage* RouteStack::page(int index) const
{
    return index >= 0 && index < count() ? m_pages.at(index) : nullptr;
}

void RouteStack::push(std::unique_ptr<RoutePage> page)
{
    page->setParent(this);
    change(count(), {page.release()}, {});
}

void RouteStack::keep(int count)
{
    change(count, {}, {});
}

void RouteStack::replaceAll(std::unique_ptr<RoutePage> page)
{
    page->setParent(this);
    change(0, {page.release()}, {});
}

void RouteStack::pop(const QVariant& result)
{
    if (!isEmpty())
        change(count() - 1, {}, result);
}

void RouteStack::change(int kept, const QList<RoutePage*>& added, const QVariant& result)
{
    kept = qBound(0, kept, count());
    const QList<RoutePage*> removed = m_pages.mid(kept);
    const int before = count();
    m_pages = m_pages.first(kept) + added;
    emit changed(kept);
    // Replacing one page by one emits changed(0) but not countChanged, since the count stays 1.
    if (count() != before)
        emit countChanged();
    // `removed` is a local copy, so a close() that leads to another navigation cannot alter this
    // loop.
    for (RoutePage* page : removed) {
        page->close(result);
        // Its item may still be leaving; it reads nothing from the page after that.
        page->deleteLater();
    }
}

} // namespace vantoro
