#include "ui/written_test/pairing_scanner/qr_code_decoder.h"

#include <ZXing/ReadBarcode.h>

namespace vantoro {

QStringList decodeQrCodes(const QImage& image)
{
    // Grey levels are all the reader looks at; one conversion spares it the colour formats.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    QStringList texts;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        const QString text = QString::fromStdString(result.text());
        if (result.isValid() && !text.isEmpty())
            texts.append(text);
    }
    return texts;
}

} // namespace vantoro
