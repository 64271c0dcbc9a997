/*
 * Turns the page's actions into changes of one crop geometry and announces them with `changed`.
 * Dragging and choosing a preset edit the geometry; confirming pops the page with the rectangle,
 * cancelling pops it without a value.
 */
#include "ui/image_crop/image_crop_screen_model.h"

#include "utils/page_navigator.h"

#include <array>

namespace vantoro {

namespace {

// Width to height of the fixed presets, after the picture's own.
constexpr std::array fixedRatios{1.0, 3.0 / 2.0, 4.0 / 3.0, 16.0 / 9.0};

// `drag` casts between the two enums by number, so both must list their handles in the same order.
static_assert(int(ImageCropScreenModel::BottomRight) == int(ImageCropGeometry::Handle::bottomRight));

} // namespace

ImageCropScreenModel::ImageCropScreenModel(QUrl imageSource, QSize imageSize, PageNavigator& navigator, QObject* parent)
    : QObject(parent)
    , m_imageSource(std::move(imageSource))
    , m_imageSize(imageSize)
    , m_geometry(QSizeF(imageSize))
    , m_navigator(&navigator)
{
}

// The order must match `presetRatio`: entry 0 is the picture's own ratio, entry n is
// `fixedRatios[n - 1]`.
QStringList ImageCropScreenModel::presets() const
{
    //% "Original"
    return {qtTrId("image_crop_preset_original"), u"1:1"_qs, u"3:2"_qs, u"4:3"_qs, u"16:9"_qs};
}

qreal ImageCropScreenModel::presetRatio(int index) const
{
    if (index == 0)
        return qreal(m_imageSize.width()) / m_imageSize.height();
    return fixedRatios.at(std::size_t(index - 1));
}

void ImageCropScreenModel::drag(Handle handle, qreal dx, qreal dy)
{
    m_geometry.drag(static_cast<ImageCropGeometry::Handle>(handle), QPointF(dx, dy));
    emit changed();
}

void ImageCropScreenModel::choosePreset(int index)
{
    // The original comes on top of the four fixed ratios, so 4 is still valid.
    if (index < 0 || index > qsizetype(fixedRatios.size()))
        return;
    const bool freeing = index == m_selectedPreset;
    m_selectedPreset = freeing ? -1 : index;
    m_geometry.setRatio(freeing ? std::nullopt : std::optional<qreal>(presetRatio(index)));
    emit changed();
}

void ImageCropScreenModel::confirm()
{
    // The pointer turns null when the navigator is destroyed; confirming then does nothing.
    if (m_navigator)
        m_navigator->pop(m_geometry.rect());
}

void ImageCropScreenModel::cancel()
{
    if (m_navigator)
        m_navigator->pop();
}

} // namespace vantoro
