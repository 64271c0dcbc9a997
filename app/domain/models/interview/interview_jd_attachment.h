#pragma once

#include <QString>

namespace vantoro {

// A finished job-description analysis attached to an interview.
struct InterviewJdAttachment {
    qint64 attemptId = 0;
    QString title{};

    [[nodiscard]] QString toString() const;

    friend bool operator==(const InterviewJdAttachment&, const InterviewJdAttachment&) = default;
};

size_t qHash(const InterviewJdAttachment& attachment, size_t seed = 0) noexcept;

} // namespace vantoro
