#pragma once

#include "utils/result.h"

#include <QString>

namespace vantoro {

struct KnowledgeImportFileApiModel;

// The knowledge PDF rule once more before the bytes go out: a PDF by name and content type,
// 1 byte to 8 MiB; else a format failure saying which.
[[nodiscard]] Result<void> validateKnowledgeImportFile(const KnowledgeImportFileApiModel& file);

} // namespace vantoro
