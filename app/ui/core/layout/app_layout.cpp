#include "ui/core/layout/app_layout.h"

#include "utils/enum_text.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <limits>

namespace vantoro {

QString AppLayoutSize::toString(Value size)
{
    return enumText(size);
}

std::optional<qreal> AppLayoutData::compactContentMaxWidth() const
{
    if (m_size == AppLayoutSize::Medium)
        return 720;
    return std::nullopt;
}

AppLayoutData AppLayout::forWidth(qreal width)
{
    // Written as "below" tests so that NaN fails both and lands on expanded.
    if (width < mediumFrom)
        return AppLayoutData(AppLayoutSize::Compact);
    if (width < expandedFrom)
        return AppLayoutData(AppLayoutSize::Medium);
    return AppLayoutData(AppLayoutSize::Expanded);
}

AppLayoutAttached* AppLayout::qmlAttachedProperties(QObject* object)
{
    return new AppLayoutAttached(object);
}

AppLayoutAttached::AppLayoutAttached(QObject* owner)
    : QObject(owner)
{
    if (auto* item = qobject_cast<QQuickItem*>(owner)) {
        connect(item, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) { follow(window); });
        follow(item->window());
    } else {
        follow(qobject_cast<QWindow*>(owner));
    }
}

qreal AppLayoutAttached::compactContentMaxWidth() const
{
    return data().compactContentMaxWidth().value_or(std::numeric_limits<qreal>::infinity());
}

qreal AppLayoutAttached::windowWidth() const
{
    return m_window ? m_window->width() : std::numeric_limits<qreal>::quiet_NaN();
}

qreal AppLayoutAttached::windowHeight() const
{
    return m_window ? m_window->height() : std::numeric_limits<qreal>::quiet_NaN();
}

void AppLayoutAttached::follow(QWindow* window)
{
    // An item that leaves its window (a page on its way out) keeps the layout it had: laid out
    // anew as expanded, a narrow page would build what wide windows show, and load its data.
    if (!window && m_window)
        return;
    disconnect(m_widthConnection);
    disconnect(m_heightConnection);
    m_window = window;
    if (window) {
        m_widthConnection = connect(window, &QWindow::widthChanged, this, &AppLayoutAttached::changed);
        m_heightConnection = connect(window, &QWindow::heightChanged, this, &AppLayoutAttached::changed);
    }
    emit changed();
}

} // namespace vantoro
