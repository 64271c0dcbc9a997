#pragma once

#include "domain/models/interview/interview_jd_attachment.h"
#include "domain/models/jd_analysis/jd_analysis_attempt_detail.h"
#include "ui/core/ui/components/app_badge_tone.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantoro {

// The card at the top of an attempt's view.
struct JdAnalysisReportHeader {
    QString title{};
    QString subtitle{}; // empty: none
    QString statusLabel{};
    AppBadgeTone::Value statusTone = AppBadgeTone::Neutral;
    // "Use for interview", handing this on; only for a succeeded report where the view asks.
    std::optional<InterviewJdAttachment> useAction{};

    friend bool operator==(const JdAnalysisReportHeader&, const JdAnalysisReportHeader&) = default;
};

// One card of a section: a bold title, a body, bullets, and the signal rows.
struct JdAnalysisReportBlock {
    QString title{};
    QString body{}; // empty: none
    QStringList bullets{};
    QString goodSignal{}; // empty: no row
    QString riskSignal{}; // empty: no row

    friend bool operator==(const JdAnalysisReportBlock&, const JdAnalysisReportBlock&) = default;
};

// A titled section; one without blocks takes no space.
struct JdAnalysisReportSection {
    QString title{};
    QList<JdAnalysisReportBlock> blocks{};

    friend bool operator==(const JdAnalysisReportSection&, const JdAnalysisReportSection&) = default;
};

// What one attempt's view shows, in the active language: a failed or abandoned attempt only
// its header with the service's message; an unfinished one a header naming its state; a
// report its header and its sections (empty ones left out); a success without a report says
// the report is unavailable.
struct JdAnalysisReportLayout {
    JdAnalysisReportHeader header{};
    QList<JdAnalysisReportSection> sections{};

    [[nodiscard]] static JdAnalysisReportLayout of(const JdAnalysisAttemptDetail& attempt, bool showUseAction);

    friend bool operator==(const JdAnalysisReportLayout&, const JdAnalysisReportLayout&) = default;
};

} // namespace vantoro
