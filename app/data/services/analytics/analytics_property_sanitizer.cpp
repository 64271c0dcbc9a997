/*
 * Filters event properties one by one into a new list, in their original order. The trimmed key
 * must pass the word check first, then the value must pass the type and length check.
 */
#include "data/services/analytics/analytics_property_sanitizer.h"

#include <QMetaType>

#include <algorithm>
#include <array>
#include <optional>

namespace vantoro {

namespace {

constexpr qsizetype kMaxTextLength = 256;

// Matched as substrings of the lowercased key, so each word here must be lower case. A match
// inside a longer word counts too: "profile_id" contains "file" and is dropped.
constexpr std::array<QStringView, 20> kForbiddenKeyWords{
    u"phone",   u"email",       u"token",    u"jwt",        u"captcha", u"ticket",   u"randstr",
    u"receipt", u"transaction", u"sourceid", u"source_id",  u"url",     u"file",     u"path",
    u"prompt",  u"answer",      u"question", u"transcript", u"stack",   u"exception"};

bool isAllowedKey(const QString& key)
{
    const QString lowered = key.toLower();
    return !key.isEmpty()
        && std::none_of(kForbiddenKeyWords.cbegin(), kForbiddenKeyWords.cend(),
                        [&lowered](QStringView word) { return lowered.contains(word); });
}

std::optional<QVariant> allowedValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        // Measured after trimming, in UTF-16 units. A text of 257 units loses the whole property;
        // it is not cut to fit.
        if (text.isEmpty() || text.size() > kMaxTextLength)
            return std::nullopt;
        return QVariant(text);
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return value;
    default:
        return std::nullopt;
    }
}

} // namespace

AnalyticsProperties sanitizeAnalyticsProperties(const AnalyticsProperties& properties)
{
    AnalyticsProperties kept;
    for (const auto& [rawKey, rawValue] : properties.entries()) {
        const QString key = rawKey.trimmed();
        if (!isAllowedKey(key))
            continue;
        // Keys that become equal by trimming merge here, and the later value wins.
        if (const std::optional<QVariant> value = allowedValue(rawValue))
            kept.set(key, *value);
    }
    return kept;
}

} // namespace vantoro
