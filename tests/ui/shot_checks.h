#pragma once

#include "ui/qml_window.h"
#include "ui/text_cut_check.h"
#include "ui/text_scale_check.h"

#include <QImage>
#include <QSize>

#include <gtest/gtest.h>

namespace vantoro::test {

// What every screen's picture must pass: the window at `size` with no QML warnings. Returns the
// picture, for keeping.
inline QImage expectCleanShot(QmlWindow& window, QSize size)
{
    QImage image = window.grab();
    EXPECT_EQ(image.size() / image.devicePixelRatio(), size);
    EXPECT_EQ(window.warnings(), QStringList());
    return image;
}

// Every text of the window grows at font scale 1.5, with no QML warnings. Returns the picture
// at that scale, for keeping; the scale goes back to 1 on return.
inline QImage expectTextsGrowWithFontScale(QmlWindow& window)
{
    FontScaleGuard scale;
    EXPECT_EQ(textsThatDoNotGrow(window, scale), QStringList());
    QImage image = window.grab();
    EXPECT_EQ(window.warnings(), QStringList());
    return image;
}

// As `expectTextsGrowWithFontScale`, and every text shows whole at 1.5.
inline QImage expectTextsGrowWholeWithFontScale(QmlWindow& window)
{
    FontScaleGuard scale;
    EXPECT_EQ(textsThatDoNotGrow(window, scale), QStringList());
    EXPECT_EQ(textsThatAreCut(window), QStringList());
    QImage image = window.grab();
    EXPECT_EQ(window.warnings(), QStringList());
    return image;
}

} // namespace vantoro::test
