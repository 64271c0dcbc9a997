#pragma once

#include "data/services/api/model/interview/resume_import_job_api_model.h"
#include "utils/sse_client/sse_event.h"

#include <QObject>
#include <QString>

#include <optional>
#include <variant>

namespace vantoro {

inline namespace resume_import_preview_api_enums {
Q_NAMESPACE

enum class ResumeImportPreviewKindApiModel {
    reset,
    delta,
};
Q_ENUM_NS(ResumeImportPreviewKindApiModel)
} // namespace resume_import_preview_api_enums

// The payload of a preview event: a reset (sequence 0, no delta) or a delta (sequence from 1,
// non-empty text).
struct ResumeImportPreviewApiModel {
    ResumeImportPreviewKindApiModel kind = ResumeImportPreviewKindApiModel::reset;
    qint64 generation = 0;
    qint64 sequence = 0;
    std::optional<QString> delta{};

    [[nodiscard]] static Result<ResumeImportPreviewApiModel> fromJson(const Json& json);

    friend bool operator==(const ResumeImportPreviewApiModel&, const ResumeImportPreviewApiModel&) = default;
};

struct ResumeImportJobStreamEventApiModel {
    ResumeImportJobApiModel job{};
};

struct ResumeImportPreviewStreamEventApiModel {
    // Digits "-" digits.
    QString id{};
    ResumeImportPreviewApiModel preview{};
};

using ResumeImportStreamEventApiModel
    = std::variant<ResumeImportJobStreamEventApiModel, ResumeImportPreviewStreamEventApiModel>;

// Whether `id` is an event id the job stream can resume from: digits "-" digits.
[[nodiscard]] bool isResumeImportEventId(const QString& id);

// One kept event ("job" or "preview") of the stream of job `jobId`.
[[nodiscard]] Result<ResumeImportStreamEventApiModel> parseResumeImportStreamEvent(qint64 jobId, const SseEvent& event);

} // namespace vantoro
