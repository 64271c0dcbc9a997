#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// Makes component fonts of any size at the user's font scale. The theme hands out a new one
// whenever the scale changes, so QML bindings that call it follow the scale.
class ScaledFonts {
    Q_GADGET
    QML_VALUE_TYPE(scaledFonts)

public:
    ScaledFonts() = default;
    explicit ScaledFonts(qreal scale)
        : m_scale(scale)
    {
    }

    // A sans font of `pixelSize` at scale 1.
    Q_INVOKABLE QFont font(qreal pixelSize, int weight = QFont::Normal, qreal letterSpacing = 0) const;
    // The serif face of headings at a size outside the type scale.
    Q_INVOKABLE QFont serif(qreal pixelSize, int weight = QFont::Normal) const;

    friend bool operator==(const ScaledFonts&, const ScaledFonts&) = default;

private:
    qreal m_scale = 1.0;
};

} // namespace vantoro
