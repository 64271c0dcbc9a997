/*
 * Runs the resume analysis repository against a fake HTTP service and checks that replies become
 * the app's values in the order they were sent, and that failures keep their type and code. The
 * larger part concerns the walk over all attempt pages: which pages it asks for, when it fails,
 * and how a caller can end it early. Scripts answer by page number, and the recorded requests show
 * how far each walk went.
 */
#include "data/repositories/attempt_list_walk_cases.h"
#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "data/services/api/api_error.h"
#include "data/services/api/api_test_fixture.h"
#include "data/services/api/resume_analysis_api_service.h"
#include "support/fake_resume_analysis_routes.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;
using test::ServiceReply;
using WireJson = nlohmann::ordered_json;

// Kept apart from the GoogleTest class so that a table test can build a new one for each row. The
// members depend on each other from top to bottom.
struct ResumeAnalysisRepositoryFixture {
    test::ApiFixture api;
    ResumeAnalysisApiImpl service{api.client};
    ResumeAnalysisRepositoryImpl repository{service};
};

// Inheriting the fixture lets TEST_F bodies use api and repository directly.
struct ResumeAnalysisRepositoryTest : testing::Test, ResumeAnalysisRepositoryFixture { };

TEST_F(ResumeAnalysisRepositoryTest, GivesTheAppsValuesInTheServicesOrder)
{
    // The tier "unknown" must come through in its place between the others, so the repository
    // neither filters nor sorts what the service offers. Two of the tiers have no label and are
    // still accepted.
    api.service.route(
        "GET", "/api/resume-analysis/config",
        ServiceReply::envelope(
            {{"tiers", {{{"id", "general"}, {"label", "Standard"}}, {{"id", "unknown"}}, {{"id", "best"}}}}}));
    const auto config = runTask(repository.getConfig());
    ASSERT_TRUE(config.ok());
    QStringList ids;
    for (const ResumeAnalysisTier& tier : config.value().tiers)
        ids.append(tier.id);
    EXPECT_EQ(ids, (QStringList{u"general"_qs, u"unknown"_qs, u"best"_qs}));

    // The first attempt has no title and the second no updated_at; both must read without a
    // failure.
    api.service.route(
        "GET", "/api/resume-analysis/attempts",
        ServiceReply::envelope(
            {{"attempts",
              {{{"attempt_id", 8}, {"status", "queued"}, {"resume_id", 201}, {"updated_at", 5}, {"error_code", "x"}},
               {{"attempt_id", 7},
                {"status", "succeeded"},
                {"title", "Backend"},
                {"resume_id", 201},
                {"created_at", 1000}}}},
             {"total_pages", 2}}));
    const auto page = runTask(repository.listAttempts(1, 201));
    ASSERT_TRUE(page.ok());
    EXPECT_EQ(page.value().totalPages, 2);
    ASSERT_EQ(page.value().attempts.size(), 2);
    EXPECT_EQ(page.value().attempts.at(0).attemptId, 8);
    EXPECT_EQ(page.value().attempts.at(1).status, ResumeAnalysisAttemptStatus::succeeded);
    EXPECT_EQ(page.value().attempts.at(1).title, u"Backend"_qs);
    EXPECT_EQ(page.value().attempts.at(1).createdAt, 1000);

    api.service.route("GET", "/api/resume-analysis/attempts/7",
                      ServiceReply::envelope({{"attempt_id", 7}, {"status", "succeeded"}, {"is_stale", true}}));
    const auto detail = runTask(repository.getAttempt(7));
    ASSERT_TRUE(detail.ok());
    EXPECT_TRUE(detail.value().isStale);
    // An attempt that has succeeded may still come without a report, so callers have to test for
    // it rather than rely on the status.
    EXPECT_FALSE(detail.value().report);
}

TEST_F(ResumeAnalysisRepositoryTest, PassesARefusalOnAsTheSameFailure)
{
    // The refusal is told by the business code in the envelope, and 402001 must reach the caller
    // so that it can tell this case from others.
    api.service.route("POST", "/api/resume-analysis/analyze", ServiceReply::envelope(nullptr, 402001, "quota"));
    const auto created = runTask(repository.createAnalysis(u"req-1"_qs, 201, u"best"_qs));
    ASSERT_TRUE(created.error());
    const auto* refusal = dynamic_cast<const ApiError*>(created.failure().get());
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->businessCode(), 402001);

    // Setting the same route again replaces the refusal, so the same call with the same request id
    // is now accepted.
    api.service.route("POST", "/api/resume-analysis/analyze",
                      ServiceReply::envelope({{"attempt_id", 41}, {"status", "running"}}));
    const auto accepted = runTask(repository.createAnalysis(u"req-1"_qs, 201, u"best"_qs));
    ASSERT_TRUE(accepted.ok());
    EXPECT_EQ(accepted.value().attemptId, 41);
    EXPECT_EQ(accepted.value().status, ResumeAnalysisAttemptStatus::running);
}

// Serves `pages` as resume 201's attempt list.
void serveAttemptPages(test::FakeService& service, test::AttemptPagesScript pages)
{
    // The script is moved into the handler, which outlives this function and is called once for
    // each page request. A page without a reply is answered with status 500.
    service.respond("GET", test::FakeResumeAnalysisRoutes::kAttemptsPath,
                    [pages = std::move(pages)](const test::RecordedRequest& request) {
                        const std::optional<test::AttemptPageReply> reply = pages(request.pageAsked());
                        if (!reply)
                            return ServiceReply{.status = 500, .body = "{}"};
                        WireJson attempts = WireJson::array();
                        for (const qint64 id : reply->ids)
                            attempts.push_back({{"attempt_id", id}, {"status", "succeeded"}, {"resume_id", 201}});
                        return ServiceReply::envelope({{"attempts", attempts}, {"total_pages", reply->totalPages}});
                    });
}

TEST(ResumeAnalysisAttemptListTest, TheWholeListWalksThePagesAsEachPagesCountSays)
{
    std::vector<test::AttemptListWalkCase> cases = test::commonAttemptListWalkCases();
    // Page one says 3 pages and the later ones say 5. After page 2 the end moves from 3 to 5, so
    // pages 4 and 5 are asked for too; a walk that trusted page one alone would stop at 3.
    const auto laterPageCounts = [](int page) { return test::AttemptPageReply{{page}, page == 1 ? 3 : 5}; };
    cases.push_back({"a later page extends the list", laterPageCounts, {1, 2, 3, 4, 5}, QList<qint64>{1, 2, 3, 4, 5}});
    for (const test::AttemptListWalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResumeAnalysisRepositoryFixture f;
        serveAttemptPages(f.api.service, c.pages);

        // The empty function sets no condition for going on, so the walk runs to its end or to a
        // failure.
        const auto all = runTask(f.repository.listAllAttempts(201, {}));

        EXPECT_EQ(f.api.service.requests().pagesAsked(), c.asked);
        // The resume filter has to be on every page request; if it were sent with the first alone,
        // later pages could bring in attempts of other resumes.
        for (const test::RecordedRequest& request : f.api.service.requests().all())
            EXPECT_TRUE(request.query().contains({u"resume_id"_qs, u"201"_qs})) << request.target;
        // Two layers are checked in turn: the outer optional is empty only for a walk the caller
        // gave up, while a failed page gives a value that holds an error.
        ASSERT_TRUE(all.has_value());
        ASSERT_EQ(all->error() == nullptr, c.ids.has_value());
        if (all->ok()) {
            QList<qint64> ids;
            for (const ResumeAnalysisAttemptSummary& attempt : all->value())
                ids.append(attempt.attemptId);
            EXPECT_EQ(ids, *c.ids);
        }
    }
}

TEST_F(ResumeAnalysisRepositoryTest, TheWholeListStopsOnceNoLongerWanted)
{
    serveAttemptPages(api.service, [](int page) { return test::AttemptPageReply{{page}, 5}; });

    // The condition turns false once two requests are recorded, since 2 < 2 does not hold, so page
    // 3 of 5 is not asked for.
    const auto abandoned
        = runTask(repository.listAllAttempts(std::nullopt, [this] { return api.service.requests().size() < 2; }));

    // Giving up yields no value at all, neither a failure nor the ids of the two pages already
    // read.
    EXPECT_FALSE(abandoned.has_value());
    EXPECT_EQ(api.service.requests().pagesAsked(), (QList<int>{1, 2}));
    // With no resume given, the query has only the page and leaves resume_id out instead of
    // sending it empty.
    EXPECT_EQ(api.service.requests().all().front().target, "/api/resume-analysis/attempts?page=1");
}

} // namespace
} // namespace vantoro
