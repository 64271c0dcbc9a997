/*
 * Picks a button's fill, label and border from the shared palette by variant, and turns a variant
 * into text through enumText.
 */
#include "ui/core/ui/components/app_button_variant.h"

#include "ui/core/themes/palette.h"
#include "utils/enum_text.h"

namespace vantoro {

AppButtonVariant::Colors AppButtonVariant::colors(Value variant)
{
    switch (variant) {
    case Primary:
        return {.fill = palette::ink, .label = palette::white, .border = Qt::transparent};
    case Secondary:
        return {.fill = palette::white, .label = palette::ink, .border = palette::strongLine};
    case Text:
        return {.fill = Qt::transparent, .label = palette::accent, .border = Qt::transparent};
    case Danger:
        return {.fill = palette::danger, .label = palette::white, .border = Qt::transparent};
    }
    // Each enumerator has returned by now. Callers holding a plain int must check its range before
    // casting, as arriving here is undefined behaviour.
    Q_UNREACHABLE();
}

QString AppButtonVariant::toString(Value variant)
{
    return enumText(variant);
}

} // namespace vantoro
