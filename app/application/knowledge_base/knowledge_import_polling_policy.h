#pragma once

#include <algorithm>
#include <chrono>

namespace vantoro {

// How often import batches and save attempts are looked at: 3 s, doubled per failed look
// in a row, at most four times.
struct KnowledgeImportPollingPolicy {
    static constexpr std::chrono::milliseconds kInterval{3'000};
    static constexpr int kMaxDoublings = 4;

    [[nodiscard]] static constexpr std::chrono::milliseconds delayAfter(int failures)
    {
        return kInterval * (1 << std::clamp(failures, 0, kMaxDoublings));
    }
};

} // namespace vantoro
