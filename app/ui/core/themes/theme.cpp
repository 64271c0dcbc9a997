/*
 * Supplies fonts and colours from one shared theme object. Fonts of the type scale go from the
 * style table through the font scale into makeFont. The fixed fonts skip that scale, so a caller
 * that wants it, such as ScaledFonts, multiplies the size beforehand. Colours do not depend on the
 * scale and come from the palette or from the button and badge tables.
 */
#include "ui/core/themes/theme.h"

#include "ui/core/themes/palette.h"
#include "ui/core/ui/components/app_badge_tone.h"
#include "ui/core/ui/components/app_button_variant.h"

#include <QJSEngine>

#include <cmath>

namespace vantoro {

namespace {

QFont makeFont(const QStringList& families, qreal pixelSize, int weight, qreal letterSpacing)
{
    QFont font;
    font.setFamilies(families);
    // QFont takes whole pixel sizes above zero, so 15.4 becomes 15 and 0.3 is raised to 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// Numbers from 0 to `last` become enumerators, and anything else becomes the one numbered 0. This
// relies on `last` being the highest enumerator and on numbering without gaps.
template<typename E>
E enumFromQml(int value, E last)
{
    return value >= 0 && value <= last ? static_cast<E>(value) : E{};
}

} // namespace

// Qt tries the families in order, so the second is used when the first is not available.
const QStringList Theme::sansFamilies{u"MiSans"_qs, u"Noto Sans CJK SC"_qs};
const QStringList Theme::serifFamilies{u"SourceHanSerifSC"_qs, u"Noto Serif CJK SC"_qs};

Theme& Theme::instance()
{
    static Theme theme;
    return theme;
}

Theme* Theme::create(QQmlEngine* /*engine*/, QJSEngine* /*scriptEngine*/)
{
    Theme* theme = &instance();
    // The theme is a static object that the QML engine must never delete.
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

void Theme::setFontScale(qreal scale)
{
    // Scales that differ only by rounding noise are neither stored nor announced, which spares
    // needless font updates.
    if (qFuzzyCompare(scale, m_fontScale))
        return;
    m_fontScale = scale;
    emit fontScaleChanged();
}

QFont Theme::textFont(AppTextStyle::Value style) const
{
    const AppTextStyle::Spec spec = AppTextStyle::spec(style);
    // Only the size is scaled. BodyLarge at scale 1.5 is 27 pixels, while its letter spacing stays
    // 0.15.
    return makeFont(spec.serif ? serifFamilies : sansFamilies, spec.pixelSize * m_fontScale, spec.weight,
                    spec.letterSpacing);
}

QColor Theme::textColor(AppTextStyle::Value style)
{
    return AppTextStyle::spec(style).muted ? palette::mutedText : palette::ink;
}

QVariantList Theme::textFonts() const
{
    QVariantList fonts;
    // Styles are appended in enum order, so a style's number is its index in the list. textColors
    // keeps the same order.
    for (int style = 0; style < AppTextStyle::count; ++style)
        fonts.append(textFont(static_cast<AppTextStyle::Value>(style)));
    return fonts;
}

QVariantList Theme::textColors()
{
    QVariantList colors;
    for (int style = 0; style < AppTextStyle::count; ++style)
        colors.append(textColor(static_cast<AppTextStyle::Value>(style)));
    return colors;
}

QFont Theme::fixedFont(qreal pixelSize, int weight, qreal letterSpacing)
{
    return makeFont(sansFamilies, pixelSize, weight, letterSpacing);
}

QFont Theme::fixedSerifFont(qreal pixelSize, int weight)
{
    return makeFont(serifFamilies, pixelSize, weight, 0);
}

QColor Theme::buttonFill(int variant)
{
    // An enumerator added after Danger would be read as number 0 until the bound here and in the
    // two functions below is moved to it.
    return AppButtonVariant::colors(enumFromQml(variant, AppButtonVariant::Danger)).fill;
}

QColor Theme::buttonLabel(int variant)
{
    return AppButtonVariant::colors(enumFromQml(variant, AppButtonVariant::Danger)).label;
}

QColor Theme::buttonBorder(int variant)
{
    return AppButtonVariant::colors(enumFromQml(variant, AppButtonVariant::Danger)).border;
}

QColor Theme::badgeFill(int tone)
{
    // Live is the upper bound for tones, here and in badgeContent, and must remain the highest
    // one.
    return AppBadgeTone::colors(enumFromQml(tone, AppBadgeTone::Live)).fill;
}

QColor Theme::badgeContent(int tone)
{
    return AppBadgeTone::colors(enumFromQml(tone, AppBadgeTone::Live)).content;
}

QColor Theme::ink()
{
    return palette::ink;
}
QColor Theme::accent()
{
    return palette::accent;
}
QColor Theme::secondary()
{
    return palette::secondary;
}
QColor Theme::line()
{
    return palette::line;
}
QColor Theme::strongLine()
{
    return palette::strongLine;
}
QColor Theme::mutedText()
{
    return palette::mutedText;
}
QColor Theme::hint()
{
    return palette::hint;
}
QColor Theme::pageBackground()
{
    return palette::pageBackground;
}
QColor Theme::danger()
{
    return palette::danger;
}
QColor Theme::surface()
{
    return palette::white;
}
QColor Theme::tileFill()
{
    return palette::tileFill;
}
QColor Theme::live()
{
    return palette::live;
}
QColor Theme::toastError()
{
    return palette::toastError;
}
QString Theme::iconFamily()
{
    return u"Material Icons"_qs;
}

} // namespace vantoro
