/*
 * Copies the decision's target version, message body and page, if it has one, into the banner's
 * offer.
 */
#include "ui/update/desktop_update_offer.h"

#include "ui/update/update_page.h"

namespace vantoro {

DesktopUpdateOffer DesktopUpdateOffer::of(const AppUpdateDecision& decision)
{
    return DesktopUpdateOffer{
        .version = decision.target.version, .notes = decision.messageBody, .page = updatePageOf(decision)};
}

} // namespace vantoro
