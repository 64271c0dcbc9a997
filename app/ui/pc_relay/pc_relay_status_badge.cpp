/*
 * Picks label, tone and icon from the relay's state. The two flags count only while it runs, and a
 * connected phone outranks a needed refresh.
 */
#include "ui/pc_relay/pc_relay_status_badge.h"

namespace vantoro {

PcRelayStatusBadge PcRelayStatusBadge::of(PcRelayViewState::Value state, bool clientConnected, bool requiresRefresh)
{
    switch (state) {
    case PcRelayViewState::Running:
        if (clientConnected)
            return {u"手机已连接"_qs, AppBadgeTone::Live, {}};
        if (requiresRefresh)
            return {u"需要重新配对"_qs, AppBadgeTone::Warning, u"link_off"_qs};
        return {u"等待手机连接"_qs, AppBadgeTone::Warning, u"wifi_tethering"_qs};
    case PcRelayViewState::Starting:
        return {u"正在启动"_qs, AppBadgeTone::Neutral, u"play_arrow"_qs};
    case PcRelayViewState::Stopping:
        return {u"正在停止"_qs, AppBadgeTone::Neutral, u"stop"_qs};
    case PcRelayViewState::Failed:
        return {u"启动失败"_qs, AppBadgeTone::Danger, u"error_outline"_qs};
    // Leaves the switch for the shared return below, which also covers a value outside the listed
    // states.
    case PcRelayViewState::Idle:
        break;
    }
    return {u"未启动"_qs, AppBadgeTone::Neutral, u"radio_button_unchecked"_qs};
}

} // namespace vantoro
