#pragma once

#include "data/services/analytics/analytics_properties.h"
#include "support/printers.h"

#include <ostream>

// Lets GoogleTest show properties in failure messages instead of their bytes.
namespace vantoro {

inline void PrintTo(const AnalyticsProperties& properties, std::ostream* out)
{
    *out << '{';
    for (const auto& [key, value] : properties.entries())
        *out << ' ' << key.toStdString() << ": " << value.typeName() << ' ' << value.toString().toStdString() << ';';
    *out << " }";
}

} // namespace vantoro
