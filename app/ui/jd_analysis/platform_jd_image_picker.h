#pragma once

#include "jd_image_normalizer.h"
#include "utils/lifetime_guard.h"
#include "utils/local_file_reader.h"

#include <optional>

namespace vantoro {

class Clock;
class FileChooser;

// Lets the user pick one screenshot (png, jpg or jpeg) and hands it on as PNG or JPEG. A file
// the screenshot rule refuses is not read; reading and decoding run off the UI thread.
class PlatformJdImagePicker {
public:
    static constexpr std::chrono::milliseconds kReadLimit{20'000};

    PlatformJdImagePicker(FileChooser& files, Clock& clock);

    // None when the user picked nothing or the picker went meanwhile; `JdImageTooLargeException`,
    // `JdImageReadException` (also for an empty or missing file) or the reader's failure
    // otherwise.
    [[nodiscard]] QCoro::Task<Result<std::optional<JdPickedImage>>> pickFromFiles();

private:
    FileChooser& m_files;
    LocalFileReader m_reader;
    // Last, so it goes first: a pick that ends after the picker went touches nothing.
    LifetimeGuard m_lifetime;
};

} // namespace vantoro
