/*
 * Applies the stored scale to the size alone: 16 at scale 1.25 asks the theme for 20, with weight
 * and spacing unchanged.
 */
#include "ui/core/themes/scaled_fonts.h"

#include "ui/core/themes/theme.h"

namespace vantoro {

QFont ScaledFonts::font(qreal pixelSize, int weight, qreal letterSpacing) const
{
    return Theme::fixedFont(pixelSize * m_scale, weight, letterSpacing);
}

QFont ScaledFonts::serif(qreal pixelSize, int weight) const
{
    return Theme::fixedSerifFont(pixelSize * m_scale, weight);
}

} // namespace vantoro
