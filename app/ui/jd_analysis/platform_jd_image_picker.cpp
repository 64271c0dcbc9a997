#include "platform_jd_image_picker.h"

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
    const LifetimeGuard::Watch picker = m_lifetime.watch();
    const QStringList extensions{u"png"_qs, u"jpg"_qs, u"jpeg"_qs};
    //% "Choose a screenshot"
    QString title = qtTrId("jd_analysis_pick_screenshot");
    const std::optional<QString> path = co_await m_files.chooseFile(std::move(title), extensions);
    if (!picker.alive() || !path || path->isEmpty())
        co_return Ok{};
    if (QFileInfo(*path).size() > kMaxFileBytes)
        co_return Error{makeFailure<JdImageTooLargeException>()};
    const Result<QByteArray> bytes = co_await m_reader.read(*path, kMaxFileBytes, kReadLimit);
    if (!picker.alive())
        co_return Ok{};
    if (const Error* error = bytes.error())
        co_return *error;
    if (bytes.value().isEmpty())
        co_return Ok{};
    const QString name = QFileInfo(*path).fileName();
    const Result<JdPickedImage> image = co_await normalizeJdImage(bytes.value(), name, m_context);
    if (const Error* error = image.error())
        co_return *error;
    co_return Ok{std::optional(image.value())};
}

} // namespace vantoro
