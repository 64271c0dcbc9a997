/*
 * Checks how ImageCropper takes a Base64 image, hands it to a crop screen as a file and returns
 * the cropped file as a data URL. ScriptedCropScreen stands in for the screen: it records the file
 * it gets and then ends in the outcome the test chose. The parsing of data URLs and the choice of
 * file extension are tested on their own first.
 */
#include "support/png_bytes.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "utils/image_crop_exception.h"
#include "utils/image_cropper.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// Looks at the file it was given, then cancels, fails, or "crops" to a file of its own.
class ScriptedCropScreen final : public ImageCropScreen {
public:
    enum class Outcome { Cancel, Fail, Crop };

    explicit ScriptedCropScreen(Outcome outcome)
        : m_outcome(outcome)
    {
    }

    QCoro::Task<Result<std::optional<QString>>> crop(QString sourcePath) override
    {
        // The path, permissions and bytes are recorded during the call because the source file is
        // gone once cropB64 has finished.
        QFile source(sourcePath);
        sources.append(sourcePath);
        permissions.append(source.permissions());
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        received.append(source.readAll());
        switch (m_outcome) {
        case Outcome::Cancel:
            // An empty optional means that the user cancelled, which is a success without an image
            // and not an error.
            co_return Ok{};
        case Outcome::Fail:
            co_return Error{makeFailure<StorageException>(u"no cropping screen"_qs)};
        case Outcome::Crop:
            break;
        }
        // The directory belongs to this screen and is removed with it. Each call overwrites the
        // same file, which is closed and flushed when the coroutine's locals go, before the
        // cropper goes on.
        const QString output = m_outputDir.filePath(u"cropped.png"_qs);
        QFile file(output);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(test::plainPng({4, 3}, Qt::red));
        co_return Ok{std::optional<QString>(output)};
    }

    // Entry i of each of the three lists describes the same call.
    QStringList sources;
    QList<QFileDevice::Permissions> permissions;
    QList<QByteArray> received;

private:
    Outcome m_outcome;
    QTemporaryDir m_outputDir;
};

TEST(ImageCropperTest, TypeAndExtensionOfTheInput)
{
    struct Case {
        QString input;
        QString mimeType;
        QString extension;
    };
    // The type is kept as written, but the extension ignores its case: IMAGE/PNG gives .png. A
    // type without an extension of its own, such as image/heic, gets .jpg, and a missing type
    // counts as image/jpeg. The last row lacks the "data:" prefix, so its type is ignored, yet the
    // payload still starts after the comma.
    const std::vector<Case> cases{
        {u"data:IMAGE/PNG;base64,AAAA"_qs, u"IMAGE/PNG"_qs, u".png"_qs},
        {u"data:image/gif;base64,AAAA"_qs, u"image/gif"_qs, u".gif"_qs},
        {u"data:image/webp;base64,AAAA"_qs, u"image/webp"_qs, u".webp"_qs},
        {u"data:image/bmp;base64,AAAA"_qs, u"image/bmp"_qs, u".bmp"_qs},
        {u"data:image/heic;base64,AAAA"_qs, u"image/heic"_qs, u".jpg"_qs},
        {u"data:;base64,AAAA"_qs, u"image/jpeg"_qs, u".jpg"_qs},
        {u"AAAA"_qs, u"image/jpeg"_qs, u".jpg"_qs},
        {u"image/png,AAAA"_qs, u"image/jpeg"_qs, u".jpg"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const ImageDataUrl image = ImageDataUrl::parse(c.input);
        EXPECT_EQ(image.mimeType, c.mimeType);
        EXPECT_EQ(image.payload, u"AAAA"_qs);
        EXPECT_EQ(imageFileExtension(image.mimeType), c.extension);
    }
}

TEST(ImageCropperTest, CropsThroughAPrivateFileAndLabelsTheResultByItsBytes)
{
    // Shared with the cropper, so the test can read what was recorded after the calls.
    auto screen = std::make_shared<ScriptedCropScreen>(ScriptedCropScreen::Outcome::Crop);
    const ImageCropper cropper(screen);
    const QByteArray original = test::plainPng({4, 3}, Qt::red);
    // The type is in capitals on purpose: the result below must say image/png, so the input's
    // label cannot simply have been copied.
    const QString input = u"data:IMAGE/PNG;base64,"_qs + QString::fromLatin1(original.toBase64());

    const auto first = test::runTask(cropper.cropB64(input));
    const auto second = test::runTask(cropper.cropB64(input));

    ASSERT_TRUE(first.ok());
    ASSERT_TRUE(first.value().has_value());
    EXPECT_EQ(*first.value(),
              u"data:image/png;base64,"_qs + QString::fromLatin1(test::plainPng({4, 3}, Qt::red).toBase64()));
    ASSERT_TRUE(second.ok());
    ASSERT_EQ(screen->sources.size(), 2);
    EXPECT_EQ(screen->received, (QList<QByteArray>{original, original}));
    // The same input twice must still give two different files.
    EXPECT_NE(screen->sources.at(0), screen->sources.at(1));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(screen->sources.at(i).endsWith(u".png"_qs));
        // For the file's owner Qt reports the User flags next to the Owner flags, so these four
        // together mean read and write for the owner and nothing for group or others.
        EXPECT_EQ(screen->permissions.at(i),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        EXPECT_FALSE(QFileInfo::exists(screen->sources.at(i)));
    }
}

TEST(ImageCropperTest, CancellingGivesNothing)
{
    auto screen = std::make_shared<ScriptedCropScreen>(ScriptedCropScreen::Outcome::Cancel);
    const auto result
        = test::runTask(ImageCropper(screen).cropB64(QString::fromLatin1(test::plainPng({4, 3}, Qt::red).toBase64())));
    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(result.value().has_value());
    // The input has no type, so the file is named .jpg although its bytes are a PNG: the extension
    // follows the declared type and not the content.
    EXPECT_TRUE(screen->sources.at(0).endsWith(u".jpg"_qs));
}

TEST(ImageCropperTest, FailuresAreCropFailures)
{
    auto screen = std::make_shared<ScriptedCropScreen>(ScriptedCropScreen::Outcome::Fail);
    const ImageCropper cropper(screen);

    // Asterisks are not in the Base64 alphabet. The input must be refused before the screen is
    // opened, which is why no source was recorded.
    const auto notBase64 = test::runTask(cropper.cropB64(u"data:image/png;base64,***"_qs));
    ASSERT_TRUE(notBase64.error());
    EXPECT_NE(dynamic_cast<const ImageCropException*>(notBase64.failure().get()), nullptr);
    EXPECT_TRUE(notBase64.failure()->toString().startsWith(u"Failed to crop image: "_qs));
    EXPECT_TRUE(screen->sources.isEmpty());

    const auto noScreen
        = test::runTask(cropper.cropB64(QString::fromLatin1(test::plainPng({4, 3}, Qt::red).toBase64())));
    ASSERT_TRUE(noScreen.error());
    // The screen's own failure is kept whole, type name included, behind the prefix of the crop
    // failure.
    EXPECT_EQ(noScreen.failure()->toString(), u"Failed to crop image: StorageException: no cropping screen"_qs);
}

} // namespace
} // namespace vantoro
