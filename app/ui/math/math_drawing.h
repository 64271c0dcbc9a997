#pragma once

#include "ui/math/typeset_formula.h"

#include <QColor>
#include <QImage>
#include <QSize>

namespace vantoro {

// Draws a typeset formula in one colour into an image of the given size in device pixels.
[[nodiscard]] QImage drawFormula(const TypesetFormula& formula, const QColor& color, QSize size);

} // namespace vantoro
