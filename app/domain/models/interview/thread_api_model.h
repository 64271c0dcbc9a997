#pragma once

#include "utils/json_object_reader.h"
#include "domain/models/interview/resume.h"

#include <QString>

#include <optional>

namespace vantoro {

// A stored resume record as the service sends it.
struct ThreadApiModel {
    std::optional<qint64> id{};
    std::optional<qint64> resumeId{};
    std::optional<qint64> legacyThreadId{};
    QString title{};
    // Milliseconds since 1970.
    qint64 updateAt = 0;
    std::optional<qint64> contextDtime{};
    std::optional<Resume> resume{};

    // The three identifiers are read leniently and never fail; "title" and "update_at" are
    // required; the others may be missing or null.
    [[nodiscard]] static Result<ThreadApiModel> fromJson(const Json& json);
    // All seven keys, absent values as null.
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    // The name a `Result` shows in its text form.
    [[nodiscard]] static QString typeName() { return u"ThreadApiModel"_qs; }

    friend bool operator==(const ThreadApiModel&, const ThreadApiModel&) = default;
};

size_t qHash(const ThreadApiModel& record, size_t seed = 0) noexcept;

} // namespace vantoro
