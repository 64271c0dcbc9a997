/*
 * Carries one page from its making to its answer. The page owns the view model until attach()
 * passes it to the QML item, and the completer is answered on closing or, failing that, on
 * destruction.
 */
#include "routing/route_page.h"

#include "routing/route_stack.h"
#include "ui/core/navigation/route_state_receiver.h"

namespace vantoro {

RoutePage::RoutePage(PageRoute content, std::optional<RouteState> state, bool animated, Completer<QVariant> closed,
                     QObject* parent)
    : QObject(parent)
    , m_name(std::move(content.name))
    , m_source(std::move(content.page))
    , m_viewModel(content.viewModel.release())
    , m_state(std::move(state))
    , m_animated(animated)
    , m_closed(std::move(closed))
{
    if (m_viewModel)
        m_viewModel->setParent(this);
}

RoutePage::~RoutePage()
{
    // RouteStack closes a page before deleting it, so this call can follow an earlier close().
    m_closed.complete({});
}

void RoutePage::setState(RouteState state)
{
    m_state = std::move(state);
    // The view model is held as a QObject, so the cast finds out whether it also receives states;
    // a null one is skipped.
    if (auto* receiver = dynamic_cast<RouteStateReceiver*>(m_viewModel.data()))
        receiver->receiveRouteState(*m_state);
}

RouteStack& RoutePage::holdNestedStack()
{
    if (!m_nestedStack)
        m_nestedStack = new RouteStack(this);
    return *m_nestedStack;
}

QVariantMap RoutePage::initialProperties() const
{
    QVariantMap properties;
    if (m_viewModel)
        properties.insert(u"viewModel"_qs, QVariant::fromValue(m_viewModel.data()));
    if (m_nestedStack)
        properties.insert(u"nestedStack"_qs, QVariant::fromValue(m_nestedStack));
    return properties;
}

void RoutePage::attach(QObject* item)
{
    if (m_viewModel && item)
        m_viewModel->setParent(item);
}

void RoutePage::close(const QVariant& result)
{
    m_closed.complete(result);
}

} // namespace vantoro
