#pragma once

#include "jd_image_normalizer.h"
#include "utils/lifetime_guard.h"
#include "utils/local_file_reader.h"

#include <QObject>

#include <optional>

namespace vantoro {

class Clock;
class FileChooser;

// Lets the user pick one screenshot (png, jpg or jpeg) and hands it on as PNG or JPEG. A file
// over `kMaxFileBytes` is refused unread; reading and decoding run off the UI thread.
class PlatformJdImagePicker {
public:
    static constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;
    static constexpr std::chrono::milliseconds kReadLimit{20'000};

    PlatformJdImagePicker(FileChooser& files, Clock& clock);

    // None when the user picked nothing; `JdImageTooLargeException`, `JdImageReadException`
    // or the reader's failure otherwise.
    [[nodiscard]] QCoro::Task<Result<std::optional<JdPickedImage>>> pickFromFiles();

private:
    FileChooser& m_files;
    LocalFileReader m_reader;
    // Decoded images come back only while the picker lives.
    QObject m_context;
    // Last, so it goes first: a pick that ends after the picker went touches nothing.
    LifetimeGuard m_lifetime;
};

} // namespace vantoro
