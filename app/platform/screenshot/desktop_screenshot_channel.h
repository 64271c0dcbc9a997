#pragma once

namespace vantoro::desktop_screenshot {

// The host's screenshot service: its channel and the methods the app calls.
inline constexpr char16_t kMethodChannel[] = u"com.tervask.vantoro/desktop_screenshot";
inline constexpr char16_t kCheckPermissions[] = u"checkPermissions";
inline constexpr char16_t kRequestPermissions[] = u"requestPermissions";
inline constexpr char16_t kCapturePrimaryDisplay[] = u"capturePrimaryDisplay";
inline constexpr char16_t kScreenCaptureGranted[] = u"screen_capture_granted";

} // namespace vantoro::desktop_screenshot
