#pragma once

#include "domain/models/interview/resume_import_job.h"

#include <QObject>
#include <QString>

#include <optional>
#include <variant>

namespace vantoro {

inline namespace resume_import_preview_enums {
Q_NAMESPACE

// A reset starts the preview text over; a delta appends to it.
enum class ResumeImportPreviewKind {
    reset,
    delta,
};
Q_ENUM_NS(ResumeImportPreviewKind)
} // namespace resume_import_preview_enums

// One piece of the live text of a parse in progress.
struct ResumeImportPreview {
    ResumeImportPreviewKind kind = ResumeImportPreviewKind::reset;
    qint64 generation = 0;
    qint64 sequence = 0;
    // Absent for a reset.
    std::optional<QString> delta{};

    friend bool operator==(const ResumeImportPreview&, const ResumeImportPreview&) = default;
};

// A new state of the job.
struct ResumeImportJobStreamEvent {
    ResumeImportJob job{};

    friend bool operator==(const ResumeImportJobStreamEvent&, const ResumeImportJobStreamEvent&) = default;
};

struct ResumeImportPreviewStreamEvent {
    // Digits "-" digits; the stream is resumed from it.
    QString eventId{};
    ResumeImportPreview preview{};

    friend bool operator==(const ResumeImportPreviewStreamEvent&, const ResumeImportPreviewStreamEvent&) = default;
};

// What a job's event stream delivers.
using ResumeImportStreamEvent = std::variant<ResumeImportJobStreamEvent, ResumeImportPreviewStreamEvent>;

} // namespace vantoro
