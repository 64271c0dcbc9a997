#pragma once

#include "utils/image_crop_screen.h"

#include <QPointer>

namespace vantoro {

class PageNavigator;

// The cropping screen as a page over the app: the user moves and resizes the rectangle;
// the kept part is written as a PNG file of its own.
class PageImageCropScreen final : public ImageCropScreen {
public:
    explicit PageImageCropScreen(PageNavigator& navigator);

    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> crop(QString sourcePath) override;

private:
    QPointer<PageNavigator> m_navigator;
};

} // namespace vantoro
