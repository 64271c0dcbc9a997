#pragma once

#include "platform/update/desktop_update_state.h"
#include "ui/update/desktop_update_offer.h"

#include <QString>

namespace vantoro {

// What the update banner shows for one state of the self-update driver.
struct DesktopUpdateBannerContent {
    QString title{};
    QString subtitle{};
    QString actionLabel{}; // empty: no button
    bool showProgress = false;
    bool indeterminate = false;
    double progress = 0;
    bool isError = false;
    bool showLater = false;

    // The offer's version is shown until the driver reports one. While nothing is under way
    // the banner shows what the offer brings and, with its page, the button that opens it.
    // Without `closable` there is no "Later".
    [[nodiscard]] static DesktopUpdateBannerContent forState(const DesktopUpdateState& state,
                                                             const DesktopUpdateOffer& offer, bool closable);
    friend bool operator==(const DesktopUpdateBannerContent&, const DesktopUpdateBannerContent&) = default;
};

} // namespace vantoro
