#pragma once

#include "utils/json_object_reader.h"
#include "domain/models/interview/resume.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantoro {

// A stored resume record as the app uses it.
struct Thread {
    // The record's resume identifier as decimal text.
    QString id{};
    QString title{};
    // Local time.
    QDateTime updatedAt{};
    // Local time; absent unless the service gave a positive value.
    std::optional<QDateTime> contextDtime{};
    // List pages may carry records without their document.
    std::optional<Resume> resume{};

    // The same record holding another document.
    [[nodiscard]] Thread copyWithResume(std::optional<Resume> document) const;
    // For logs and diagnostics; nothing reads it back.
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    // The name a `Result` shows in its text form.
    [[nodiscard]] static QString typeName() { return u"Thread"_qs; }

    friend bool operator==(const Thread&, const Thread&) = default;
};

size_t qHash(const Thread& thread, size_t seed = 0) noexcept;

} // namespace vantoro
