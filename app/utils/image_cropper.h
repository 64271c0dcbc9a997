#pragma once

#include "utils/image_crop_screen.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace vantoro {

// A picture given as Base64 text: a data URL ("data:" type ";base64," payload) or a bare
// payload, which counts as JPEG.
struct ImageDataUrl {
    QString mimeType;
    QString payload;

    [[nodiscard]] static ImageDataUrl parse(const QString& text);
};

// The file extension for a picture's type, compared without case; JPEG for unknown types.
[[nodiscard]] QString imageFileExtension(const QString& mimeType);

// Lets the user crop a picture; the result is a data URL labelled with the type of the
// cropped bytes, or none when the user cancels. Failures are `ImageCropException`s.
class ImageCropper {
public:
    explicit ImageCropper(std::shared_ptr<ImageCropScreen> screen);

    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> cropB64(QString imageText) const;

private:
    std::shared_ptr<ImageCropScreen> m_screen;
};

} // namespace vantoro
