/*
 * Runs one crop from file to file: reads the picture, pushes the cropping page, waits for its
 * result and writes the kept area to a new temporary PNG. A page closed without a rectangle gives
 * success with no path; an unreadable picture, an empty area or a failed write gives a failure.
 */
#include "ui/image_crop/page_image_crop_screen.h"

#include "ui/image_crop/image_crop_screen_model.h"
#include "utils/general_exception.h"
#include "utils/page_navigator.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryFile>

namespace vantoro {

namespace {

Error cropScreenFailure(const QString& message)
{
    return Error{makeFailure<GeneralException>(message)};
}

} // namespace

PageImageCropScreen::PageImageCropScreen(PageNavigator& navigator)
    : m_navigator(&navigator)
{
}

QCoro::Task<Result<std::optional<QString>>> PageImageCropScreen::crop(QString sourcePath)
{
    QPointer<PageNavigator> navigator = m_navigator;
    if (!navigator)
        co_return cropScreenFailure(u"the app is closing"_qs);
    QImageReader reader(sourcePath);
    // The page shows the picture upright, as cameras mean it; the crop follows it.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        co_return cropScreenFailure(u"cannot read the image: "_qs + reader.errorString());

    // The size is taken after the picture was turned upright, so the page's coordinates match the
    // pixels cut below.
    auto model = std::make_unique<ImageCropScreenModel>(QUrl::fromLocalFile(sourcePath), image.size(), *navigator);
    PageRoute route{
        .name = u"ImageCropScreen"_qs,
        .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/image_crop/ImageCropScreen.qml"_qs),
        .viewModel = std::move(model),
    };
    const QVariant chosen = co_await navigator->push(std::move(route));
    if (chosen.typeId() != QMetaType::QRectF)
        co_return Ok{};

    // Fractional edges widen to whole pixels, and what passes the border is cut off: a span from
    // 10.4 to 20.2 becomes 10 to 21.
    const QRect area = chosen.toRectF().toAlignedRect() & image.rect();
    if (area.isEmpty())
        co_return cropScreenFailure(u"the chosen area is empty"_qs);
    QTemporaryFile output(QDir::tempPath() + u"/temp_image_cropped_XXXXXX.png"_qs);
    // The caller owns the file from here on.
    output.setAutoRemove(false);
    if (!output.open() || !image.copy(area).save(&output, "PNG") || !output.flush()) {
        // With automatic removal off, a partly written file has to be deleted here.
        output.remove();
        co_return cropScreenFailure(u"cannot write "_qs + output.fileName() + u": "_qs + output.errorString());
    }
    co_return Ok{std::optional<QString>(output.fileName())};
}

} // namespace vantoro
