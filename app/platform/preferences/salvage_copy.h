#pragma once

#include <QString>

#include <optional>

namespace vantoro {

// Moves a damaged file out of the way, to the first free name of "<path>.unreadable",
// "<path>.unreadable.2", "<path>.unreadable.3", …, readable by its owner only, and gives that
// name; none when it cannot be moved. An earlier copy is never replaced.
[[nodiscard]] std::optional<QString> moveToSalvageCopy(const QString& path);

} // namespace vantoro
