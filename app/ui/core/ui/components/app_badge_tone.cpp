/*
 * Gives a badge tone its fixed pair of fill and content colours, and its name as text through
 * enumText.
 */
#include "ui/core/ui/components/app_badge_tone.h"

#include "utils/enum_text.h"

namespace vantoro {

AppBadgeTone::Colors AppBadgeTone::colors(Value tone)
{
    switch (tone) {
    case Neutral:
        return {.fill = QColor(0xFB, 0xF9, 0xF6), .content = QColor(0x46, 0x40, 0x3A)};
    case Success:
    case Live:
        return {.fill = QColor(0xE4, 0xF3, 0xEA), .content = QColor(0x0A, 0x6E, 0x3A)};
    case Warning:
        return {.fill = QColor(0xFE, 0xF1, 0xD6), .content = QColor(0xA0, 0x47, 0x0A)};
    case Danger:
        return {.fill = QColor(0xFE, 0xEC, 0xEC), .content = QColor(0xB9, 0x1C, 0x1C)};
    case Accent:
        return {.fill = QColor(0xFA, 0xEF, 0xEB), .content = QColor(0xB0, 0x51, 0x2E)};
    }
    // The switch has no default, so compilers can warn about a new tone. A number cast from
    // outside the enum is undefined behaviour here.
    Q_UNREACHABLE();
}

QString AppBadgeTone::toString(Value tone)
{
    return enumText(tone);
}

} // namespace vantoro
