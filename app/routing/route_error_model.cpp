/*
 * Keeps a location the router could not show and leads back to "/" while the router exists.
 */
#include "routing/route_error_model.h"

#include "routing/router.h"

namespace vantoro {

RouteErrorModel::RouteErrorModel(QString location, Router& router, QObject* parent)
    : QObject(parent)
    , m_location(std::move(location))
    , m_router(&router)
{
}

void RouteErrorModel::goHome()
{
    if (m_router)
        m_router->go(u"/"_qs);
}

} // namespace vantoro
