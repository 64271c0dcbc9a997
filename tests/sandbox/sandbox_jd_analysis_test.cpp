// The sandbox's job-description analysis through the app's own client and repository: a
// screenshot and a pasted text become an attempt that runs to a six-section report, "[fail]"
// ends one failed with its message, and nothing answers without the account's token.

#include "data/repositories/jd_analysis/jd_analysis_repository.h"
#include "data/services/analytics/default_app_device_info_provider.h"
#include "data/services/api/api_client_impl.h"
#include "data/services/api/api_error.h"
#include "data/services/api/jd_analysis_api_service.h"
#include "data/services/app_info/app_info_provider.h"
#include "sandbox_service.h"
#include "support/png_bytes.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <atomic>

namespace vantoro {
namespace {

using test::runTask;

// Answers the client's question about the running app with fixed values, so requests are the same
// on each machine. The coroutine has nothing to wait for and finishes with its first co_return.
class SandboxAppInfo final : public AppInfoProvider {
public:
    [[nodiscard]] QCoro::Task<Result<AppInfoSnapshot>> getAppInfo() override
    {
        co_return Ok{AppInfoSnapshot{.version = u"2.3.0"_qs,
                                     .buildNumber = 57,
                                     .buildNumberText = u"57"_qs,
                                     .platform = u"macos"_qs,
                                     .channel = u"mac_dmg"_qs}};
    }
};

// Wires the app's real client, API and repository to a sandbox service. Declaration order matters:
// members are built top down and destroyed bottom up, so m_now exists before the sandbox that
// reads it, and m_sandbox before the token and base URL taken from it. GoogleTest builds a new
// fixture for each test, so a moved time or a cleared token doesn't carry over.
class SandboxJdAnalysisTest : public testing::Test {
protected:
    SandboxJdAnalysisTest()
    {
        // The provider captures the fixture and reads m_token when it runs instead of keeping a
        // copy. A test can therefore sign the client out just by clearing the member.
        m_client.setAuthHeaderProvider([this]() -> QCoro::Task<std::optional<QString>> {
            if (m_token.isEmpty())
                co_return std::nullopt;
            co_return u"Bearer "_qs + m_token;
        });
    }

    // The time the sandbox's analysis goes by. It stands still until a test sets it, so an
    // attempt's progress depends on these writes and not on how fast the test runs. Being atomic,
    // it can be read by the callback on another thread while a test writes it.
    std::atomic<qint64> m_now{1'765'000'000'000};
    sandbox::SandboxService m_sandbox{{.analysisNow = [this] { return m_now.load(); }}};
    QString m_token = m_sandbox.account().token;
    DefaultAppDeviceInfoProvider m_device;
    SandboxAppInfo m_appInfo;
    // The client's clock is separate from m_now: moving the analysis time on doesn't move this
    // one.
    test::VirtualClock m_clock;
    ApiClientImpl m_client{ApiClientConfig::fromBaseUrl(m_sandbox.baseUrl()),
                           HttpClientFactory(),
                           m_device,
                           m_appInfo,
                           m_clock,
                           []() -> QCoro::Task<HttpHeaders> { co_return HttpHeaders{}; }};
    JdAnalysisApiImpl m_api{m_client};
    JdAnalysisRepositoryImpl m_repository{m_api};
};

TEST_F(SandboxJdAnalysisTest, AScreenshotAndATextRunToASixSectionReport)
{
    const auto config = runTask(m_repository.getConfig());
    ASSERT_TRUE(config.ok());
    EXPECT_EQ(config.value().tiers.size(), 2);
    EXPECT_EQ(config.value().maxImages, 4);
    EXPECT_EQ(config.value().maxImageBytes, 5 * 1024 * 1024);

    const auto key
        = runTask(m_repository.uploadImage({.bytes = test::plainPng({40, 20}), .contentType = u"image/png"_qs},
                                           std::make_shared<JdAnalysisUploadCancellation>()));
    ASSERT_TRUE(key.ok()) << key.failure()->toString().toStdString();
    // The same PNG bytes declared as JPEG are refused with a 400, so the declared type has to
    // match the content.
    const auto mislabelled
        = runTask(m_repository.uploadImage({.bytes = test::plainPng({40, 20}), .contentType = u"image/jpeg"_qs},
                                           std::make_shared<JdAnalysisUploadCancellation>()));
    EXPECT_EQ(mislabelled.failure()->toString(), u"HttpException: JD image upload failed: 400"_qs);

    // The first line comes back as the report's title, and the whole text, line breaks included,
    // as rawJdText.
    const QString jd = u"高级数据工程师\n负责实时数仓建设\n熟悉 Flink 与 Kafka"_qs;
    const auto made = runTask(m_repository.createAnalysis({key.value()}, jd, u"1765000000000001"_qs, u"deep"_qs));
    ASSERT_TRUE(made.ok()) << made.failure()->toString().toStdString();
    EXPECT_EQ(made.value().status, JdAnalysisAttemptStatus::queued);
    // Repeating the call with the same arguments returns the first attempt's id, so a retried
    // request doesn't start a second analysis.
    const auto again = runTask(m_repository.createAnalysis({key.value()}, jd, u"1765000000000001"_qs, u"deep"_qs));
    EXPECT_EQ(again.value().attemptId, made.value().attemptId);

    const qint64 id = made.value().attemptId;
    // Offsets from the start, not steps to add up: the second read is at start + 5'000, not start
    // + 6'000.
    const std::vector<std::pair<qint64, JdAnalysisAttemptStatus>> pace{{1'000, JdAnalysisAttemptStatus::queued},
                                                                       {5'000, JdAnalysisAttemptStatus::running},
                                                                       {10'000, JdAnalysisAttemptStatus::succeeded}};
    const qint64 start = m_now.load();
    for (const auto& [after, status] : pace) {
        m_now = start + after;
        const auto detail = runTask(m_repository.getAttempt(id));
        ASSERT_TRUE(detail.ok());
        EXPECT_EQ(detail.value().status, status) << after;
    }
    // m_now still stands at start + 10'000, where the loop left it, so this read finds the attempt
    // finished.
    const JdAnalysisAttemptDetail done = runTask(m_repository.getAttempt(id)).value();
    ASSERT_TRUE(done.report);
    EXPECT_EQ(done.report->hero.title, u"高级数据工程师"_qs);
    EXPECT_FALSE(done.report->validationPoints.isEmpty());
    EXPECT_FALSE(done.report->capabilityMap.isEmpty());
    EXPECT_FALSE(done.report->questionFamilies.isEmpty());
    EXPECT_FALSE(done.report->preparationCases.isEmpty());
    EXPECT_FALSE(done.report->limits.isEmpty());
    EXPECT_FALSE(done.report->nextStep.title.isEmpty());
    EXPECT_EQ(done.rawJdText, jd);
    // The newest attempt leads the first page; pages count from 1.
    EXPECT_EQ(runTask(m_repository.listAttempts(1)).value().attempts.front().attemptId, id);
}

TEST_F(SandboxJdAnalysisTest, FailingTextsUnknownTiersAndMissingTokensAreRefusedOrFail)
{
    // The marker is found on the second line too. Creation still succeeds without an image or a
    // tier; the failure shows only once the analysis time has moved on.
    const auto made = runTask(m_repository.createAnalysis({}, u"Backend\n[fail]"_qs, u"r-1"_qs, std::nullopt));
    ASSERT_TRUE(made.ok());
    // The same 10'000 after which the other test's attempt has succeeded.
    m_now = m_now.load() + 10'000;
    const JdAnalysisAttemptDetail failed = runTask(m_repository.getAttempt(made.value().attemptId)).value();
    EXPECT_EQ(failed.status, JdAnalysisAttemptStatus::failed);
    EXPECT_TRUE(failed.errorMessage && !failed.errorMessage->isEmpty());
    EXPECT_FALSE(failed.report);

    const auto unknownTier = runTask(m_repository.createAnalysis({}, u"JD"_qs, u"r-2"_qs, u"gold"_qs));
    ASSERT_TRUE(unknownTier.error());
    // The cast gives null for any other kind of failure, so the assertion below also proves that
    // the refusal reached the caller as an ApiError.
    const auto* refused = dynamic_cast<const ApiError*>(unknownTier.failure().get());
    ASSERT_NE(refused, nullptr);
    EXPECT_NE(refused->businessCode(), 0);
    // No upload in this test returned this key.
    const auto unknownKey = runTask(m_repository.createAnalysis({u"jd-images/99"_qs}, u""_qs, u"r-3"_qs, std::nullopt));
    EXPECT_TRUE(unknownKey.error());

    // Every listed attempt has its detail, and the finished ones their reports or none.
    for (int page = 1; page <= 3; ++page) {
        const JdAnalysisAttemptList listed = runTask(m_repository.listAttempts(page)).value();
        for (const JdAnalysisAttemptSummary& summary : listed.attempts) {
            const auto detail = runTask(m_repository.getAttempt(summary.attemptId));
            ASSERT_TRUE(detail.ok()) << summary.attemptId;
            // Attempt 203 is left out because its detail has no report, which is checked after the
            // loop.
            if (detail.value().status == JdAnalysisAttemptStatus::succeeded && summary.attemptId != 203) {
                EXPECT_TRUE(detail.value().report) << summary.attemptId;
            }
        }
    }
    EXPECT_FALSE(runTask(m_repository.getAttempt(203)).value().report);

    // This has to come last, as the calls above need the token. With it empty the header provider
    // returns nullopt, and the service answers 401.
    m_token.clear();
    const auto anonymous = runTask(m_repository.getConfig());
    const auto* unauthorized = dynamic_cast<const ApiError*>(anonymous.failure().get());
    ASSERT_NE(unauthorized, nullptr);
    EXPECT_EQ(unauthorized->httpStatusCode(), 401);
}

} // namespace
} // namespace vantoro
