/*
 * Names the four stages of a session's life and registers them with Qt's meta-object system
 * through Q_ENUM_NS.
 */
#pragma once

#include "utils/enum_text.h"

#include <QObject>
#include <QString>

namespace vantoro {

inline namespace interview_session_lifecycle_enums {
Q_NAMESPACE

enum class InterviewSessionLifecycleState {
    idle,
    starting,
    running,
    stopping,
};
Q_ENUM_NS(InterviewSessionLifecycleState)
} // namespace interview_session_lifecycle_enums

} // namespace vantoro
