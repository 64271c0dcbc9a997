#pragma once

#include "utils/enum_text.h"

#include <QObject>
#include <QString>

namespace vantoro {

inline namespace jd_analysis_compact_mode_enums {
Q_NAMESPACE

// Which view of the compact job-description page shows; a value's name is also its form
// in a location's query.
enum class JdAnalysisCompactMode {
    dashboard,
    create,
    detail,
};
Q_ENUM_NS(JdAnalysisCompactMode)
} // namespace jd_analysis_compact_mode_enums

} // namespace vantoro
