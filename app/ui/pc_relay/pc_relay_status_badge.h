#pragma once

#include "ui/core/ui/components/app_badge_tone.h"
#include "ui/pc_relay/pc_relay_view_state.h"

#include <QString>

namespace vantoro {

// The relay's state as the badge at the top of the screen shows it.
struct PcRelayStatusBadge {
    QString label;
    AppBadgeTone::Value tone = AppBadgeTone::Neutral;
    // Empty for none.
    QString icon;

    [[nodiscard]] static PcRelayStatusBadge of(PcRelayViewState::Value state, bool clientConnected,
                                               bool requiresRefresh);
};

} // namespace vantoro
