#pragma once

#include <QString>

namespace vantoro {

// Which view of the compact job-description page shows.
enum class JdAnalysisCompactMode {
    dashboard,
    create,
    detail,
};

// The value's name, which is also its form in a location's query.
[[nodiscard]] QString name(JdAnalysisCompactMode mode);

} // namespace vantoro
