/*
 * Checks the widths at which parts of the analysis screens switch layout. Each block loads a
 * component one pixel below its limit and then exactly at it, and compares positions, sizes or
 * which items are shown. Every load replaces the previous window, so items must be looked up again
 * after it and pointers from an earlier load must not be kept.
 */
#include "resume_analysis_views_fixture.h"
#include "ui/resume_analysis/views/resume_analysis_report_model.h"

namespace vantoro {
namespace {

using namespace std::chrono_literals;

class ResumeAnalysisWidthsTest : public test::ResumeAnalysisViewsFixture { };

// The limit itself belongs to the wide arrangement: 420 already puts the failure buttons side by
// side, 419 still stacks them.
TEST_F(ResumeAnalysisWidthsTest, EachPartChangesItsArrangementAtItsOwnWidthNotTheWindows)
{
    // The window stays wide: only the component's own width decides.
    {
        SCOPED_TRACE("failure buttons at 420");
        for (const int width : {419, 420}) {
            load(
                u"ResumeAnalysisFailureView { width: %1; title: \"t\"; primaryLabel: \"p\"; hasPreviousReport: true }"_qs
                    .arg(width));
            const QQuickItem* primary = shown(u"resumeAnalysisFailurePrimary"_qs);
            const QQuickItem* previous = shown(u"resumeAnalysisFailurePrevious"_qs);
            ASSERT_TRUE(primary && previous);
            // Equal y positions mean the buttons share a row. Comparing with the width makes one
            // line check both sides of the limit.
            EXPECT_EQ(primary->y() == previous->y(), width == 420) << width;
            EXPECT_EQ(primary->width() == width, width == 419) << "stacked buttons stretch";
        }
    }
    {
        SCOPED_TRACE("tier duration at 500");
        for (const int width : {499, 500}) {
            load(u"ResumeAnalysisTierRow { width: %1; name: \"n\"; description: \"d\"; duration: \"About 30 sec\" }"_qs
                     .arg(width));
            // The duration has two items for two places, and exactly one may be shown at a time:
            // at the end of the row from 500, below the text at 499.
            EXPECT_EQ(shown(u"resumeAnalysisTierDurationEnd"_qs) != nullptr, width == 500);
            EXPECT_EQ(shown(u"resumeAnalysisTierDurationBelow"_qs) != nullptr, width == 499);
        }
    }
    {
        SCOPED_TRACE("setup footer at 520");
        for (const int width : {519, 520}) {
            load(
                u"ResumeAnalysisSetupView { width: %1; presenter: ResumeAnalysisWorkspacePresenter {} }"_qs.arg(width));
            EXPECT_EQ(shown(u"resumeAnalysisSetupFooter"_qs)->property("columns").toInt(), width == 520 ? 2 : 1);
        }
    }
    {
        SCOPED_TRACE("report actions at 520");
        for (const int width : {519, 520}) {
            load(u"ResumeAnalysisReportActions { width: %1; compact: true; updateLabel: \"u\" }"_qs.arg(width));
            const QQuickItem* start = shown(u"resumeAnalysisStartInterview"_qs);
            const QQuickItem* update = shown(u"resumeAnalysisUpdate"_qs);
            ASSERT_TRUE(start && update);
            EXPECT_EQ(start->y() == update->y(), width == 520);
            // Side by side, the two buttons split the row evenly; one pixel of tolerance allows
            // for rounding.
            if (width == 520) {
                EXPECT_NEAR(start->width(), update->width(), 1);
            }
        }
        // At 600 there is room for both buttons, so the missing one shows that compact decides
        // this, not the width.
        load(u"ResumeAnalysisReportActions { width: 600; compact: false; updateLabel: \"u\" }"_qs);
        EXPECT_EQ(shown(u"resumeAnalysisStartInterview"_qs), nullptr) << "the wide panel has its own";
        EXPECT_NE(shown(u"resumeAnalysisUpdate"_qs), nullptr);
    }
    {
        SCOPED_TRACE("report rail at 800");
        // The model lives on the stack of this block while the window belongs to the fixture, so
        // the window has to be closed before the block ends.
        ResumeAnalysisReportModel report;
        report.apply(
            {.attemptId = 1, .status = ResumeAnalysisAttemptStatus::succeeded, .report = test::fullAnalysisReport(1)});
        // Here the file fills its window, so the window's width is also the component's width.
        for (const int width : {799, 800}) {
            loadFile(u"ResumeAnalysisReportView.qml"_qs, {{u"report"_qs, QVariant::fromValue(&report)}}, {width, 900});
            const QQuickItem* rail = shown(u"resumeAnalysisRail"_qs);
            const QQuickItem* sections = shown(u"resumeAnalysisSections"_qs);
            ASSERT_TRUE(rail && sections);
            if (width == 800) {
                EXPECT_EQ(rail->width(), 248);
                EXPECT_GT(rail->x(), sections->x());
                EXPECT_EQ(rail->y(), sections->y());
            } else {
                EXPECT_LT(rail->y(), sections->y()) << "the preparation card comes first";
            }
        }
        // Without this the window would outlive the report model its QML is bound to.
        closeWindow();
    }
    {
        SCOPED_TRACE("status action chevron at 104 inside");
        for (const int inner : {103, 104}) {
            // The limit applies to the space inside the padding, which takes 16 in all: outer
            // widths 119 and 120 leave 103 and 104.
            load(u"ResumeAnalysisStatusAction { width: %1 }"_qs.arg(inner + 16));
            EXPECT_EQ(shown(u"resumeAnalysisStatusAction"_qs)->property("availableWidth").toReal(), inner);
            EXPECT_EQ(shown(u"resumeAnalysisActionChevron"_qs) != nullptr, inner == 104);
        }
        // Both lines end at the right edge, however short their texts.
        load(u"ResumeAnalysisStatusAction { width: 180 }"_qs);
        const QQuickItem* action = shown(u"resumeAnalysisStatusAction"_qs);
        // Maps an item's right edge into the action's coordinates, since the items may be nested
        // at different depths. An item that is not shown gives -1, which fails the comparison
        // instead of crashing.
        const auto rightEdge = [&](const QString& name) {
            const QQuickItem* item = shown(name);
            return item ? item->mapToItem(action, QPointF(item->width(), 0)).x() : -1.0;
        };
        // 172 is the outer width of 180 less 8 of padding on the right.
        EXPECT_NEAR(rightEdge(u"resumeAnalysisStatusText"_qs), 172, 1);
        EXPECT_NEAR(rightEdge(u"resumeAnalysisActionChevron"_qs), 172, 1);
    }
}

} // namespace
} // namespace vantoro
