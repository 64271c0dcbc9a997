#pragma once

#include <QQuickItem>

namespace vantoro::test {

class QmlWindow;

// Sets the theme's font scale for as long as it lives, then puts back 1.
class FontScaleGuard {
public:
    FontScaleGuard() = default;
    ~FontScaleGuard();
    FontScaleGuard(const FontScaleGuard&) = delete;
    FontScaleGuard& operator=(const FontScaleGuard&) = delete;

    void set(qreal scale);
};

// Takes the pixel size of every text the window shows (labels, text boxes, their hints; not
// icons) at scale 1, turns the scale to 1.5, and names each text that did not grow, as
// "<its or its nearest named ancestor's objectName>: <its text>". The window stays at 1.5
// for as long as `scale` lives.
[[nodiscard]] QStringList textsThatDoNotGrow(QmlWindow& window, FontScaleGuard& scale);

} // namespace vantoro::test
