#include "ui/core/ui/components/app_button_variant.h"

#include "ui/core/themes/palette.h"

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
    Q_UNREACHABLE();
}

QString AppButtonVariant::toString(Value variant)
{
    switch (variant) {
    case Primary:
        return u"AppButtonVariant.primary"_qs;
    case Secondary:
        return u"AppButtonVariant.secondary"_qs;
    case Text:
        return u"AppButtonVariant.text"_qs;
    case Danger:
        return u"AppButtonVariant.danger"_qs;
    }
    Q_UNREACHABLE();
}

} // namespace vantoro
