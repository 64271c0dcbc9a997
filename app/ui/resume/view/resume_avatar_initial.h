#pragma once

#include <QString>

namespace vantoro {

// What stands in for an avatar that cannot be shown: "?" for an empty name.

// The name's first UTF-16 code unit, upper-cased.
[[nodiscard]] QString compactAvatarInitial(const QString& name);
// The name's first user-perceived character (a letter with its combining marks, an emoji
// sequence), upper-cased.
[[nodiscard]] QString expandedAvatarInitial(const QString& name);

} // namespace vantoro
