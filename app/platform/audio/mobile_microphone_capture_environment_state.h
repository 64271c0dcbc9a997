#pragma once

namespace vantoro {

enum class MobileMicrophoneCaptureEnvironmentState {
    // The app is in the foreground.
    active,
    suspended,
};

} // namespace vantoro
