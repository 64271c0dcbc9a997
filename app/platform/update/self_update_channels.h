#pragma once

// The self-update plug-in's channels and methods, shared by the app's driver and the host.
namespace vantoro::self_update {

inline constexpr auto kMethodChannel = u"com.tervask.vantoro/self_update";
inline constexpr auto kEventChannel = u"com.tervask.vantoro/self_update/events";

inline constexpr auto kSetScheduledCheckInterval = u"setScheduledCheckInterval"; // {"interval": seconds}
inline constexpr auto kSetFeedUrl = u"setFeedUrl"; // {"url": text}
inline constexpr auto kCheckForUpdates = u"checkForUpdates"; // {"inBackground": bool}
inline constexpr auto kInstallUpdate = u"installUpdate";
inline constexpr auto kCancelUpdate = u"cancelUpdate";

} // namespace vantoro::self_update
