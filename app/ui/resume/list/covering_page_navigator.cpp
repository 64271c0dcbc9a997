/*
 * Forwards navigation to the wrapped navigator and counts the pages pushed through this object
 * that have not finished yet. Both push methods pass their task to cover(), which keeps the count
 * behind covered(); go and pop leave it alone.
 */
#include "ui/resume/list/covering_page_navigator.h"

#include <QPointer>

namespace vantoro {

CoveringPageNavigator::CoveringPageNavigator(PageNavigator& pages, QObject* parent)
    : PageNavigator(parent)
    , m_pages(pages)
{
    connect(&m_pages, &PageNavigator::locationChanged, this, &PageNavigator::locationChanged);
    connect(&m_pages, &PageNavigator::canPopChanged, this, &PageNavigator::canPopChanged);
}

void CoveringPageNavigator::go(const QString& location, const QVariant& extra)
{
    m_pages.go(location, extra);
}

QCoro::Task<QVariant> CoveringPageNavigator::pushLocation(QString location, QVariant extra)
{
    return cover(m_pages.pushLocation(std::move(location), std::move(extra)));
}

QCoro::Task<QVariant> CoveringPageNavigator::push(PageRoute route)
{
    return cover(m_pages.push(std::move(route)));
}

void CoveringPageNavigator::pop(const QVariant& result)
{
    m_pages.pop(result);
}

QCoro::Task<QVariant> CoveringPageNavigator::cover(QCoro::Task<QVariant> shown)
{
    // The page can outlive this navigator, so after the await the count is reached only through
    // this pointer.
    const QPointer<CoveringPageNavigator> self(this);
    // Two overlapping pushes count 1, 2, 1, 0 and signal only at the first and last step.
    if (++m_shown == 1)
        emit coveredChanged();
    QVariant result = co_await std::move(shown);
    if (self && --self->m_shown == 0)
        emit self->coveredChanged();
    co_return result;
}

} // namespace vantoro
