#pragma once

#include <QString>

namespace vantoro {

enum class InterviewSessionLifecycleState {
    idle,
    starting,
    running,
    stopping,
};

[[nodiscard]] QString name(InterviewSessionLifecycleState state);

} // namespace vantoro
