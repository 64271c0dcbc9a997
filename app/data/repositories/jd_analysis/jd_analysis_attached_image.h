#pragma once

#include "data/services/api/jd_analysis_image_upload.h"

#include <QString>

#include <memory>
#include <optional>

namespace vantoro {

// One screenshot of the draft: uploading with its handle from attachment until the upload
// ends, then with a key or an error text and no handle. Shared and never changed in place, so
// a list that holds one never sees it change.
struct JdAnalysisAttachedImage {
    QString localId{};
    QString name{};
    qint64 sizeBytes = 0;
    QString contentType{};
    std::optional<QString> key{};
    bool uploading = false;
    std::optional<QString> errorMessage{};
    std::shared_ptr<JdAnalysisUploadCancellation> cancellation{};

    // Uploaded: a key, and neither uploading nor failed.
    [[nodiscard]] bool isUploaded() const { return key && !uploading && !errorMessage; }

    // The finished form: the given key (else the old one), the given error (else none), no handle.
    [[nodiscard]] JdAnalysisAttachedImage copyWith(std::optional<QString> error, std::optional<QString> newKey) const
    {
        return JdAnalysisAttachedImage{.localId = localId,
                                       .name = name,
                                       .sizeBytes = sizeBytes,
                                       .contentType = contentType,
                                       .key = newKey ? std::move(newKey) : key,
                                       .uploading = false,
                                       .errorMessage = std::move(error),
                                       .cancellation = {}};
    }
};

} // namespace vantoro
