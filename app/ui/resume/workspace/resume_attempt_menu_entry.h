#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"

#include <QColor>
#include <QString>
#include <QVariantMap>

namespace vantoro {

// One analysis attempt as the resume panel's history menu lists it.
struct ResumeAttemptMenuEntry {
    qint64 attemptId = 0;
    // The attempt's own title, or "Interviewer view" when it has none worth showing.
    QString title;
    // The status label, " · " and the local creation time "yyyy-MM-dd HH:mm".
    QString detail;
    QString iconName;
    QColor color;

    [[nodiscard]] QVariantMap toVariantMap(bool current) const;
};

[[nodiscard]] ResumeAttemptMenuEntry resumeAttemptMenuEntry(const ResumeAnalysisAttemptSummary& attempt);

} // namespace vantoro
