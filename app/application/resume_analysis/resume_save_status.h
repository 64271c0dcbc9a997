/*
 * Declares the three save states and registers them with Qt's meta-object system.
 */
#pragma once

#include <QObject>

namespace vantoro {

inline namespace resume_save_status_enums {
Q_NAMESPACE

enum class ResumeSaveStatus {
    idle,
    saving,
    error,
};
Q_ENUM_NS(ResumeSaveStatus)
} // namespace resume_save_status_enums

} // namespace vantoro
