#pragma once

#include <QString>

namespace vantoro {

// An update's progress (0 to 1) as a whole percentage with its sign: 0.426 reads "43%".
[[nodiscard]] QString updatePercent(double progress);

} // namespace vantoro
