#pragma once

#include "utils/exception.h"

namespace vantoro {

// Any failure of a crop: the input, its files, or a platform without a cropping screen.
class ImageCropException final : public Exception {
public:
    explicit ImageCropException(QString reason);

    [[nodiscard]] const QString& reason() const { return m_reason; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_reason;
};

} // namespace vantoro
