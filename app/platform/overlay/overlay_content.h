#pragma once

#include "utils/result.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace vantoro {

// What the floating answer card shows: one question/answer pair of the session.
struct OverlayContent {
    int index = -1; // -1 names no pair
    int total = 0;
    QString question;
    QString answer; // Markdown
    bool isLive = false; // the pair is the session's latest

    // Exactly the five keys, in the order the card reads them.
    [[nodiscard]] QVariantMap toMap() const;

    // No content unless `value` is a map; missing or null entries take their defaults; an
    // entry of another type fails the read.
    [[nodiscard]] static Result<std::optional<OverlayContent>> fromMap(const QVariant& value);

    [[nodiscard]] QString toString() const;

    friend bool operator==(const OverlayContent&, const OverlayContent&) = default;
};

} // namespace vantoro
