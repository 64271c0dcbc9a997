/*
 * Follows a crop from the request to its result. `cropB64` puts a screen on a fake navigator, the
 * test takes the screen's model from the stack and steers it, and confirming or cancelling
 * completes the pending result. Some tests work on the model alone; the last two also load the QML
 * screen over it and compare what is drawn with the crop in picture pixels. A crop must end before
 * the next one opens, because the lookup of the model expects a single page on the stack.
 */
#include "support/pending.h"
#include "support/png_bytes.h"
#include "ui/image_crop/image_crop_screen_model.h"
#include "ui/image_crop/page_image_crop_screen.h"
#include "ui/qml_window.h"
#include "ui/scoped_language.h"
#include "ui/shots.h"
#include "utils/fake_navigation.h"
#include "utils/image_cropper.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// 40x20: left half red, right half blue, so a crop shows which part it kept.
QString twoColourPicture()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 20; ++y) {
        for (int x = 20; x < 40; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    }
    return u"data:image/png;base64,"_qs + QString::fromLatin1(test::pngBytesOf(image).toBase64());
}

// The crop comes back as a data URL, so its payload is decoded again to look at size and pixels.
QImage pictureOf(const QString& dataUrl)
{
    const ImageDataUrl parsed = ImageDataUrl::parse(dataUrl);
    return QImage::fromData(QByteArray::fromBase64(parsed.payload.toLatin1()), "PNG");
}

class ImageCropScreenTest : public testing::Test {
protected:
    // The model belongs to the page on the stack, so the reference is good only while that page is
    // there.
    ImageCropScreenModel& shownModel()
    {
        EXPECT_EQ(navigator.stack().size(), 1U);
        EXPECT_EQ(navigator.stack().back()->name, u"ImageCropScreen"_qs);
        return *qobject_cast<ImageCropScreenModel*>(navigator.stack().back()->viewModel.get());
    }

    test::FakePageNavigator navigator;
    ImageCropper cropper{std::make_shared<PageImageCropScreen>(navigator)};
};

TEST_F(ImageCropScreenTest, ASquareOfTheRightHalfComesBackAsAPngDataUrl)
{
    test::Pending<Result<std::optional<QString>>> crop(cropper.cropB64(twoColourPicture()));
    ImageCropScreenModel& model = shownModel();
    EXPECT_EQ(model.imageSize(), QSize(40, 20));
    EXPECT_TRUE(QFile::exists(model.imageSource().toLocalFile()));

    // Preset 1 is the square. In the 40x20 picture it gives a 20x20 frame in the middle, starting
    // at x = 10.
    model.choosePreset(1);
    // A move of 100 is far more than there is room for. The frame stops at x = 40 - 20 = 20, which
    // is exactly the blue half.
    model.drag(ImageCropScreenModel::Body, 100, 0);
    EXPECT_EQ(model.cropRect(), QRectF(20, 0, 20, 20));
    model.confirm();

    ASSERT_TRUE(crop.done());
    ASSERT_TRUE(crop.value().ok());
    // Unwraps the finished crop, then its result, then the optional that would be empty after a
    // cancel.
    const QString result = crop.value().value().value();
    EXPECT_TRUE(result.startsWith(u"data:image/png;base64,"_qs));
    const QImage cropped = pictureOf(result);
    EXPECT_EQ(cropped.size(), QSize(20, 20));
    // Opposite corners are enough to place the crop: one column too far to the left would make
    // this pixel red.
    EXPECT_EQ(cropped.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(cropped.pixel(19, 19), qRgb(0, 0, 255));
}

TEST_F(ImageCropScreenTest, ChoosingThePresetInForceAgainFreesTheRatio)
{
    test::Pending<Result<std::optional<QString>>> crop(cropper.cropB64(twoColourPicture()));
    ImageCropScreenModel& model = shownModel();
    // Attached after the screen has opened, so only the changes made by the presets are counted.
    QSignalSpy changed(&model, &ImageCropScreenModel::changed);
    model.choosePreset(4);
    EXPECT_EQ(model.selectedPreset(), 4);
    EXPECT_NEAR(model.cropRect().width() / model.cropRect().height(), 16.0 / 9.0, 1e-9);
    // Choosing the same preset again works as a switch: the selection goes back to -1, which
    // stands for no preset.
    model.choosePreset(4);
    EXPECT_EQ(model.selectedPreset(), -1);
    // There is no preset 9. The call changes nothing and sends no signal, which is why the count
    // below is 2 and not 3.
    model.choosePreset(9);
    EXPECT_EQ(model.selectedPreset(), -1);
    EXPECT_EQ(changed.size(), 2);
    model.cancel();
}

TEST_F(ImageCropScreenTest, CancellingGivesNothingAndAnUnreadablePictureFails)
{
    test::Pending<Result<std::optional<QString>>> cancelled(cropper.cropB64(twoColourPicture()));
    shownModel().cancel();
    ASSERT_TRUE(cancelled.done());
    // Cancelling is a success with an empty value, not a failure, so callers can tell it from a
    // broken picture.
    ASSERT_TRUE(cancelled.value().ok());
    EXPECT_FALSE(cancelled.value().value().has_value());

    // The payload is no readable picture. The crop fails without anybody acting on a screen, and
    // no page is left on the stack.
    test::Pending<Result<std::optional<QString>>> broken(cropper.cropB64(u"data:image/png;base64,AAAA"_qs));
    ASSERT_TRUE(broken.done());
    ASSERT_TRUE(broken.value().error());
    EXPECT_TRUE(broken.value().failure()->toString().startsWith(u"Failed to crop image: "_qs));
    EXPECT_TRUE(navigator.stack().empty());
}

TEST_F(ImageCropScreenTest, TheScreenShowsTheFrameOverThePicture)
{
    for (const auto& [language, size] : {std::pair{u"zh"_qs, QSize(1280, 832)}, std::pair{u"zh"_qs, QSize(390, 844)},
                                         std::pair{u"en"_qs, QSize(1280, 832)}, std::pair{u"en"_qs, QSize(390, 844)}}) {
        const test::ScopedLanguage shown(language);
        test::Pending<Result<std::optional<QString>>> crop(cropper.cropB64(twoColourPicture()));
        ImageCropScreenModel& model = shownModel();
        // Moves the left edge in by 10, which leaves a crop of 30x20 for the size checks below.
        model.drag(ImageCropScreenModel::Left, 10, 0);
        {
            // The window lives in its own block so that it is gone before the cancel below ends
            // the screen whose model it shows.
            test::QmlWindow window(size);
            window.load(QUrl(u"qrc:/qt/qml/Vantoro/ui/image_crop/ImageCropScreen.qml"_qs),
                        {{u"viewModel"_qs, QVariant::fromValue(&model)}});
            window.settle();
            EXPECT_TRUE(window.warnings().isEmpty()) << window.warnings().join(u'\n').toStdString();
            const auto* picture = window.find(u"image-crop-picture"_qs);
            const auto* frame = window.find(u"image-crop-frame"_qs);
            ASSERT_TRUE(picture && frame);
            // Window units for one picture pixel, as the picture is 40 pixels wide. A picture
            // painted 400 wide gives 10, and the frame should then measure 300 by 200.
            const qreal scale = picture->property("paintedWidth").toReal() / 40;
            EXPECT_NEAR(frame->width(), 30 * scale, 1);
            EXPECT_NEAR(frame->height(), 20 * scale, 1);
            test::keepPicture(window.grab(), u"image-crop-"_qs + test::shotFileName({u"screen"_qs, language, size}));
        }
        model.cancel();
    }
}

TEST_F(ImageCropScreenTest, DraggingAHandleOnScreenResizesInPicturePixels)
{
    test::Pending<Result<std::optional<QString>>> crop(cropper.cropB64(twoColourPicture()));
    ImageCropScreenModel& model = shownModel();
    {
        test::QmlWindow window({390, 844});
        window.load(QUrl(u"qrc:/qt/qml/Vantoro/ui/image_crop/ImageCropScreen.qml"_qs),
                    {{u"viewModel"_qs, QVariant::fromValue(&model)}});
        window.settle();
        const auto* picture = window.find(u"image-crop-picture"_qs);
        const qreal scale = picture->property("paintedWidth").toReal() / 40;
        // Repeated items hang in the item tree only.
        const QList<QQuickItem*> handles
            = window.findAll(u"image-crop-handle-"_qs + QString::number(int(ImageCropScreenModel::BottomRight)));
        ASSERT_EQ(handles.size(), 1);
        const QQuickItem* handle = handles.front();
        // Mouse events take positions in the window, so the centre of the handle is mapped from
        // its own coordinates to the scene.
        const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        // The picture is as high as the smallest side allows, so only the width can shrink.
        const QPoint to = from - QPoint(qRound(10 * scale), qRound(5 * scale));
        // Press, moves and release must come in this order to make one drag; the stop halfway
        // makes it arrive in more than one move.
        QTest::mousePress(&window.window(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&window.window(), (from + to) / 2);
        QTest::mouseMove(&window.window(), to);
        QTest::mouseRelease(&window.window(), Qt::LeftButton, {}, to);
        window.settle();
        // The drag covers 10 picture pixels, so 40 becomes 30. The tolerance allows for the
        // pointer positions being rounded to whole units.
        EXPECT_NEAR(model.cropRect().width(), 30, 0.5);
        EXPECT_EQ(model.cropRect().height(), 20);
        EXPECT_EQ(model.cropRect().topLeft(), QPointF(0, 0));
    }
    model.cancel();
}

} // namespace
} // namespace vantoro
