#pragma once

#include "utils/result.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

namespace vantoro {

// A screenshot ready for upload: PNG or JPEG bytes with a matching name and content type.
struct JdPickedImage {
    QString name{};
    QByteArray bytes{};
    QString contentType{}; // "image/png" or "image/jpeg"

    friend bool operator==(const JdPickedImage&, const JdPickedImage&) = default;
};

// The picked bytes are no image the app reads.
class JdImageReadException final : public Exception {
public:
    [[nodiscard]] QString toString() const override { return u"JdImageReadException"_qs; }
};

// A picked file larger than any screenshot; refused before a byte is read.
class JdImageTooLargeException final : public Exception {
public:
    [[nodiscard]] QString toString() const override { return u"Screenshot file is too large."_qs; }
};

// Image files are decoded only in these formats and only within this allocation.
inline constexpr int kJdImageAllocationLimitMb = 256;
// No screenshot comes near this: an 8K screen is 33 megapixels, a long scrolled capture of a
// job ad a few tens at most. Above it a picture costs seconds and hundreds of megabytes on
// the worker, and uploads as something no one could read.
inline constexpr qint64 kJdImageMaxPixels = 40'000'000;

[[nodiscard]] bool isPngSignature(const QByteArray& bytes);
[[nodiscard]] bool isJpegSignature(const QByteArray& bytes);
// The name without its last extension (unless the name is only that), then `extension`;
// "jd-screenshot" when the name is blank.
[[nodiscard]] QString canonicalJdImageName(const QString& name, const QString& extension);

// The worker's part, pure: PNG and JPEG pass byte for byte once they decode; any other
// format of the allow-list is turned upright and re-encoded as PNG; anything else, and any
// picture over `kJdImageMaxPixels`, is none.
[[nodiscard]] std::optional<JdPickedImage> normalizeJdImageNow(const QByteArray& bytes, const QString& name);

// `normalizeJdImageNow` on a worker thread, answered on the main thread; the caller checks
// its own lifetime after the await.
[[nodiscard]] QCoro::Task<Result<JdPickedImage>> normalizeJdImage(QByteArray bytes, QString name);

} // namespace vantoro
