/*
 * Checks the wording and colours the analysis screens show for durations, elapsed time, issues,
 * attempt statuses and the resume status action. Each test walks a table of inputs and expected
 * results, with a trace naming the case that failed. Where text depends on the language, a scoped
 * language is set before the text is asked for. The last test drives a status cue object through
 * its setters; the others call plain functions.
 */
#include "ui/resume_analysis/views/resume_analysis_copy.h"
#include "ui/resume_analysis/views/resume_analysis_status_cue.h"
#include "ui/scoped_language.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

// Minutes appear when the seconds divide evenly by 60: 180 s reads as 3 minutes, but 90 s stays 90
// seconds instead of being rounded. Zero also divides evenly, yet it must read as 0 seconds.
TEST(ResumeAnalysisCopyTest, DurationsReadInWholeMinutesOnlyWhenTheyAre)
{
    struct Case {
        std::chrono::seconds duration;
        const char16_t* chinese;
        const char16_t* english;
    };
    const Case cases[] = {
        {30s, u"约 30 秒", u"About 30 sec"},  {90s, u"约 90 秒", u"About 90 sec"},
        {180s, u"约 3 分钟", u"About 3 min"}, {600s, u"约 10 分钟", u"About 10 min"},
        {0s, u"约 0 秒", u"About 0 sec"},
    };
    for (const char* language : {"zh", "en"}) {
        const test::ScopedLanguage shown(QString::fromLatin1(language));
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << language << " " << c.duration.count());
            // The comparison goes through a string_view so that characters are compared, not the
            // addresses of two literals.
            EXPECT_EQ(resumeAnalysisDurationLabel(c.duration),
                      QString::fromUtf16(language == std::string_view("zh") ? c.chinese : c.english));
        }
    }
}

// Below an hour the text is minutes and seconds, both padded to two digits. From 3600 s an
// unpadded hour goes in front: 3725 s is 1 h, 2 min and 5 s, so 1:02:05.
TEST(ResumeAnalysisCopyTest, ElapsedTimeShowsHoursOnlyFromTheFirstHour)
{
    struct Case {
        std::chrono::milliseconds elapsed;
        const char* text;
    };
    // The edges matter here: 999 ms is cut down to 00:00, not rounded up to a second, and a
    // negative time shows 00:00 instead of a minus sign.
    const Case cases[] = {
        {0ms, "00:00"},     {999ms, "00:00"},   {75s, "01:15"},       {3599s, "59:59"},
        {3600s, "1:00:00"}, {3725s, "1:02:05"}, {36000s, "10:00:00"}, {-5s, "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed.count());
        EXPECT_EQ(resumeAnalysisElapsedText(c.elapsed), QString::fromLatin1(c.text));
    }
}

TEST(ResumeAnalysisCopyTest, EveryIssueHasItsTitleAndDescriptionInBothLanguages)
{
    using Kind = ResumeAnalysisIssueKind;
    // The general sentence serves as title and as description, so several rows below expect it
    // twice.
    const QString generalZh = u"分析启动失败，请稍后重试"_qs;
    const QString generalEn = u"Analysis could not be started. Try again later."_qs;
    struct Case {
        std::optional<Kind> kind;
        QString chineseTitle, chineseDescription, englishTitle, englishDescription;
    };
    // An issue may have its own title and still use the general description, as with an invalid
    // resume id. A failed load and a resume mismatch read the same, and no kind at all reads like
    // a failed creation.
    const Case cases[] = {
        {Kind::invalidResumeId, u"这份简历暂时无法分析"_qs, generalZh, u"This resume cannot be analyzed right now"_qs,
         generalEn},
        {Kind::attemptsLoadFailed, u"分析记录暂时加载失败"_qs, u"请重试加载记录，避免重复启动一份正在进行的分析。"_qs,
         u"Analysis history could not be loaded"_qs,
         u"Try loading history again to avoid starting a duplicate analysis already in progress."_qs},
        {Kind::attemptLoadFailed, u"这份分析报告暂时加载失败"_qs, u"请重新打开这份分析再试一次。"_qs,
         u"This report could not be loaded"_qs, u"Open this analysis again to try once more."_qs},
        {Kind::attemptResumeMismatch, u"这份分析报告暂时加载失败"_qs, u"请重新打开这份分析再试一次。"_qs,
         u"This report could not be loaded"_qs, u"Open this analysis again to try once more."_qs},
        {Kind::pollingInterrupted, u"暂时无法获取最新进度，请重试"_qs, generalZh,
         u"The latest progress is unavailable. Try again."_qs, generalEn},
        {Kind::pollingTimedOut, u"分析时间比预期更长，请稍后从列表回来查看"_qs, u"可以先离开，分析会在后台继续。"_qs,
         u"Analysis is taking longer than expected. Return from the resume list later."_qs,
         u"You can leave this page. Analysis will continue in the background."_qs},
        {Kind::createFailed, generalZh, generalZh, generalEn, generalEn},
        {Kind::saveFailed, generalZh, generalZh, generalEn, generalEn},
        {Kind::configLoadFailed, generalZh, generalZh, generalEn, generalEn},
        {std::nullopt, generalZh, generalZh, generalEn, generalEn},
    };
    for (const bool chinese : {true, false}) {
        const test::ScopedLanguage shown(chinese ? u"zh"_qs : u"en"_qs);
        for (const Case& c : cases) {
            // In the trace -1 stands for the case without a kind.
            SCOPED_TRACE(testing::Message() << chinese << " " << (c.kind ? int(*c.kind) : -1));
            const ResumeAnalysisIssueCopy copy = resumeAnalysisIssueCopy(c.kind);
            EXPECT_EQ(copy.title, chinese ? c.chineseTitle : c.englishTitle);
            EXPECT_EQ(copy.description, chinese ? c.chineseDescription : c.englishDescription);
        }
    }
}

TEST(ResumeAnalysisCopyTest, HistoryRowsShowEachStatusWithItsDotAndNoTimeWhenNoneWasSent)
{
    using Status = ResumeAnalysisAttemptStatus;
    const test::ScopedLanguage chinese(u"zh"_qs);
    struct Case {
        Status status;
        const char16_t* label;
        QColor dot;
    };
    // Five statuses collapse into three looks: queued and running share one, failed and abandoned
    // another.
    const Case cases[] = {
        {Status::queued, u"分析中", QColor(0xF5, 0x9E, 0x0B)},
        {Status::running, u"分析中", QColor(0xF5, 0x9E, 0x0B)},
        {Status::succeeded, u"已有报告", QColor(0x18, 0xA9, 0x57)},
        {Status::failed, u"分析未完成", QColor(0xDC, 0x26, 0x26)},
        {Status::abandoned, u"分析未完成", QColor(0xDC, 0x26, 0x26)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.status));
        const ResumeAnalysisAttemptStatusLook look = resumeAnalysisAttemptStatusLook(c.status);
        EXPECT_EQ(look.label, QString::fromUtf16(c.label));
        EXPECT_EQ(look.dot, c.dot);
    }
    // A creation time of 0 means none was sent and must give an empty text, not a date in 1970.
    EXPECT_EQ(resumeAnalysisCreatedAtText(0), QString());
    // The time is built as local time and then turned into milliseconds, so the expected text does
    // not depend on the machine's time zone. Month, day, hour and minute are padded to two digits.
    const QDateTime local(QDate(2026, 3, 5), QTime(9, 7));
    EXPECT_EQ(resumeAnalysisCreatedAtText(local.toMSecsSinceEpoch()), u"2026-03-05 09:07"_qs);
}

TEST(ResumeAnalysisCopyTest, StatusActionSaysWhatItDoesInTheColourOfItsLook)
{
    using Status = ResumeAnalysisResumeStatus;
    const test::ScopedLanguage english(u"en"_qs);
    const QColor green(0x0A, 0x6E, 0x3A);
    const QColor amber(0xA0, 0x47, 0x0A);
    const QColor grey(0x73, 0x6C, 0x64);
    struct Case {
        Status status;
        bool preparing;
        const char* statusText;
        const char* actionText;
        QColor color;
    };
    // The last two rows show that preparing wins over the status: a ready report that would be
    // green with "View report" turns grey with "Open" until preparing ends.
    const Case cases[] = {
        {Status::running, false, "Analyzing", "View progress", green},
        {Status::updating, false, "Updating report", "View progress", green},
        {Status::ready, false, "Report ready", "View report", green},
        {Status::readyUpdateFailed, false, "Report ready · latest update incomplete", "View report", amber},
        {Status::failed, false, "Analysis incomplete", "View and retry", amber},
        {Status::none, false, "Not analyzed", "Start analysis", grey},
        {Status::unavailable, false, "Status unavailable", "Open", grey},
        {Status::ready, true, "Preparing analysis options…", "Open", grey},
        {Status::failed, true, "Preparing analysis options…", "Open", grey},
    };
    // One cue serves all cases, so each step also checks that new values replace the previous
    // ones. Both setters run every time, which keeps a preparing flag from leaking into the next
    // case.
    ResumeAnalysisStatusCue cue;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.status) << " " << c.preparing);
        ResumeAnalysisResumeSummary summary;
        summary.status = c.status;
        cue.setSummary(summary);
        cue.setPreparing(c.preparing);
        // Some texts hold a middle dot or an ellipsis, so they are read as UTF-8; Latin-1 would
        // garble them.
        EXPECT_EQ(cue.statusText(), QString::fromUtf8(c.statusText));
        EXPECT_EQ(cue.actionText(), QString::fromUtf8(c.actionText));
        EXPECT_EQ(cue.color(), c.color);
    }
}

} // namespace
} // namespace vantoro
