/*
 * Checks the status and action texts for a resume's analysis state against one table, first in
 * Chinese and then in English. Both passes read the same rows, so a status added to the table is
 * tested in both languages.
 */
#include "ui/resume_analysis/resume_analysis_labels.h"
#include "ui/scoped_language.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Status = ResumeAnalysisResumeStatus;

TEST(ResumeAnalysisLabelsTest, EveryStatusReadsInBothLanguages)
{
    struct Case {
        Status status;
        const char16_t* chineseStatus;
        const char16_t* chineseAction;
        const char16_t* englishStatus;
        const char16_t* englishAction;
    };
    // The statuses are listed by hand, so a new one goes untested until it gets a row. A failed
    // update still leads to the old report: readyUpdateFailed has the same action as ready.
    const Case cases[] = {
        {Status::running, u"分析中", u"查看进度", u"Analyzing", u"View progress"},
        {Status::updating, u"正在更新报告", u"查看进度", u"Updating report", u"View progress"},
        {Status::ready, u"已有报告", u"查看报告", u"Report ready", u"View report"},
        {Status::readyUpdateFailed, u"已有报告 · 最近更新未完成", u"查看报告",
         u"Report ready · latest update incomplete", u"View report"},
        {Status::failed, u"分析未完成", u"查看并重试", u"Analysis incomplete", u"View and retry"},
        {Status::none, u"尚未分析", u"开始分析", u"Not analyzed", u"Start analysis"},
        {Status::unavailable, u"状态暂不可用", u"打开", u"Status unavailable", u"Open"},
    };
    {
        // The inner block ends this object's life before the English one is built, so the two
        // never overlap.
        const test::ScopedLanguage chinese(u"zh"_qs);
        for (const Case& c : cases) {
            EXPECT_EQ(resumeAnalysisStatusLabel(c.status), QString::fromUtf16(c.chineseStatus));
            EXPECT_EQ(resumeAnalysisActionLabel(c.status), QString::fromUtf16(c.chineseAction));
        }
    }
    const test::ScopedLanguage english(u"en"_qs);
    for (const Case& c : cases) {
        EXPECT_EQ(resumeAnalysisStatusLabel(c.status), QString::fromUtf16(c.englishStatus));
        EXPECT_EQ(resumeAnalysisActionLabel(c.status), QString::fromUtf16(c.englishAction));
    }
}

} // namespace
} // namespace vantoro
