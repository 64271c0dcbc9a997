#pragma once

namespace vantoro {

// Why the desktop relay screen is opened.
enum class PcRelayPurpose {
    interview,
    writtenTest,
};

} // namespace vantoro
