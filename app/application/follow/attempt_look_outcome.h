#pragma once

#include "utils/exception.h"

namespace vantoro {

// What one look at a followed attempt found.
struct AttemptLookOutcome {
    enum class Kind {
        running, // still under way: look again after the plain wait
        failed, // the look failed: counted, and the wait grows as the policy says
        ended, // the attempt ended, or the look decided the follow is over
    };

    Kind kind = Kind::running;
    Failure failure; // for `failed`

    [[nodiscard]] static AttemptLookOutcome running() { return {}; }
    [[nodiscard]] static AttemptLookOutcome failed(Failure failure) { return {Kind::failed, std::move(failure)}; }
    [[nodiscard]] static AttemptLookOutcome ended() { return {Kind::ended, {}}; }
};

// Why a follower stopped following an attempt that had not ended.
enum class AttemptFollowStop {
    failures, // too many looks in a row failed
    timedOut, // followed for as long as the policy allows
};

} // namespace vantoro
