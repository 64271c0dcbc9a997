/*
 * Draws texts as QR codes through the QML item, grabs the window and decodes the picture, so that
 * encoding, painting and reading are checked against each other. The sharpness test looks at
 * single pixels instead, and relies on the 24-pixel white border that drawnCode leaves around the
 * item.
 */
#include "ui/core/qr/qr_code_matrix.h"
#include "ui/written_test/pairing_scanner/qr_code_decoder.h"
#include "ui/qml_window.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// As long as the desktop's pairing address gets: host, port, version, purpose, token, pin.
const QString longAddress = u"wss://192.168.100.200:65000/?v=2&purpose=written_test"
                            "&token=AbCdEfGhIjKlMnOpQrStUvWxYz0123456789-_AbCdE"
                            "&pin=ZyXwVuTsRqPoNmLkJiHgFeDcBa9876543210_-ZyXwV"_qs;

// The item on the white framed box the relay screen puts it in.
QImage drawnCode(const QString& text, int side)
{
    // The extra 48 pixels are the 24-pixel offset on both sides: a side of 240 gives a window of
    // 288.
    test::QmlWindow window({side + 48, side + 48});
    // The text goes into the QML source unescaped, so it must hold no quote or backslash.
    window.load(u"Rectangle { color: \"white\"; QrCodeItem { objectName: \"code\"; x: 24; y: 24; width: %1; "
                "height: %1; text: \"%2\" } }"_qs.arg(side)
                    .arg(text));
    window.settle();
    return window.grab();
}

TEST(QrCodeRoundTripTest, TheDrawnCodeReadsBackAsTheExactTextAtEverySize)
{
    for (const int side : {128, 150, 240, 333}) {
        SCOPED_TRACE(side);
        // Comparing with a list of one also requires that the code is reported only once.
        EXPECT_EQ(decodeQrCodes(drawnCode(longAddress, side)), QStringList{longAddress});
    }
}

TEST(QrCodeRoundTripTest, ModulesAreSharpWithoutAQuietZone)
{
    const std::optional<QrCodeMatrix> matrix = QrCodeMatrix::encode(longAddress);
    ASSERT_TRUE(matrix);
    const int side = 240;
    const QImage image = drawnCode(longAddress, side).convertToFormat(QImage::Format_RGB32);
    // Only black and white pixels: no module edge is blended.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // An assertion, so the test stops at the first blended pixel instead of reporting each
            // one.
            ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255)) << x << ',' << y;
        }
    }
    // The finder pattern's dark corner sits on the item's own corner.
    EXPECT_EQ(image.pixel(24, 24), qRgb(0, 0, 0));
    // With a side of 240 the item covers columns 24 to 263, so this is its last column, and the
    // code fills the whole width.
    EXPECT_EQ(image.pixel(24 + side - 1, 24), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(23, 23), qRgb(255, 255, 255));
    EXPECT_TRUE(matrix->isDark(0, 0));
    EXPECT_TRUE(matrix->isDark(0, matrix->size() - 1));
}

TEST(QrCodeRoundTripTest, OnlyQrCodesAreRead)
{
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_TRUE(decodeQrCodes(blank).isEmpty());
    EXPECT_TRUE(decodeQrCodes(QImage()).isEmpty());
}

TEST(QrCodeRoundTripTest, TwoCodesInOneImageAreBothRead)
{
    const QImage first = drawnCode(u"first"_qs, 160);
    const QImage second = drawnCode(u"second"_qs, 160);
    // Each grab brings its own white border, which keeps the two codes apart on the shared canvas.
    QImage both(first.width() * 2, first.height(), QImage::Format_RGB32);
    QPainter painter(&both);
    painter.drawImage(0, 0, first);
    painter.drawImage(first.width(), 0, second);
    painter.end();
    const QStringList texts = decodeQrCodes(both);
    // Compared as sets, because the order in which the codes are found does not matter.
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()), (QSet<QString>{u"first"_qs, u"second"_qs}));
}

TEST(QrCodeRoundTripTest, TooLongATextDrawsNothing)
{
    // The largest QR code holds 2953 bytes, so 8000 letters fit in no version.
    EXPECT_FALSE(QrCodeMatrix::encode(QString(8000, u'x')));
}

} // namespace
} // namespace vantoro
