/*
 * Looks up the size, weight, spacing, face and colour role of a text style in a constant table.
 * The enum's number is the row index, so the rows must stay in the order in which the header
 * declares the styles. Moving a row, or adding an enumerator without its row in the same place,
 * would give styles each other's look.
 */
#include "ui/core/themes/app_text_style.h"

#include <array>

namespace vantoro {

AppTextStyle::Spec AppTextStyle::spec(Value style)
{
    // HeadlineSmall has the number 5 and so takes the sixth row, 18 pixels at weight 400. A
    // surplus row does not compile, but a missing one would leave the last style with zeros
    // throughout.
    static constexpr std::array<Spec, count> specs{{
        {.pixelSize = 57, .weight = 400, .letterSpacing = -0.25, .serif = true, .muted = false},
        {.pixelSize = 45, .weight = 400, .letterSpacing = 0, .serif = true, .muted = false},
        {.pixelSize = 36, .weight = 400, .letterSpacing = 0, .serif = true, .muted = false},
        {.pixelSize = 32, .weight = 500, .letterSpacing = 0, .serif = false, .muted = false},
        {.pixelSize = 28, .weight = 500, .letterSpacing = 0, .serif = false, .muted = false},
        {.pixelSize = 18, .weight = 400, .letterSpacing = 0, .serif = false, .muted = false},
        {.pixelSize = 24, .weight = 600, .letterSpacing = 0, .serif = false, .muted = false},
        {.pixelSize = 20, .weight = 600, .letterSpacing = 0.15, .serif = false, .muted = false},
        {.pixelSize = 18, .weight = 600, .letterSpacing = 0.1, .serif = false, .muted = false},
        {.pixelSize = 18, .weight = 500, .letterSpacing = 0.15, .serif = false, .muted = false},
        {.pixelSize = 16, .weight = 500, .letterSpacing = 0.25, .serif = false, .muted = false},
        {.pixelSize = 14, .weight = 500, .letterSpacing = 0.4, .serif = false, .muted = true},
        {.pixelSize = 18, .weight = 400, .letterSpacing = 0.1, .serif = false, .muted = true},
        {.pixelSize = 14, .weight = 500, .letterSpacing = 0.5, .serif = false, .muted = true},
        // Small print (captions, counters) keeps CJK strokes legible at 12.
        {.pixelSize = 12, .weight = 500, .letterSpacing = 0.5, .serif = false, .muted = true},
    }};
    // A number outside the table makes at() throw instead of reading past the end.
    return specs.at(static_cast<std::size_t>(style));
}

} // namespace vantoro
