// The sandbox analyses the resumes of its store: seeded attempts over the seeded resumes, and
// new ones that follow what the store says of a resume.

#include "application/resume_analysis/resume_analysis_summary.h"
#include "data/services/api/model/resume_analysis/resume_analysis_attempt_detail_api_model.h"
#include "data/services/api/model/resume_analysis/resume_analysis_attempt_list_api_model.h"
#include "raw_http.h"
#include "sandbox_service.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vantoro {
namespace {

using WireJson = nlohmann::ordered_json;

// GoogleTest builds a new fixture, and with it a new sandbox, for each test, so what one test
// retitles or saves does not reach the next.
class SandboxResumeAnalysisTest : public testing::Test {
protected:
    // Leaving the token out passes no token at all, rather than a wrong one.
    test::RawReply send(const QByteArray& method, const QString& target, const WireJson& body = nullptr,
                        bool withToken = true)
    {
        return test::sendJson(method, m_sandbox.baseUrl(), target, body,
                              withToken ? std::optional(m_sandbox.account().token) : std::nullopt);
    }

    // The envelope's data as the app reads it.
    static Json data(const test::RawReply& reply)
    {
        // A check that does not stop, as the ASSERT macros cannot be used in a function that
        // returns a value. A reply without data then throws from at(), which also fails the test.
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        return Json::parse(reply.body.toStdString()).at("data");
    }

    // Goes through the app's own API model to its domain type, so the tests judge the list as the
    // app would see it. The query is appended as it stands, such as page=1&resume_id=204.
    QList<ResumeAnalysisAttemptSummary> attempts(const QString& query)
    {
        const Json page = data(send("GET", u"/api/resume-analysis/attempts?"_qs + query));
        return ResumeAnalysisAttemptListResponseApiModel::fromJson(page).value().toDomain().attempts;
    }

    ResumeAnalysisAttemptDetail detail(qint64 attemptId)
    {
        const Json read = data(send("GET", u"/api/resume-analysis/attempts/"_qs + QString::number(attemptId)));
        return ResumeAnalysisAttemptDetailApiModel::fromJson(read).value().toDomain();
    }

    sandbox::SandboxService m_sandbox;
};

TEST_F(SandboxResumeAnalysisTest, SeededResumesShowEveryStateOfTheirAnalyses)
{
    QList<ResumeAnalysisAttemptSummary> all;
    for (int page = 1; page <= 3; ++page)
        all += attempts(u"page="_qs + QString::number(page));
    EXPECT_EQ(all.size(), 12);
    // A page past the end is an empty list with status 200, which data() checks, and not an error.
    EXPECT_TRUE(attempts(u"page=4"_qs).isEmpty());

    using Status = ResumeAnalysisResumeStatus;
    // One resume for each status. 206 has no attempts yet, which is what the other test starts
    // from.
    const std::pair<int, Status> expected[] = {
        {201, Status::running},           {202, Status::updating}, {203, Status::ready},
        {204, Status::readyUpdateFailed}, {205, Status::failed},   {206, Status::none},
    };
    for (const auto& [resumeId, status] : expected) {
        // The status is worked out from this resume's share of the full list, and the size of that
        // share is then compared with what the resume_id filter returns, so the two ways of asking
        // must agree.
        QList<ResumeAnalysisAttemptSummary> own;
        std::ranges::copy_if(all, std::back_inserter(own),
                             [id = resumeId](const auto& attempt) { return attempt.resumeId == id; });
        EXPECT_EQ(summarizeResumeAnalysis(own).status, status) << resumeId;
        EXPECT_EQ(attempts(u"page=1&resume_id="_qs + QString::number(resumeId)).size(), own.size()) << resumeId;
    }
    // A resume can be ready while its report is stale: staleness is read from the attempt's
    // detail, not from the summary's status.
    const ResumeAnalysisResumeSummary ready = summarizeResumeAnalysis(attempts(u"page=1&resume_id=203"_qs));
    EXPECT_TRUE(detail(ready.latestSucceededAttempt->attemptId).isStale);
}

TEST_F(SandboxResumeAnalysisTest, AnalysesFollowTheStoresTitlesAndSaves)
{
    // 204 stands at readyUpdateFailed, yet its summary still holds a succeeded attempt, and that
    // report is not stale at first.
    const ResumeAnalysisResumeSummary before = summarizeResumeAnalysis(attempts(u"page=1&resume_id=204"_qs));
    const qint64 report = before.latestSucceededAttempt->attemptId;
    ASSERT_FALSE(detail(report).isStale);
    // The document is sent back just as it was read, so it is the save itself that makes the
    // report stale, not a difference in content.
    const WireJson document = data(send("GET", u"/api/resumes/204"_qs)).at("resume");
    ASSERT_EQ(send("PATCH", u"/api/resumes/204"_qs, {{"resume", document}}).status, 200);
    EXPECT_TRUE(detail(report).isStale);

    // The title decides the outcome. Under this one the start is refused with code 402001; after
    // the retitle the same body, request_id included, is queued. A refused start therefore does
    // not use up its request_id.
    ASSERT_EQ(send("PATCH", u"/api/resumes/206"_qs, {{"title", "Quota 测试"}}).status, 200);
    const WireJson start{{"resume_id", 206}, {"request_id", "sandbox-1"}, {"tier", "best"}};
    const Json refused = Json::parse(send("POST", u"/api/resume-analysis/analyze"_qs, start).body.toStdString());
    EXPECT_EQ(refused.at("code"), 402001);
    ASSERT_EQ(send("PATCH", u"/api/resumes/206"_qs, {{"title", "后端工程师"}}).status, 200);
    const Json made = data(send("POST", u"/api/resume-analysis/analyze"_qs, start));
    EXPECT_EQ(made.at("status"), "queued");
    // One attempt and not two, as the refused start left none behind.
    EXPECT_EQ(attempts(u"page=1&resume_id=206"_qs).size(), 1);

    // Nothing without the account's token, and nothing is made by a refused start.
    EXPECT_EQ(send("GET", u"/api/resume-analysis/config"_qs, nullptr, false).status, 401);
    EXPECT_EQ(send("POST", u"/api/resume-analysis/analyze"_qs,
                   {{"resume_id", 205}, {"request_id", "sandbox-2"}, {"tier", "good"}}, false)
                  .status,
              401);
    // Both are seeded attempts; a start that had gone through would make three.
    EXPECT_EQ(attempts(u"page=1&resume_id=205"_qs).size(), 2);
}

} // namespace
} // namespace vantoro
