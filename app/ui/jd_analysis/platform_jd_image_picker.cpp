/*
 * Takes one screenshot from the file chooser to an upload-ready image: the path is checked against
 * the intake rule, the file is read, and the bytes are normalized, with each step starting only if
 * the one before it succeeded. The picker may be destroyed at any suspension, so its watch is
 * asked again after each one before a member is touched.
 */
#include "platform_jd_image_picker.h"

#include "domain/models/file_intake/file_intake_rule.h"
#include "utils/file_chooser.h"

#include <QFileInfo>

namespace vantoro {

PlatformJdImagePicker::PlatformJdImagePicker(FileChooser& files, Clock& clock)
    : m_files(files)
    , m_reader(clock)
{
}

QCoro::Task<Result<std::optional<JdPickedImage>>> PlatformJdImagePicker::pickFromFiles()
{
    // Taken before the first await, because afterwards `m_lifetime` itself may be gone.
    const LifetimeGuard::Watch picker = m_lifetime.watch();
    const FileIntakeRule& rule = FileIntakeRule::jdImage();
    //% "Choose a screenshot"
    QString title = qtTrId("jd_analysis_pick_screenshot");
    const std::optional<QString> path = co_await m_files.chooseFile(std::move(title), rule.extensions());
    // A dismissed chooser ends as a success without an image, so the caller has no failure to
    // show.
    if (!picker.alive() || !path || path->isEmpty())
        co_return Ok{};
    switch (rule.check(*path)) {
    case FileIntake::accepted:
        break;
    case FileIntake::tooLarge:
        co_return Error{makeFailure<JdImageTooLargeException>()};
    case FileIntake::notAFile:
    case FileIntake::empty:
        co_return Error{makeFailure<JdImageReadException>()};
    }
    const Result<QByteArray> bytes = co_await m_reader.read(*path, rule.maxBytes(), kReadLimit);
    if (!picker.alive())
        co_return Ok{};
    if (const Error* error = bytes.error())
        co_return *error;
    const QString name = QFileInfo(*path).fileName();
    const Result<JdPickedImage> image = co_await normalizeJdImage(bytes.value(), name);
    if (!picker.alive())
        co_return Ok{};
    if (const Error* error = image.error())
        co_return *error;
    co_return Ok{std::optional(image.value())};
}

} // namespace vantoro
