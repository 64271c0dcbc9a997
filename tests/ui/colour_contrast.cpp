/*
 * Computes the contrast ratio of two colours from their luminances. Black has 0 and white 1, which
 * gives 1.05 / 0.05 = 21. The order of the arguments makes no difference, and alpha is ignored.
 */
#include "ui/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace vantoro::test {

namespace {

qreal luminance(const QColor& color)
{
    const auto channel = [](qreal value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

} // namespace

qreal contrast(const QColor& a, const QColor& b)
{
    const qreal first = luminance(a);
    const qreal second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace vantoro::test
