/*
 * Flattens a report into one list of rows, section after section, and maps row and field tones to
 * palette colours. Each section goes through appendReportSection() with a lambda that turns one
 * item into a title, a preview, sometimes a badge, and details; the template then fills in the
 * key, numbering and tone. Texts are trimmed and blank ones dropped on the way, so a detail field
 * that reaches a row has at least one entry. The colour functions keep no state and depend only on
 * the tone passed in.
 */
#include "resume_analysis_report_rows.h"

#include "ui/core/themes/palette.h"

#include <initializer_list>

namespace vantoro {

namespace {

using Field = ResumeAnalysisReportField;
using Row = ResumeAnalysisReportRow;

// Candidates are tried in order of preference and the first one with text wins, trimmed. {"  ", "
// Bring numbers ", "Other"} gives "Bring numbers"; if every candidate is blank the result is an
// empty string.
QString firstReportText(std::initializer_list<QString> candidates)
{
    for (const QString& candidate : candidates) {
        if (const QString trimmed = candidate.trimmed(); !trimmed.isEmpty())
            return trimmed;
    }
    return {};
}

// Keeps order and duplicates, dropping only blank entries: {" a ", "", "a"} becomes {"a", "a"}.
QStringList reportEntriesWithText(const QStringList& entries)
{
    QStringList kept;
    for (const QString& entry : entries) {
        if (const QString trimmed = entry.trimmed(); !trimmed.isEmpty())
            kept.append(trimmed);
    }
    return kept;
}

// Collects the detail fields of one row. The order of the chained calls is the order of the fields
// in the row, and calls without any text leave no trace, so the lambdas can list every possible
// field without checking for blanks.
class ReportDetailsBuilder {
public:
    ReportDetailsBuilder& text(const QString& label, const QString& value, Field::Tone tone)
    {
        // A single value is wrapped as a one-entry list, so a blank value becomes an empty list
        // and add() drops it by the same test as for questions and tags.
        return add(Field::Kind::text, label, tone, reportEntriesWithText({value}));
    }
    ReportDetailsBuilder& quote(const QString& label, const QString& value)
    {
        // Quotes, questions and tags have a fixed neutral tone; only text() lets the caller choose
        // one.
        return add(Field::Kind::quote, label, Field::Tone::neutral, reportEntriesWithText({value}));
    }
    ReportDetailsBuilder& questions(const QString& label, const QStringList& values)
    {
        return add(Field::Kind::questions, label, Field::Tone::neutral, reportEntriesWithText(values));
    }
    ReportDetailsBuilder& tags(const QString& label, const QStringList& values)
    {
        return add(Field::Kind::tags, label, Field::Tone::neutral, reportEntriesWithText(values));
    }
    // Ends the chain by moving the fields out, so call it once and last. It returns by value
    // because the builder is usually a temporary that dies at the end of the expression.
    [[nodiscard]] QList<Field> take() { return std::move(m_fields); }

private:
    ReportDetailsBuilder& add(Field::Kind kind, const QString& label, Field::Tone tone, QStringList entries)
    {
        // Skipping empty fields here keeps a label from appearing with nothing under it.
        if (!entries.isEmpty())
            m_fields.append({.kind = kind, .label = label, .tone = tone, .entries = std::move(entries)});
        return *this;
    }

    QList<Field> m_fields;
};

// Shared by the probe and strong card sections so that both show the same translated label.
QString reportEvidenceLabel()
{
    //% "Evidence"
    return qtTrId("resume_analysis_view_field_evidence");
}

// Adds one section's rows; the caller numbers the section once it has rows.
template<typename Item, typename Describe>
void appendReportSection(QList<Row>& rows, const QList<Item>& items, const QString& prefix, const QString& title,
                         Row::Tone tone, Describe describe)
{
    // An empty section adds no rows and so uses up no number.
    if (items.isEmpty())
        return;
    // Continues from the last row's section. With two probes, no reality checks and some strong
    // cards, the probes are section 1 and the strong cards section 2. This must be worked out
    // before the loop: once the loop has appended a row, back() belongs to this section and the
    // number would climb with each item.
    const int number = rows.isEmpty() ? 1 : rows.back().sectionNumber + 1;
    for (int index = 0; index < items.size(); ++index) {
        // The lambda supplies only what depends on the item's content; the position, section and
        // tone fields are set below and would overwrite anything it put there.
        Row row = describe(items.at(index));
        // The key comes from the zero-based position, not from the content, so the third probe is
        // "resume-analysis-probe-2" whatever its text. Prefixes must differ between sections to
        // keep keys unique in the list, and changing one loses the match with keys remembered as
        // open.
        row.key = prefix + QString::number(index);
        row.sectionNumber = number;
        row.sectionTitle = title;
        row.sectionSize = int(items.size());
        row.index = index;
        row.tone = tone;
        // The lambdas trim their titles, so one made only of spaces also lands here. The shown
        // number counts from 1: index 0 reads "Item 1".
        if (row.title.isEmpty())
            //% "Item %1"
            row.title = qtTrId("resume_analysis_view_item").arg(index + 1);
        rows.append(std::move(row));
    }
}

} // namespace

// The four calls append to the same list, and each one reads the last row to find its section
// number, so moving a call changes the numbering as well as the order.
QList<ResumeAnalysisReportRow> resumeAnalysisReportRows(const ResumeAnalysisReport& report)
{
    using Tone = Field::Tone;
    QList<Row> rows;
    appendReportSection(
        rows, report.probeMap, u"resume-analysis-probe-"_qs,
        //% "Follow-up rehearsal"
        qtTrId("resume_analysis_view_section_probe"), Row::Tone::warning, [](const ResumeAnalysisProbeMapItem& item) {
            // The preview is the first question with text. The loop goes on to the end but assigns
            // only while the preview is still empty, so {"", " Why? ", "How?"} gives "Why?".
            QString preview;
            for (const QString& question : item.likelyQuestions) {
                if (preview.isEmpty())
                    preview = question.trimmed();
            }
            // Without a usable question the preparation advice is shown, and failing that the
            // reason for the probe.
            if (preview.isEmpty())
                preview = firstReportText({item.prep, item.whyProbed});
            return Row{.title = item.title.trimmed(),
                       .preview = preview,
                       .badge = item.severity.trimmed(),
                       .details
                       = ReportDetailsBuilder()
                             //% "Uncertainty signals"
                             .tags(qtTrId("resume_analysis_view_field_uncertainty"), item.uncertaintyTags)
                             //% "Why they will probe here"
                             .text(qtTrId("resume_analysis_view_field_why_probed"), item.whyProbed, Tone::neutral)
                             //% "What they may ask directly"
                             .questions(qtTrId("resume_analysis_view_field_questions"), item.likelyQuestions)
                             //% "What holds up"
                             .text(qtTrId("resume_analysis_view_field_what_holds"), item.whatHolds, Tone::success)
                             //% "Prepare before you walk in"
                             .text(qtTrId("resume_analysis_view_field_prep"), item.prep, Tone::action)
                             .tags(reportEvidenceLabel(), item.evidence)
                             .take()};
        });
    appendReportSection(
        rows, report.realityCheck, u"resume-analysis-reality-"_qs,
        //% "What will get challenged"
        qtTrId("resume_analysis_view_section_reality"), Row::Tone::neutral,
        [](const ResumeAnalysisRealityCheckItem& item) {
            // The preview has its own order of preference, starting with the gap, while the
            // details start with the quote. Changing one order doesn't affect the other.
            return Row{
                .title = item.whatItClaims.trimmed(),
                .preview = firstReportText({item.theGap, item.prepAnswer, item.whatEvidenceCovers}),
                .badge = item.sourceSection.trimmed(),
                .details
                = ReportDetailsBuilder()
                      //% "Resume excerpt"
                      .quote(qtTrId("resume_analysis_view_field_quote"), item.resumeQuote)
                      //% "What is concrete"
                      .text(qtTrId("resume_analysis_view_field_concrete"), item.whatEvidenceCovers, Tone::success)
                      //% "What remains unproven"
                      .text(qtTrId("resume_analysis_view_field_gap"), item.theGap, Tone::warning)
                      //% "How they may challenge it"
                      .text(qtTrId("resume_analysis_view_field_reaction"), item.likelyReaction, Tone::neutral)
                      //% "How to answer"
                      .text(qtTrId("resume_analysis_view_field_answer"), item.prepAnswer, Tone::action)
                      .take()};
        });
    appendReportSection(
        rows, report.strongCards, u"resume-analysis-strong-"_qs,
        //% "Cards you can defend"
        qtTrId("resume_analysis_view_section_strong"), Row::Tone::positive, [](const ResumeAnalysisStrongCard& item) {
            // Strong cards set no badge, so it stays an empty string. The preview prefers how to
            // play the card over why it holds up.
            return Row{.title = item.title.trimmed(),
                       .preview = firstReportText({item.howToPlay, item.whyDefensible}),
                       .details
                       = ReportDetailsBuilder()
                             .tags(reportEvidenceLabel(), item.evidence)
                             //% "Why it holds up"
                             .text(qtTrId("resume_analysis_view_field_defensible"), item.whyDefensible, Tone::success)
                             //% "Still unproven"
                             .text(qtTrId("resume_analysis_view_field_unproven"), item.stillUnproven, Tone::neutral)
                             //% "What playing this card invites"
                             .text(qtTrId("resume_analysis_view_field_comes_with"), item.comesWith, Tone::warning)
                             //% "How to play this card"
                             .text(qtTrId("resume_analysis_view_field_play"), item.howToPlay, Tone::action)
                             .take()};
        });
    appendReportSection(
        rows, report.consistencyFlags, u"resume-analysis-consistency-"_qs,
        //% "What the resume leaves unclear"
        qtTrId("resume_analysis_view_section_consistency"), Row::Tone::warning,
        [](const ResumeAnalysisConsistencyFlag& item) {
            // The closed row leads with the action to take and falls back to the detail; once
            // opened, the detail comes first and the action last.
            return Row{.title = item.title.trimmed(),
                       .preview = firstReportText({item.alignAction, item.detail}),
                       .badge = item.gapType.trimmed(),
                       .details
                       = ReportDetailsBuilder()
                             //% "Detail"
                             .text(qtTrId("resume_analysis_view_field_detail"), item.detail, Tone::warning)
                             //% "A reasonable explanation"
                             .text(qtTrId("resume_analysis_view_field_benign"), item.benignReading, Tone::neutral)
                             //% "Straighten this out first"
                             .text(qtTrId("resume_analysis_view_field_align"), item.alignAction, Tone::action)
                             .take()};
        });
    return rows;
}

QString resumeAnalysisOrdinal(int number)
{
    // Pads to a width of two with zeros, in base 10. The width is a minimum, so 7 gives "07", 12
    // stays "12" and 123 isn't cut.
    return u"%1"_qs.arg(number, 2, 10, QLatin1Char('0'));
}

QColor resumeAnalysisRowToneColor(ResumeAnalysisReportRow::Tone tone)
{
    // There is no default label, so compilers that check enum switches can point here when a tone
    // is added. Neutral leaves the switch and takes the accent colour below.
    switch (tone) {
    case Row::Tone::positive:
        return palette::success;
    case Row::Tone::warning:
        return palette::caution;
    case Row::Tone::neutral:
        break;
    }
    return palette::accent;
}

QColor resumeAnalysisBadgeFill(ResumeAnalysisReportRow::Tone tone)
{
    // Uses the same grouping as resumeAnalysisRowToneColor(), with the fill variants; the two
    // should change together so a badge's text and background still match.
    switch (tone) {
    case Row::Tone::positive:
        return palette::successFill;
    case Row::Tone::warning:
        return palette::cautionFill;
    case Row::Tone::neutral:
        break;
    }
    return palette::tileFill;
}

QColor resumeAnalysisBadgeText(ResumeAnalysisReportRow::Tone tone)
{
    // Neutral is handled apart because the row tone colour would give it the accent; a neutral
    // badge uses muted text instead.
    return tone == Row::Tone::neutral ? palette::mutedText : resumeAnalysisRowToneColor(tone);
}

QColor resumeAnalysisFieldLabelColor(ResumeAnalysisReportField::Tone tone)
{
    // Field tones are a different enum from row tones: here the accent belongs to action, and
    // neutral falls through to the hint colour.
    switch (tone) {
    case Field::Tone::success:
        return palette::success;
    case Field::Tone::warning:
        return palette::caution;
    case Field::Tone::action:
        return palette::accent;
    case Field::Tone::neutral:
        break;
    }
    return palette::hint;
}

QColor resumeAnalysisFieldBoxColor(ResumeAnalysisReportField::Tone tone)
{
    // Each tone with a box uses the fill that pairs with its label colour, for example caution
    // with cautionFill.
    switch (tone) {
    case Field::Tone::success:
        return palette::successFill;
    case Field::Tone::warning:
        return palette::cautionFill;
    case Field::Tone::action:
        return palette::accentFill;
    case Field::Tone::neutral:
        break;
    }
    return Qt::transparent;
}

} // namespace vantoro
