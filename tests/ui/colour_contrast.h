#pragma once

#include <QColor>

namespace vantoro::test {

// WCAG's contrast of two opaque colours: 1 for the same colour, 21 for black on white.
[[nodiscard]] qreal contrast(const QColor& a, const QColor& b);

} // namespace vantoro::test
