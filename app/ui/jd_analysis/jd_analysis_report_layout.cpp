/*
 * Builds what an attempt's view shows as plain values, from the attempt alone and one flag. of()
 * settles the state in a fixed order: failed or abandoned, then a present report, then a success
 * without one, then work in progress. Only the report case has sections, which reportSections()
 * makes by mapping the report's lists to blocks. Texts are translated while building, so a
 * language change needs a new layout.
 */
#include "jd_analysis_report_layout.h"

#include "jd_analysis_labels.h"

namespace vantoro {

namespace {

// Takes a translation id, not a finished text; the blocks come by value and are moved into the
// section.
JdAnalysisReportSection reportSection(const char* titleId, QList<JdAnalysisReportBlock> blocks)
{
    return {.title = qtTrId(titleId), .blocks = std::move(blocks)};
}

// Makes one block per item in the list's order. An empty list gives no blocks, which later removes
// its section.
template<typename T, typename Block>
QList<JdAnalysisReportBlock> blocksOf(const QList<T>& items, Block block)
{
    QList<JdAnalysisReportBlock> blocks;
    blocks.reserve(items.size());
    for (const T& item : items)
        blocks.append(block(item));
    return blocks;
}

QList<JdAnalysisReportSection> reportSections(const JdAnalysisReport& report)
{
    // The order of this list is the order of the sections in the layout.
    QList<JdAnalysisReportSection> sections{
        reportSection("jd_analysis_section_validation",
                      blocksOf(report.validationPoints,
                               [](const JdAnalysisValidationPoint& point) {
                                   return JdAnalysisReportBlock{
                                       .title = point.title, .body = point.summary, .bullets = point.evidence};
                               })),
        reportSection("jd_analysis_section_capability",
                      blocksOf(report.capabilityMap,
                               [](const JdAnalysisCapabilitySection& section) {
                                   // Works on a copy of the evidence and adds the items after it:
                                   // evidence "Five years of C++" and an item "Qt" with signal
                                   // "shipped apps" give the bullets "Five years of C++" and "Qt:
                                   // shipped apps".
                                   QStringList bullets = section.evidence;
                                   for (const JdAnalysisCapabilityItem& item : section.items)
                                       bullets.append(item.name + u": "_qs + item.signal);
                                   return JdAnalysisReportBlock{
                                       .title = section.title, .body = section.summary, .bullets = bullets};
                               })),
        reportSection("jd_analysis_section_questions",
                      blocksOf(report.questionFamilies,
                               [](const JdAnalysisQuestionFamily& family) {
                                   // Question families are the one kind of block here that fills
                                   // the two signal rows; elsewhere they stay empty.
                                   return JdAnalysisReportBlock{.title = family.title,
                                                                .body = family.summary,
                                                                .bullets = family.possibleQuestions,
                                                                .goodSignal = family.goodSignal,
                                                                .riskSignal = family.riskSignal};
                               })),
        reportSection("jd_analysis_section_cases",
                      blocksOf(report.preparationCases,
                               [](const JdAnalysisPreparationCase& preparation) {
                                   return JdAnalysisReportBlock{.title = preparation.title,
                                                                .body = preparation.why,
                                                                .bullets = preparation.proofPoints};
                               })),
        reportSection("jd_analysis_section_limits",
                      blocksOf(report.limits,
                               [](const JdAnalysisLimit& limit) {
                                   return JdAnalysisReportBlock{.title = limit.title, .body = limit.description};
                               })),
        // The next step is one block, its two actions always listed.
        reportSection(
            "jd_analysis_section_next_step",
            {JdAnalysisReportBlock{.title = report.nextStep.title,
                                   .body = report.nextStep.description,
                                   .bullets = {report.nextStep.primaryAction, report.nextStep.secondaryAction}}}),
    };
    // The next step has a block in any case, so at least one section remains: a report with two
    // limits and nothing else keeps the limits, with two blocks, and the next step.
    sections.removeIf([](const JdAnalysisReportSection& section) { return section.blocks.isEmpty(); });
    return sections;
}

} // namespace

JdAnalysisReportLayout JdAnalysisReportLayout::of(const JdAnalysisAttemptDetail& attempt, bool showUseAction)
{
    // Label and tone are set before the branches, so each return below carries them.
    JdAnalysisReportHeader header{.statusLabel = jdAnalysisStatusLabel(attempt.status),
                                  .statusTone = jdAnalysisStatusTone(attempt.status)};
    const JdAnalysisAttemptStatus status = attempt.status;
    // Tested before the report, so a failed or abandoned attempt shows no sections even if it
    // carries one.
    if (status == JdAnalysisAttemptStatus::failed || status == JdAnalysisAttemptStatus::abandoned) {
        header.title = header.statusLabel;
        // The message wins, then the code, then an empty subtitle: no message and the code
        // "timeout" show "timeout". A message that is present but empty still hides the code.
        header.subtitle = attempt.errorMessage.value_or(attempt.errorCode.value_or(QString()));
        return {.header = header, .sections = {}};
    }
    // The report's presence decides here, not the status: a running attempt that already has one
    // shows it, but without the use action.
    if (attempt.report) {
        header.title = attempt.report->hero.title;
        header.subtitle = attempt.report->hero.subtitle;
        // The attachment takes its title from the header, so the hero's title must be set first.
        if (showUseAction && status == JdAnalysisAttemptStatus::succeeded)
            header.useAction = InterviewJdAttachment{.attemptId = attempt.attemptId, .title = header.title};
        return {.header = header, .sections = reportSections(*attempt.report)};
    }
    // No report exists from here on, so a succeeded attempt has to say so rather than look
    // unfinished.
    if (status == JdAnalysisAttemptStatus::succeeded) {
        header.title = qtTrId("jd_analysis_report_unavailable");
        header.subtitle = qtTrId("jd_analysis_report_unavailable_detail");
        return {.header = header, .sections = {}};
    }
    // Queued or running: say which, and that the report follows by itself.
    header.title = qtTrId(status == JdAnalysisAttemptStatus::queued ? "jd_analysis_header_queued"
                                                                    : "jd_analysis_header_running");
    header.subtitle = qtTrId("jd_analysis_header_in_progress_detail");
    return {.header = header, .sections = {}};
}

} // namespace vantoro
