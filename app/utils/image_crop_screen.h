#pragma once

#include "utils/result.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace vantoro {

// The platform's screen on which the user crops a picture: rectangular area, free
// aspect ratio, the presets (the image's own ratio, square, 3:2, 4:3, 16:9), no bottom
// controls.
class ImageCropScreen {
public:
    virtual ~ImageCropScreen() = default;
    ImageCropScreen(const ImageCropScreen&) = delete;
    ImageCropScreen& operator=(const ImageCropScreen&) = delete;
    ImageCropScreen(ImageCropScreen&&) = delete;
    ImageCropScreen& operator=(ImageCropScreen&&) = delete;

    // The path of the cropped image, which the caller then owns, or none when the user
    // cancelled; an `Error` where the platform has no such screen.
    [[nodiscard]] virtual QCoro::Task<Result<std::optional<QString>>> crop(QString sourcePath) = 0;

protected:
    ImageCropScreen() = default;
};

} // namespace vantoro
