/*
 * Checks how a picked picture becomes an uploadable screenshot: first by a direct call on bytes
 * and a file name, then through the task that uses a worker, then through the picker that reads a
 * chosen file. The bytes decide the outcome: PNG and JPEG pass unchanged, other accepted formats
 * are re-encoded as PNG, and the rest give no image. The file name only supplies the stem of the
 * new name. The picker tests write real files to a temporary folder and pass their paths through a
 * stub chooser; the last test holds the worker pool to choose the moment at which the picker is
 * destroyed.
 */
#include "domain/models/file_intake/file_intake_rule.h"
#include "support/eventually.h"
#include "support/held_worker_pool.h"
#include "support/pending.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"
#include "ui/jd_analysis/platform_jd_image_picker.h"
#include "utils/file_chooser.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// A small picture in `format`, its left half red and right half blue so a turn would show.
QByteArray picture(const char* format, QSize size = QSize(8, 4))
{
    QImage image(size, QImage::Format_RGB32);
    for (int x = 0; x < size.width(); ++x) {
        for (int y = 0; y < size.height(); ++y)
            image.setPixel(x, y, x < size.width() / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    }
    QByteArray bytes;
    // The buffer writes straight into `bytes`, which is declared first so that it outlives both
    // the buffer and the writer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Callers check that both colours stay above 200, so the WebP is written at full quality to
    // keep them near pure.
    if (QByteArray(format) == "webp")
        writer.setQuality(100);
    // ASSERT needs a void function, so a failed write, such as a missing format plugin, is
    // recorded here and the caller goes on with whatever bytes there are.
    EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
    return bytes;
}

TEST(JdImageNormalizerTest, PngAndJpegPassUnchangedAndOtherFormatsBecomePng)
{
    // `unchanged` says whether the output must equal the input byte for byte; `name` only labels a
    // failure.
    struct Case {
        const char* name;
        QByteArray bytes;
        QString fileName;
        const char* expectedName;
        const char* expectedType;
        bool unchanged;
    };
    const QByteArray png = picture("png");
    const QByteArray jpeg = picture("jpeg");
    // The extension follows the bytes: WebP called x.jpg keeps the stem x and becomes x.png, while
    // a JPEG called "cover note.png" becomes "cover note.jpg". A blank stem gives jd-screenshot.
    // In ".png" the only dot is the first character, so the whole name counts as the stem and the
    // result is ".png.png".
    const std::vector<Case> cases{
        {"png", png, u"Screen Shot.PNG"_qs, "Screen Shot.png", "image/png", true},
        {"jpeg", jpeg, u"photo.jpeg"_qs, "photo.jpg", "image/jpeg", true},
        {"jpeg named .png", jpeg, u"cover note.png"_qs, "cover note.jpg", "image/jpeg", true},
        {"jpeg with a blank name", jpeg, u"   "_qs, "jd-screenshot.jpg", "image/jpeg", true},
        {"png named only its extension", png, u".png"_qs, ".png.png", "image/png", true},
        {"webp named .jpg", picture("webp"), u"x.jpg"_qs, "x.png", "image/png", false},
        {"bmp with a blank name", picture("bmp"), u""_qs, "jd-screenshot.png", "image/png", false},
    };
    for (const Case& c : cases) {
        const auto normalized = normalizeJdImageNow(c.bytes, c.fileName);
        ASSERT_TRUE(normalized) << c.name;
        EXPECT_EQ(normalized->name, QString::fromUtf8(c.expectedName)) << c.name;
        EXPECT_EQ(normalized->contentType, QString::fromLatin1(c.expectedType)) << c.name;
        // Compares two booleans, so a re-encoded picture that should have passed through fails
        // just as an untouched BMP would.
        EXPECT_EQ(normalized->bytes == c.bytes, c.unchanged) << c.name;
        EXPECT_TRUE(isPngSignature(normalized->bytes) || isJpegSignature(normalized->bytes)) << c.name;
        const QImage decoded = QImage::fromData(normalized->bytes);
        // The size must hold before the pixels are read, because (7, 3) is out of range in
        // anything smaller.
        ASSERT_EQ(decoded.size(), QSize(8, 4)) << c.name;
        // With width 8 the columns 0 to 3 are red and 4 to 7 blue, so the two opposite corners
        // reveal a turned or mirrored picture. The bound is 200 rather than 255 because JPEG is
        // lossy.
        EXPECT_GT(qRed(decoded.pixel(0, 0)), 200) << c.name;
        EXPECT_GT(qBlue(decoded.pixel(7, 3)), 200) << c.name;
    }
}

TEST(JdImageNormalizerTest, AGifNamedTwiceIsCutAtItsLastDotAndBecomesPng)
{
    // One red pixel; Qt reads GIF but does not write it.
    const QByteArray gif
        = QByteArray::fromHex("47494638396101000100800000ff000000000021f90400000000002c00000000010001000002024401003b");
    // Cut at the last dot, the stem is "scan.heic", and adding .png gives back the name it came
    // with. A cut at the first dot would give "scan.png".
    const auto normalized = normalizeJdImageNow(gif, u"scan.heic.png"_qs);
    ASSERT_TRUE(normalized);
    EXPECT_EQ(normalized->name, u"scan.heic.png"_qs);
    EXPECT_EQ(normalized->contentType, u"image/png"_qs);
    EXPECT_TRUE(isPngSignature(normalized->bytes));
    // PNG is lossless, so the colour can be compared exactly here.
    EXPECT_EQ(QImage::fromData(normalized->bytes).pixel(0, 0), qRgb(255, 0, 0));
}

TEST(JdImageNormalizerTest, BytesThatDoNotDecodeInAnAllowedFormatAreRefused)
{
    const QByteArray jpeg = picture("jpeg");
    // The first two cases begin like a real PNG and JPEG, so they prove that a matching signature
    // is not enough and the picture has to decode. The TIFF is the opposite case: a sound picture
    // that is refused for its format.
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"png signature alone", QByteArray::fromHex("89504e470d0a1a0a")},
        {"jpeg cut short", jpeg.left(20)},
        {"text", QByteArray("not an image at all")},
        {"empty", QByteArray()},
        {"tiff, which has a plugin but is not allowed", picture("tiff")},
    };
    // Each case has the same acceptable name, so the refusal can only come from the bytes.
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(normalizeJdImageNow(bytes, u"a.png"_qs), std::nullopt) << name;

    // The PNG check needs all eight signature bytes and the JPEG check three; one byte less fails
    // both.
    EXPECT_FALSE(isPngSignature(QByteArray::fromHex("89504e470d0a1a")));
    EXPECT_TRUE(isPngSignature(QByteArray::fromHex("89504e470d0a1a0a")));
    EXPECT_FALSE(isJpegSignature(QByteArray::fromHex("ffd8")));
    EXPECT_TRUE(isJpegSignature(QByteArray::fromHex("ffd8ff")));
}

TEST(JdImageNormalizerTest, ACanvasNoScreenshotNeedsIsRefusedBeforeItIsDecoded)
{
    // One pixel on a logical screen as large as the header says; Qt paints the frame on that
    // screen while it reports only the frame's size.
    const auto gifOnScreen = [](const char* width, const char* height) {
        // A GIF stores its screen size as two 16-bit numbers, low byte first, so "401f" is 0x1f40,
        // or 8000. The frame further on stays 1 x 1 whatever the screen is.
        return QByteArray::fromHex(QByteArray("474946383961") + width + height
                                   + "800000ff000000000021f90400000000002c00000000010001000002024401003b");
    };
    // The screens come to 64,000,000, 45,103,873 and 65,535,000 pixels, though each file is only a
    // few dozen bytes long, so a limit on file size would not stop them.
    const std::vector<std::pair<const char*, QByteArray>> refused{
        {"8000 x 8000", gifOnScreen("401f", "401f")},
        {"4097 x 11009", gifOnScreen("0110", "012b")},
        {"65535 x 1000", gifOnScreen("ffff", "e803")},
    };
    for (const auto& [name, bytes] : refused)
        EXPECT_EQ(normalizeJdImageNow(bytes, u"a.png"_qs), std::nullopt) << name;

    // "c800" and "6400" are 200 and 100. The result has the size of the screen, not of the
    // one-pixel frame, which is why the screen size has to be checked.
    const auto small = normalizeJdImageNow(gifOnScreen("c800", "6400"), u"a.png"_qs);
    ASSERT_TRUE(small);
    EXPECT_EQ(QImage::fromData(small->bytes).size(), QSize(200, 100));
}

TEST(JdImageNormalizerTest, TheWorkersAnswerComesBackOnTheCallersLoop)
{
    // The task form gives the same renaming as the direct call, but wraps the picture in a result.
    const auto image = test::runTask(normalizeJdImage(picture("webp"), u"a.webp"_qs));
    ASSERT_TRUE(image.ok());
    EXPECT_EQ(image.value().name, u"a.png"_qs);

    // Where the direct call returns nullopt, the task fails with a typed exception, so its callers
    // can tell an unreadable picture from other failures.
    const auto unreadable = test::runTask(normalizeJdImage(QByteArray("nope"), u"a.png"_qs));
    ASSERT_TRUE(unreadable.error());
    EXPECT_NE(dynamic_cast<const JdImageReadException*>(unreadable.failure().get()), nullptr);
}

// Answers each request with the preset `path` and notes the extensions asked for. An unset path
// plays a dialog that the user dismissed.
class OneFileChooser final : public FileChooser {
public:
    std::optional<QString> path;
    QStringList askedFor;

    QCoro::Task<std::optional<QString>> chooseFile(QString, QStringList extensions) override
    {
        askedFor = extensions;
        co_return path;
    }
};

TEST(PlatformJdImagePickerTest, PicksOneScreenshotAndRefusesAHugeFileUnread)
{
    QTemporaryDir dir;
    // Writes a file and returns its full path. With a `size` of zero or more the file is then
    // resized, so a huge one needs no buffer of that length; the default of -1 leaves it as
    // written. The file closes when the lambda returns, before the picker opens it.
    const auto write = [&dir](const QString& name, const QByteArray& bytes, qint64 size = -1) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        if (size >= 0)
            file.resize(size);
        return file.fileName();
    };
    // The chooser and the clock are declared before the picker, so they are destroyed after it.
    // Changing `files.path` between picks changes what the same picker is given.
    OneFileChooser files;
    test::VirtualClock clock;
    PlatformJdImagePicker picker(files, clock);

    // No path is set yet, so this is a dismissed dialog: a success holding no picture, not a
    // failure.
    const auto dismissed = test::runTask(picker.pickFromFiles());
    ASSERT_TRUE(dismissed.ok());
    EXPECT_EQ(dismissed.value(), std::nullopt);
    EXPECT_EQ(files.askedFor, (QStringList{u"png"_qs, u"jpg"_qs, u"jpeg"_qs}));

    // The name passes the dialog's extension filter although the bytes are WebP, so the picture
    // comes back converted and renamed to .png.
    files.path = write(u"shot.jpg"_qs, picture("webp"));
    const auto picked = test::runTask(picker.pickFromFiles());
    ASSERT_TRUE(picked.ok());
    ASSERT_TRUE(picked.value());
    EXPECT_EQ(picked.value()->name, u"shot.png"_qs);

    // Only the size is looked at: the bytes would not even decode.
    files.path = write(u"huge.png"_qs, QByteArray("x"), FileIntakeRule::jdImage().maxBytes() + 1);
    // The file is one byte over the limit. Getting this message rather than a read exception shows
    // that the size check comes before decoding.
    const auto huge = test::runTask(picker.pickFromFiles());
    ASSERT_TRUE(huge.error());
    EXPECT_EQ(huge.failure()->toString(), u"Screenshot file is too large."_qs);

    // Small enough to pass the size check, so this one gets as far as decoding and fails there.
    files.path = write(u"broken.png"_qs, QByteArray::fromHex("89504e470d0a1a0a"));
    const auto broken = test::runTask(picker.pickFromFiles());
    ASSERT_TRUE(broken.error());
    EXPECT_NE(dynamic_cast<const JdImageReadException*>(broken.failure().get()), nullptr);
}

TEST(PlatformJdImagePickerTest, APickerDestroyedWhileAWorkerWaitsLetsThePickEnd)
{
    QTemporaryDir dir;
    QFile shot(dir.filePath(u"shot.png"_qs));
    ASSERT_TRUE(shot.open(QIODevice::WriteOnly));
    shot.write(picture("png"));
    // Closing flushes the picture to disk, so the picker can read it whole.
    shot.close();
    // The first round destroys the picker while the file read is held back, the second while the
    // decoding is.
    for (const bool whileDecoding : {false, true}) {
        OneFileChooser files;
        files.path = shot.fileName();
        test::VirtualClock clock;
        test::HeldWorkerPool pool;
        auto picker = std::make_unique<PlatformJdImagePicker>(files, clock);
        // Starts the pick without waiting for it, so the test can act while it is suspended.
        test::Pending<Result<std::optional<JdPickedImage>>> pick(picker->pickFromFiles());
        if (whileDecoding) {
            // The read runs; the decode queues behind a second hold.
            pool.hold();
            // The second hold has to be queued before the first is released, or the decode could
            // run before the picker is destroyed.
            pool.releaseOne();
            pool.waitUntilHeld();
            pool.waitUntilHeld();
            // The read's answer comes back through this thread's event loop; handling it lets the
            // pick go on and queue its decode.
            QCoreApplication::processEvents();
        }
        // The picker goes before the worker is released, so the pick resumes with its picker
        // already destroyed.
        picker.reset();
        // One release is enough in both rounds: it frees the first hold when the read waits and
        // the second when the decode does.
        pool.releaseOne();
        ASSERT_TRUE(test::eventually([&] { return pick.done(); })) << whileDecoding;
        ASSERT_TRUE(pick.value().ok()) << whileDecoding;
        // The pick ends like a dismissed dialog, with neither a picture nor an error, even though
        // the file itself is good.
        EXPECT_EQ(pick.value().value(), std::nullopt) << whileDecoding;
    }
}

} // namespace
} // namespace vantoro
