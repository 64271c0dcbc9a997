/*
 * Looks keys up by a linear, case-sensitive scan of the list. The constructor and `setAll` both
 * write through `set`, which is what keeps keys unique.
 */
#include "data/services/analytics/analytics_properties.h"

#include <algorithm>

namespace vantoro {

AnalyticsProperties::AnalyticsProperties(std::initializer_list<Entry> entries)
{
    // A key repeated in the list collapses: {a, 1}, {b, 2}, {a, 3} ends as a = 3, b = 2.
    for (const Entry& entry : entries)
        set(entry.first, entry.second);
}

void AnalyticsProperties::set(const QString& key, QVariant value)
{
    const auto existing
        = std::find_if(m_entries.begin(), m_entries.end(), [&key](const Entry& entry) { return entry.first == key; });
    if (existing != m_entries.end())
        existing->second = std::move(value);
    else
        m_entries.emplace_back(key, std::move(value));
}

void AnalyticsProperties::setAll(const AnalyticsProperties& other)
{
    for (const Entry& entry : other.m_entries)
        set(entry.first, entry.second);
}

QVariant AnalyticsProperties::value(const QString& key) const
{
    const auto found
        = std::find_if(m_entries.cbegin(), m_entries.cend(), [&key](const Entry& entry) { return entry.first == key; });
    return found != m_entries.cend() ? found->second : QVariant();
}

} // namespace vantoro
