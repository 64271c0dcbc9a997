#pragma once

#include "utils/result.h"

#include <QString>

namespace vantoro {

struct KnowledgeImportFileApiModel;

inline constexpr qint64 kKnowledgeImportMaxBytes = 8 * 1024 * 1024;

// A PDF by name and content type, 1 byte to 8 MiB; else a format failure saying which.
[[nodiscard]] Result<void> validateKnowledgeImportFile(const KnowledgeImportFileApiModel& file);

} // namespace vantoro
