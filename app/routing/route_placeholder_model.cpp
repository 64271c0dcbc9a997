/*
 * Reads an argument out of each route state it is handed, at construction and again on every later
 * state, and relays whether the router can pop as canGoBack.
 */
#include "routing/route_placeholder_model.h"

#include "routing/router.h"

namespace vantoro {

RoutePlaceholderModel::RoutePlaceholderModel(QString screenName, ArgumentReader readArgument, const RouteState& state,
                                             Router& router, QObject* parent)
    : QObject(parent)
    , m_screenName(std::move(screenName))
    , m_readArgument(std::move(readArgument))
    , m_router(&router)
{
    receiveRouteState(state);
    connect(&router, &Router::canPopChanged, this, &RoutePlaceholderModel::canGoBackChanged);
}

bool RoutePlaceholderModel::canGoBack() const
{
    return m_router && m_router->canPop();
}

void RoutePlaceholderModel::receiveRouteState(const RouteState& state)
{
    // Without a reader the argument becomes an invalid QVariant.
    m_argument = m_readArgument ? m_readArgument(state) : QVariant();
}

void RoutePlaceholderModel::goBack()
{
    if (m_router)
        m_router->pop();
}

} // namespace vantoro
