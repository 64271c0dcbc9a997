#pragma once

#include "domain/models/interview/resume.h"
#include "domain/models/interview/thread.h"

#include <QMetaType>
#include <QString>

namespace vantoro {

// What the import screen hands back to whoever opened it once the import produced a resume:
// the finished document and the stored record that holds it.
struct UploadedResumeResult {
    QString requestId{};
    Resume resume{};
    Thread thread{};

    friend bool operator==(const UploadedResumeResult&, const UploadedResumeResult&) = default;
};

} // namespace vantoro

// Travels in the page's pop result.
Q_DECLARE_METATYPE(vantoro::UploadedResumeResult)
