#pragma once

// The floating answer card's two channels as the app, the host and the card name them.
namespace vantoro::desktop_overlay {

// Between the main instance and the host.
inline constexpr auto kMainChannel = u"com.tervask.vantoro/desktop_overlay";
// Between the host and the card's instance.
inline constexpr auto kContentChannel = u"com.tervask.vantoro/desktop_overlay_content";

// Main channel, app to host.
inline constexpr auto kShow = u"show"; // optional {"captureExcluded": bool}
inline constexpr auto kHide = u"hide";
inline constexpr auto kIsVisible = u"isVisible";
inline constexpr auto kSetCaptureExcluded = u"setCaptureExcluded"; // {"excluded": bool}
inline constexpr auto kSetInteractive = u"setInteractive"; // {"interactive": bool}
inline constexpr auto kUpdateContent = u"updateContent"; // the content map
inline constexpr auto kSetHotkeyEnabled = u"setHotkeyEnabled"; // {"enabled": bool}

inline constexpr auto kCaptureExcludedArgument = u"captureExcluded";
inline constexpr auto kExcludedArgument = u"excluded";
inline constexpr auto kInteractiveArgument = u"interactive";
inline constexpr auto kEnabledArgument = u"enabled";

// Main channel, host to app.
inline constexpr auto kOverlayCommand = u"overlayCommand"; // {"action": "prev" | "next"}
inline constexpr auto kOverlayModeChanged = u"overlayModeChanged"; // bool
inline constexpr auto kActionArgument = u"action";
inline constexpr auto kPrevAction = u"prev";
inline constexpr auto kNextAction = u"next";

// Content channel, card to host.
inline constexpr auto kOverlayReady = u"overlayReady";
inline constexpr auto kStartDragging = u"startDragging";

// Content channel, host to card.
inline constexpr auto kSetContent = u"setContent"; // the content map
inline constexpr auto kScrollBy = u"scrollBy"; // {"dy": -1 | 1}
inline constexpr auto kDyArgument = u"dy";

// The content map's keys, in their order.
inline constexpr auto kIndexKey = u"index";
inline constexpr auto kTotalKey = u"total";
inline constexpr auto kQuestionKey = u"question";
inline constexpr auto kAnswerKey = u"answer";
inline constexpr auto kIsLiveKey = u"isLive";

} // namespace vantoro::desktop_overlay
