/*
 * Builds a one-piece text form of an event, with `null` for an absent id or retry.
 */
#include "utils/sse_client/sse_event.h"

namespace vantoro {

QString SseEvent::toString() const
{
    return u"SseEvent(event: "_qs + event + u", data: "_qs + data + u", id: "_qs + id.value_or(u"null"_qs)
        + u", retry: "_qs + (retry ? QString::number(*retry) : u"null"_qs) + u')';
}

} // namespace vantoro
