#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

namespace AppTextStyle {
Q_NAMESPACE
QML_ELEMENT

// The fifteen text styles of the type scale; the font scale multiplies all of them.
enum Value {
    DisplayLarge,
    DisplayMedium,
    DisplaySmall,
    HeadlineLarge,
    HeadlineMedium,
    HeadlineSmall,
    TitleLarge,
    TitleMedium,
    TitleSmall,
    BodyLarge,
    BodyMedium,
    BodySmall,
    LabelLarge,
    LabelMedium,
    LabelSmall,
};
Q_ENUM_NS(Value)

inline constexpr int count = LabelSmall + 1;

struct Spec {
    qreal pixelSize{};
    int weight{};
    qreal letterSpacing{};
    bool serif{};
    // Drawn in the muted text colour instead of ink.
    bool muted{};
};

[[nodiscard]] Spec spec(Value style);
} // namespace AppTextStyle

} // namespace vantoro
