/*
 * Draws a new random UUID from Qt on each call.
 */
#include "application/request_id_source.h"

#include <QUuid>

namespace vantoro {

QString newRequestId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace vantoro
