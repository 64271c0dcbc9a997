/*
 * Checks the crop rectangle's arithmetic from a table of cases, without any screen. Each case
 * starts with a picture size, applies its steps in order to one geometry object and compares the
 * final rectangle with the expected one. A step either sets the aspect ratio or drags a handle.
 * After each step the rectangle must still lie inside the picture, and a ratio still held at the
 * end must match the final sides.
 */
#include "ui/image_crop/image_crop_geometry.h"

#include <QDebug>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Handle = ImageCropGeometry::Handle;

struct Step {
    // The outer optional tells the kind of step: empty means a drag. When it is filled, an empty
    // inner value frees the ratio and a number holds it.
    std::optional<std::optional<qreal>> ratio;
    Handle handle = Handle::body;
    QPointF delta;
};

struct GeometryCase {
    const char* name;
    QSizeF image;
    std::vector<Step> steps;
    QRectF expected;
};

// An empty `value` still fills the outer optional, so the step frees the ratio and does not turn
// into a drag.
Step ratio(std::optional<qreal> value)
{
    return Step{.ratio = value, .handle = Handle::body, .delta = {}};
}

Step drag(Handle handle, qreal dx, qreal dy)
{
    return Step{.ratio = std::nullopt, .handle = handle, .delta = {dx, dy}};
}

TEST(ImageCropGeometryTest, MovesResizesAndHoldsTheRectangleInsideThePicture)
{
    const QSizeF image(400, 300);
    // The smallest side is 32. With a ratio of 2 the height reaches it first, so the width stops
    // at 64 and the left edge at 400 - 64 = 336. In the 20x10 picture the limit drops to 10.
    // Setting a ratio keeps the centre if it can: around (250, 175) a 300 square would start at y
    // = 25 and end at 325, so it moves up to 0.
    const std::vector<GeometryCase> cases{
        {"starts as the whole picture", image, {}, {0, 0, 400, 300}},
        {"a corner drag resizes freely", image, {drag(Handle::bottomRight, -100, -50)}, {0, 0, 300, 250}},
        {"edges move one side each",
         image,
         {drag(Handle::left, 50, 0), drag(Handle::top, 0, 40), drag(Handle::right, -10, 99)},
         {50, 40, 340, 260}},
        {"the body moves and stops at the edges",
         image,
         {drag(Handle::bottomRight, -200, -200), drag(Handle::body, 500, 20), drag(Handle::body, 0, -99)},
         {200, 0, 200, 100}},
        {"an edge stops at the picture",
         image,
         {drag(Handle::left, 50, 0), drag(Handle::left, -80, 0)},
         {0, 0, 400, 300}},
        {"an edge stops at the smallest side", image, {drag(Handle::right, -1000, 0)}, {0, 0, 32, 300}},
        {"a top edge cannot pass the bottom", image, {drag(Handle::top, 0, 1000)}, {0, 268, 400, 32}},
        {"square: the largest around the centre", image, {ratio(1.0)}, {50, 0, 300, 300}},
        {"16:9 on a tall picture fits the width",
         QSizeF(300, 600),
         {ratio(16.0 / 9.0)},
         {0, 300 - 300 * 9.0 / 32.0, 300, 300 * 9.0 / 16.0}},
        {"a held corner keeps the ratio and the opposite corner",
         image,
         {ratio(1.0), drag(Handle::bottomRight, -100, 7)},
         {50, 0, 200, 200}},
        {"a held bottom edge grows both ways around the middle",
         image,
         {ratio(1.0), drag(Handle::bottomRight, -200, 0), drag(Handle::bottom, 0, 50)},
         {25, 0, 150, 150}},
        {"a held top edge stops at the picture's top",
         image,
         {ratio(1.0), drag(Handle::bottomRight, -200, 0), drag(Handle::top, 0, -50)},
         {50, 0, 100, 100}},
        {"a held drag stops where the picture ends",
         image,
         {ratio(1.0), drag(Handle::topLeft, -500, -500)},
         {50, 0, 300, 300}},
        {"a held drag stops at the smallest side",
         image,
         {ratio(2.0), drag(Handle::bottomLeft, 1000, 0)},
         {336, 50, 64, 32}},
        {"freeing the ratio keeps the rectangle",
         image,
         {ratio(1.0), ratio(std::nullopt), drag(Handle::right, 20, 0)},
         {50, 0, 320, 300}},
        {"a ratio keeps the centre where the picture allows",
         image,
         {drag(Handle::bottomRight, -200, -150), drag(Handle::body, 150, 100), ratio(1.0)},
         {100, 0, 300, 300}},
        {"a picture smaller than the limit stays whole", QSizeF(20, 10), {drag(Handle::right, -15, 0)}, {0, 0, 10, 10}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        ImageCropGeometry geometry(c.image);
        for (const Step& step : c.steps) {
            if (step.ratio)
                geometry.setRatio(*step.ratio);
            else
                geometry.drag(step.handle, step.delta);
            // Checked after each step, so a rectangle that leaves the picture is caught even if a
            // later step would bring it back.
            EXPECT_TRUE(QRectF(QPointF(0, 0), c.image).contains(geometry.rect()))
                << qPrintable(QDebug::toString(geometry.rect()));
        }
        const QRectF rect = geometry.rect();
        // Ratios such as 16:9 have no exact binary value, hence the small tolerance.
        EXPECT_NEAR(rect.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(rect.y(), c.expected.y(), 1e-9);
        EXPECT_NEAR(rect.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(rect.height(), c.expected.height(), 1e-9);
        // Empty when no ratio was set or when it was freed, and then the sides may have any
        // proportion.
        if (geometry.ratio()) {
            EXPECT_NEAR(rect.width() / rect.height(), *geometry.ratio(), 1e-9);
        }
    }
}

} // namespace
} // namespace vantoro
