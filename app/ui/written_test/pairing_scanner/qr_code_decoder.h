#pragma once

#include <QImage>
#include <QStringList>

namespace vantoro {

// The texts of the QR codes found anywhere in `image`; empty texts are left out.
[[nodiscard]] QStringList decodeQrCodes(const QImage& image);

} // namespace vantoro
