#pragma once

#include "domain/models/resume_analysis/resume_analysis_report.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace vantoro {

// One labelled field of an opened report row; only fields with text are kept.
struct ResumeAnalysisReportField {
    enum class Kind { text, quote, questions, tags };
    enum class Tone { neutral, success, warning, action };

    Kind kind = Kind::text;
    QString label{};
    Tone tone = Tone::neutral;
    // Trimmed; for questions and tags the entries with text, trimmed.
    QStringList entries{};

    friend bool operator==(const ResumeAnalysisReportField&, const ResumeAnalysisReportField&) = default;
};

// One item of a report section as a row that opens.
struct ResumeAnalysisReportRow {
    enum class Tone { neutral, positive, warning };

    // "resume-analysis-probe-0": stays the same across rebuilds, so the row keeps its state.
    QString key{};
    // Numbered from 1 among the sections that have items.
    int sectionNumber = 0;
    QString sectionTitle{};
    int sectionSize = 0;
    int index = 0;
    QString title{};
    QString preview{};
    QString badge{};
    Tone tone = Tone::neutral;
    QList<ResumeAnalysisReportField> details{};

    friend bool operator==(const ResumeAnalysisReportRow&, const ResumeAnalysisReportRow&) = default;
};

// The four sections of a report in order, empty ones left out.
[[nodiscard]] QList<ResumeAnalysisReportRow> resumeAnalysisReportRows(const ResumeAnalysisReport& report);

// Two digits: 1 reads "01".
[[nodiscard]] QString resumeAnalysisOrdinal(int number);

[[nodiscard]] QColor resumeAnalysisRowToneColor(ResumeAnalysisReportRow::Tone tone);
[[nodiscard]] QColor resumeAnalysisBadgeFill(ResumeAnalysisReportRow::Tone tone);
[[nodiscard]] QColor resumeAnalysisBadgeText(ResumeAnalysisReportRow::Tone tone);
[[nodiscard]] QColor resumeAnalysisFieldLabelColor(ResumeAnalysisReportField::Tone tone);
// Transparent for a neutral field, which has no box.
[[nodiscard]] QColor resumeAnalysisFieldBoxColor(ResumeAnalysisReportField::Tone tone);

} // namespace vantoro
