/*
 * Compares the session's texts with tables of inputs: the banner for a failed screenshot request,
 * the banner for an error of the view model, and the status pill. The functions are called
 * directly, without a window or view model, and their results depend on the arguments and the
 * current language. Each test therefore sets a language before it compares.
 */
#include "ui/written_test/written_test_copilot_view_model.h"
#include "ui/written_test/written_test_screenshot_request_exception.h"
#include "ui/written_test/session/written_test_session_texts.h"
#include "ui/scoped_language.h"
#include "utils/general_exception.h"

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

using Failure = WrittenTestScreenshotRequestFailure;

// This text and the two below are the Chinese ones, so a test that compares with them has to set
// "zh" first.
const QString kFallback
    = u"请确认手机和电脑在同一可信局域网、电脑端转发已启动，并在系统防火墙提示中允许Vantoro访问；访客网络或 VPN 隔离可能导致连接失败。"_qs;
const QString kInterrupted = u"与电脑的连接已中断，请重新连接后重试。"_qs;
const QString kFailedTitle = u"出错了，请稍后再试。"_qs;

TEST(WrittenTestSessionTextsTest, AFailedScreenshotRequestIsExplainedByItsCodeElseByHowItFailed)
{
    const ScopedLanguage chinese(u"zh"_qs);
    struct Row {
        const char* name;
        // Written with its namespace because the alias above gives the plain name Failure to the
        // enum.
        vantoro::Failure failure;
        QString message;
    };
    // The relay's code is looked at before the kind of failure: a timeout that carries "busy" gets
    // the busy text, while a timeout without a code gets the one about a missing screenshot. A
    // code that is not known, such as "x", ends at the fallback.
    const QList<Row> rows{
        {"not a request failure", makeFailure<GeneralException>(u"boom"_qs), kFallback},
        {"a relay code wins", makeFailure<WrittenTestScreenshotRequestException>(Failure::timeout, u"busy"_qs),
         u"电脑端正在处理上一张截图，请稍等片刻后重试。"_qs},
        {"an unknown relay code", makeFailure<WrittenTestScreenshotRequestException>(Failure::sendFailed, u"x"_qs),
         kFallback},
        {"timed out", makeFailure<WrittenTestScreenshotRequestException>(Failure::timeout),
         u"未收到电脑截图，请确认电脑端转发已启动并允许屏幕录制。"_qs},
        {"disconnected", makeFailure<WrittenTestScreenshotRequestException>(Failure::disconnected), kInterrupted},
        {"not sent", makeFailure<WrittenTestScreenshotRequestException>(Failure::sendFailed), kFallback},
    };
    for (const Row& row : rows)
        EXPECT_EQ(writtenTestScreenshotErrorBanner(row.failure), (WrittenTestBanner{kFailedTitle, row.message}))
            << row.name;
}

TEST(WrittenTestSessionTextsTest, TheViewModelsErrorsGetTheirTitleAndMessage)
{
    const ScopedLanguage chinese(u"zh"_qs);
    struct Row {
        qint64 code;
        std::optional<QString> message;
        std::optional<QString> relayCode;
        WrittenTestBanner shown;
    };
    // An ended connection has a fixed text, so "socket closed" is not shown. A desktop error goes
    // by its relay code and ignores "denied"; without a code it gets the fallback. The remaining
    // codes, 0 and 4003 here, show their message under the general title, and a missing message
    // becomes "Unknown error", which stays English in Chinese too.
    const QList<Row> rows{
        {WrittenTestCopilotViewModel::kConnectionEndedError,
         u"socket closed"_qs,
         std::nullopt,
         {u"网络错误"_qs, kInterrupted}},
        {WrittenTestCopilotViewModel::kDesktopError,
         u"denied"_qs,
         u"screen_capture_permission_denied"_qs,
         {u"网络错误"_qs, u"请在电脑系统设置中允许Vantoro录制屏幕，然后重启电脑端转发并重试。"_qs}},
        {WrittenTestCopilotViewModel::kDesktopError, std::nullopt, std::nullopt, {u"网络错误"_qs, kFallback}},
        {0, u"unsupported image type"_qs, std::nullopt, {kFailedTitle, u"unsupported image type"_qs}},
        {4003, u"quota used up"_qs, std::nullopt, {kFailedTitle, u"quota used up"_qs}},
        {0, std::nullopt, std::nullopt, {kFailedTitle, u"Unknown error"_qs}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(writtenTestErrorBanner(row.code, row.message, row.relayCode), row.shown) << row.code;
}

TEST(WrittenTestSessionTextsTest, ThePillShowsTheConnectionOnlyUntilTheFirstQuestion)
{
    struct Row {
        QString language;
        WrittenTestRequestQuestionType mode;
        bool connected;
        int count;
        int index;
        QString text;
    };
    // The index counts from 0 and the pill from 1, so index 1 of 3 reads 2/3. Once there is a
    // question the connection no longer matters: that row is not connected, and its text does not
    // say so.
    const QList<Row> rows{
        {u"zh"_qs, WrittenTestRequestQuestionType::simple, true, 0, 0, u"通用模式 · 已连接"_qs},
        {u"zh"_qs, WrittenTestRequestQuestionType::algorithm, false, 0, 0, u"算法模式 · 未连接"_qs},
        {u"zh"_qs, WrittenTestRequestQuestionType::algorithm, false, 3, 1, u"算法模式 · 2/3"_qs},
        {u"en"_qs, WrittenTestRequestQuestionType::simple, false, 0, 0, u"General · Not Connected"_qs},
        {u"en"_qs, WrittenTestRequestQuestionType::simple, true, 2, 1, u"General · 2/2"_qs},
    };
    for (const Row& row : rows) {
        // Lives for one row only, so each language is given up before the next row sets its own.
        const ScopedLanguage language(row.language);
        EXPECT_EQ(writtenTestStatusText(row.mode, row.connected, row.count, row.index), row.text);
    }
}

} // namespace
} // namespace vantoro::test
