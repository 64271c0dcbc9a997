/*
 * Checks how a report becomes the rows and page texts of the report screen. The first tests call
 * the row builder directly and look at numbering, titles, previews, badges and detail fields. The
 * later ones feed whole attempts to the model and watch its signals, its open rows and its trimmed
 * texts. Row keys tie the two halves together: they are made of the section and the item's
 * position, and the model uses them to remember which rows are open across rebuilds.
 */
#include "report_samples.h"
#include "ui/resume_analysis/views/resume_analysis_report_model.h"
#include "ui/scoped_language.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Row = ResumeAnalysisReportRow;
using Field = ResumeAnalysisReportField;

// Keys name both section and position, so comparing the list checks order and count at once.
QStringList keysOf(const QList<Row>& rows)
{
    QStringList keys;
    for (const Row& row : rows)
        keys.append(row.key);
    return keys;
}

// With the probe section emptied, the reality section moves up to number 1 and the others follow
// as 2 and 3. A number therefore says where a section stands on this page, not which section it
// is.
TEST(ResumeAnalysisReportRowsTest, SectionsWithItemsAreNumberedWithoutGapsInTheirFixedOrder)
{
    const test::ScopedLanguage english(u"en"_qs);
    ResumeAnalysisReport report = test::fullAnalysisReport(2);
    report.probeMap.clear();
    report.strongCards.resize(1);
    const QList<Row> rows = resumeAnalysisReportRows(report);
    EXPECT_EQ(
        keysOf(rows),
        (QStringList{u"resume-analysis-reality-0"_qs, u"resume-analysis-reality-1"_qs, u"resume-analysis-strong-0"_qs,
                     u"resume-analysis-consistency-0"_qs, u"resume-analysis-consistency-1"_qs}));
    // The rows are two reality items, one strong card and two flags, so indexes 0, 2 and 3 are
    // where the sections begin.
    const QList<int> numbers{rows[0].sectionNumber, rows[2].sectionNumber, rows[3].sectionNumber};
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3}));
    EXPECT_EQ(rows[0].sectionTitle, u"What will get challenged"_qs);
    EXPECT_EQ(rows[2].sectionTitle, u"Cards you can defend"_qs);
    EXPECT_EQ(rows[3].sectionTitle, u"What the resume leaves unclear"_qs);
    EXPECT_EQ(rows[0].sectionSize, 2);
    EXPECT_EQ(rows[2].sectionSize, 1);
    EXPECT_EQ(rows[0].tone, Row::Tone::neutral);
    EXPECT_EQ(rows[2].tone, Row::Tone::positive);
    EXPECT_EQ(rows[3].tone, Row::Tone::warning);
    // Ordinals are padded to two digits: 1 gives 01, while 12 stays as it is.
    EXPECT_EQ(resumeAnalysisOrdinal(1), u"01"_qs);
    EXPECT_EQ(resumeAnalysisOrdinal(12), u"12"_qs);
    EXPECT_TRUE(resumeAnalysisReportRows({}).isEmpty());
}

// The fallback number is the item's position in its own section, not a count of blank titles. The
// second and third probe items become 2 and 3, and counting starts again for the reality section,
// whose second item is 2.
TEST(ResumeAnalysisReportRowsTest, BlankTitlesFallBackToTheItemsNumberInEitherLanguage)
{
    ResumeAnalysisReport report;
    // Covers both a title of spaces and a title never set; the two must be treated alike.
    report.probeMap = {{.title = u"有标题"_qs}, {.title = u"  "_qs}, {}};
    report.realityCheck = {{.whatItClaims = u" 主导改版 "_qs}, {}};
    for (const bool chinese : {true, false}) {
        const test::ScopedLanguage shown(chinese ? u"zh"_qs : u"en"_qs);
        const QList<Row> rows = resumeAnalysisReportRows(report);
        const QString item = chinese ? u"条目 "_qs : u"Item "_qs;
        QStringList titles;
        for (const Row& row : rows)
            titles.append(row.title);
        EXPECT_EQ(titles, (QStringList{u"有标题"_qs, item + u"2"_qs, item + u"3"_qs, u"主导改版"_qs, item + u"2"_qs}));
    }
}

// Each section has its own order of candidates for the preview, and a candidate holding just
// spaces is passed over. The chosen text is trimmed, as is the badge.
TEST(ResumeAnalysisReportRowsTest, PreviewIsTheFirstCandidateWithTextAndBadgesComeFromTheirField)
{
    const test::ScopedLanguage english(u"en"_qs);
    struct Case {
        const char* name;
        ResumeAnalysisReport report;
        QString preview;
        QString badge;
    };
    // The cases remove the preferred fields step by step. For a probe item, the first question
    // with text wins, then prep, then whyProbed. In the first case question one is blank, so the
    // second is shown although a third exists.
    const Case cases[] = {
        {"probe: first question with text",
         {.probeMap = {{.severity = u" 高 "_qs,
                        .whyProbed = u"why"_qs,
                        .likelyQuestions = {u" "_qs, u" 第二个问题 "_qs, u"third"_qs},
                        .prep = u"prep"_qs}}},
         u"第二个问题"_qs,
         u"高"_qs},
        {"probe: blank questions give prep",
         {.probeMap = {{.whyProbed = u"why"_qs, .likelyQuestions = {u"  "_qs}, .prep = u"prep"_qs}}},
         u"prep"_qs,
         {}},
        {"probe: then why probed", {.probeMap = {{.whyProbed = u" why "_qs, .prep = u" "_qs}}}, u"why"_qs, {}},
        {"probe: nothing", {.probeMap = {{.severity = u"  "_qs}}}, {}, {}},
        {"reality: the gap first",
         {.realityCheck = {{.sourceSection = u"教育"_qs,
                            .whatEvidenceCovers = u"covers"_qs,
                            .theGap = u"gap"_qs,
                            .prepAnswer = u"answer"_qs}}},
         u"gap"_qs,
         u"教育"_qs},
        {"reality: then the answer",
         {.realityCheck = {{.whatEvidenceCovers = u"covers"_qs, .prepAnswer = u"answer"_qs}}},
         u"answer"_qs,
         {}},
        {"reality: then what is covered", {.realityCheck = {{.whatEvidenceCovers = u"covers"_qs}}}, u"covers"_qs, {}},
        {"strong card: how to play, never a badge",
         {.strongCards = {{.whyDefensible = u"why"_qs, .howToPlay = u"play"_qs}}},
         u"play"_qs,
         {}},
        {"strong card: then why it holds", {.strongCards = {{.whyDefensible = u"why"_qs}}}, u"why"_qs, {}},
        {"flag: the action first",
         {.consistencyFlags = {{.gapType = u"时间线"_qs, .detail = u"detail"_qs, .alignAction = u"align"_qs}}},
         u"align"_qs,
         u"时间线"_qs},
        {"flag: then the detail", {.consistencyFlags = {{.detail = u"detail"_qs}}}, u"detail"_qs, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Row> rows = resumeAnalysisReportRows(c.report);
        // This must stop the case, because the checks below read row 0.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].preview, c.preview);
        EXPECT_EQ(rows[0].badge, c.badge);
    }
}

TEST(ResumeAnalysisReportRowsTest, DetailsKeepTheirOrderAndLeaveOutFieldsWithoutText)
{
    const test::ScopedLanguage chinese(u"zh"_qs);
    ResumeAnalysisReport report = test::fullAnalysisReport(1);
    // These edits blank fields in three ways: a text of spaces, a list with one usable entry out
    // of two, and a list whose entries are all blank. The flag keeps nothing but its title.
    report.probeMap[0].whatHolds = u"  "_qs;
    report.probeMap[0].likelyQuestions = {u" 问题一 "_qs, u""_qs};
    report.probeMap[0].evidence = {u" "_qs};
    report.consistencyFlags[0] = {.title = u"空的"_qs};
    const QList<Row> rows = resumeAnalysisReportRows(report);
    ASSERT_EQ(rows.size(), 4);

    const QList<Field>& probe = rows[0].details;
    QStringList labels;
    for (const Field& field : probe)
        labels.append(field.label);
    // Of six possible probe fields four remain: whatHolds and evidence drop out with their labels,
    // and the rest close up without changing order.
    EXPECT_EQ(labels,
              (QStringList{u"不确定性线索"_qs, u"为什么会被盘这块"_qs, u"可能直接这样问"_qs, u"进场前准备"_qs}));
    EXPECT_EQ(probe[0].kind, Field::Kind::tags);
    EXPECT_EQ(probe[2].kind, Field::Kind::questions);
    // The blank question is removed and the other trimmed, so the field stays with a single entry.
    EXPECT_EQ(probe[2].entries, QStringList{u"问题一"_qs});
    EXPECT_EQ(probe[3].tone, Field::Tone::action);

    const QList<Field>& reality = rows[1].details;
    // The sample fills seven reality fields. One becomes the title and one the badge, which leaves
    // five for the details.
    ASSERT_EQ(reality.size(), 5);
    EXPECT_EQ(reality[0].kind, Field::Kind::quote);
    EXPECT_EQ(reality[0].label, u"简历原文"_qs);
    const QList<Field::Tone> tones{reality[1].tone, reality[2].tone, reality[3].tone, reality[4].tone};
    EXPECT_EQ(
        tones,
        (QList<Field::Tone>{Field::Tone::success, Field::Tone::warning, Field::Tone::neutral, Field::Tone::action}));

    const QList<Field>& strong = rows[2].details;
    ASSERT_EQ(strong.size(), 5);
    EXPECT_EQ(strong[0].label, u"依据"_qs);
    EXPECT_EQ(strong[3].label, u"打出这张牌会被问"_qs);
    EXPECT_EQ(strong[3].tone, Field::Tone::warning);

    EXPECT_TRUE(rows[3].details.isEmpty()) << "a flag with no text opens an empty panel";
    // A neutral field has a fully transparent box, so the page behind shows through.
    EXPECT_EQ(resumeAnalysisFieldBoxColor(Field::Tone::neutral).alpha(), 0);
    EXPECT_EQ(resumeAnalysisFieldBoxColor(Field::Tone::action), QColor(0xFA, 0xEF, 0xEB));
    EXPECT_EQ(resumeAnalysisFieldLabelColor(Field::Tone::warning), QColor(0xA0, 0x47, 0x0A));
}

// The attempt id is fixed, so repeated calls stand for the same attempt loaded again.
ResumeAnalysisAttemptDetail succeeded(ResumeAnalysisReport report)
{
    return {.attemptId = 7, .status = ResumeAnalysisAttemptStatus::succeeded, .report = std::move(report)};
}

TEST(ResumeAnalysisReportModelTest, AnOpenedRowStaysOpenAcrossRebuildsAndAnUnchangedReportChangesNothing)
{
    const test::ScopedLanguage english(u"en"_qs);
    ResumeAnalysisReportModel model;
    model.apply(succeeded(test::fullAnalysisReport(2)));
    ASSERT_EQ(model.rowCount(), 8);
    model.toggle(u"resume-analysis-strong-1"_qs);
    // No row has this key. The toggle must leave the open row alone.
    model.toggle(u"resume-analysis-nothing-0"_qs);
    // Rows run probe 0-1, reality 2-3, strong 4-5 and flags 6-7, so the second strong card is row
    // 5.
    const QModelIndex strong = model.index(5);
    EXPECT_EQ(strong.data(ResumeAnalysisReportModel::KeyRole).toString(), u"resume-analysis-strong-1"_qs);
    EXPECT_TRUE(strong.data(ResumeAnalysisReportModel::ExpandedRole).toBool());

    // The spies are created after the toggles, so they count just the signals of the applies that
    // follow.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy page(&model, &ResumeAnalysisReportModel::pageChanged);
    // An equal report built afresh must be recognised by its content. Any signal here would make
    // the views refresh for nothing.
    model.apply(succeeded(test::fullAnalysisReport(2)));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(page.count(), 0);

    // An item's text changes: only its row is told, and it stays open.
    ResumeAnalysisReport edited = test::fullAnalysisReport(2);
    // For a strong card howToPlay is the first choice for the preview, so this edit also shows up
    // in the preview role.
    edited.strongCards[1].howToPlay = u"换个讲法"_qs;
    model.apply(succeeded(edited));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 5);
    EXPECT_EQ(model.index(5).data(ResumeAnalysisReportModel::PreviewRole).toString(), u"换个讲法"_qs);
    EXPECT_TRUE(model.isExpanded(u"resume-analysis-strong-1"_qs));

    // Another state in between (no report) and back: a row that left the page forgets.
    model.apply({.attemptId = 7, .status = ResumeAnalysisAttemptStatus::succeeded});
    EXPECT_EQ(model.rowCount(), 0);
    // A succeeded status is not enough to be readable; the attempt must also carry a report.
    EXPECT_FALSE(model.isReadable());
    // The same rows return with the same keys, yet the row is closed: open state is dropped when a
    // row disappears, not kept for its key.
    model.apply(succeeded(edited));
    EXPECT_FALSE(model.isExpanded(u"resume-analysis-strong-1"_qs));

    // A section that grows keeps the rows that stayed open.
    model.toggle(u"resume-analysis-probe-0"_qs);
    // Going from two to three items per section gives 4 x 3 = 12 rows. Later sections shift down,
    // which is why open rows are tracked by key and not by row number.
    model.apply(succeeded(test::fullAnalysisReport(3)));
    EXPECT_EQ(model.rowCount(), 12);
    EXPECT_TRUE(model.isExpanded(u"resume-analysis-probe-0"_qs));
    model.toggle(u"resume-analysis-probe-0"_qs);
    EXPECT_FALSE(model.isExpanded(u"resume-analysis-probe-0"_qs));
}

TEST(ResumeAnalysisReportModelTest, PageTextsAreTrimmedAndBlankLimitsAreLeftOut)
{
    const test::ScopedLanguage english(u"en"_qs);
    ResumeAnalysisReportModel model;
    ResumeAnalysisReport report = test::fullAnalysisReport(1);
    // Spaces count as no action, so the first action comes out empty while the second is still
    // shown.
    report.nextStep.primaryAction = u"   "_qs;
    model.apply(succeeded(report));
    EXPECT_TRUE(model.isReadable());
    EXPECT_EQ(model.heroTitle(), u"能独立推进 0 到 1 的产品经理"_qs);
    EXPECT_EQ(model.firstAction(), QString());
    EXPECT_EQ(model.thenAction(), u"准备团队分工说明"_qs);
    // The sample has two limits and the blank one is dropped. The assertion guards the read of
    // entry 0 below.
    ASSERT_EQ(model.limits().size(), 1);
    EXPECT_EQ(model.limits()[0].toMap()[u"title"_qs].toString(), u"看不出"_qs);

    // When every limit is blank the list is empty, so nothing is left to show under a heading.
    report.limits = {{u" "_qs, u""_qs}};
    model.apply(succeeded(report));
    EXPECT_TRUE(model.limits().isEmpty());

    // Without a report the page is unreadable, but the stale flag and the error details still have
    // to come through. They are trimmed like other texts, so a message of spaces becomes empty.
    model.apply({.attemptId = 8,
                 .status = ResumeAnalysisAttemptStatus::succeeded,
                 .isStale = true,
                 .errorCode = u" REPORT_SCHEMA "_qs,
                 .errorMessage = u"  "_qs});
    EXPECT_FALSE(model.isReadable());
    EXPECT_TRUE(model.isStale());
    EXPECT_EQ(model.errorCode(), u"REPORT_SCHEMA"_qs);
    EXPECT_EQ(model.errorMessage(), QString());
    EXPECT_FALSE(model.hasSections());
}

} // namespace
} // namespace vantoro
