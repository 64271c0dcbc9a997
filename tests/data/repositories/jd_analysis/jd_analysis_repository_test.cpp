/*
 * Runs the JD analysis repository against a fake HTTP service, so each check covers the whole path
 * from the reply's JSON through the API models to the app's values or a failure. Tests put a reply
 * on a route first, then run the repository's task to its end, then compare the result and, where
 * paging matters, the requests the service recorded. The list tests cover reading one page, asking
 * for a given page and walking them all. The last test covers the config, a single attempt and the
 * creation of one.
 */
#include "data/repositories/attempt_list_walk_cases.h"
#include "data/repositories/jd_analysis/jd_analysis_repository.h"
#include "data/services/api/api_error.h"
#include "data/services/api/api_test_fixture.h"
#include "data/services/api/jd_analysis_api_service.h"
#include "data/services/api/model/jd_analysis/jd_analysis_attempt_status_api_converter.h"
#include "support/fake_jd_analysis_routes.h"
#include "support/run_task.h"
#include "utils/invalid_argument_exception.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;
using test::ServiceReply;
using WireJson = nlohmann::ordered_json;

// Members are built in the order they are declared, and each takes the one above it: the service
// needs api.client and the repository needs the service. Reordering them would hand a constructor
// something not yet built.
struct JdAnalysisRepositoryFixture {
    test::ApiFixture api;
    JdAnalysisApiImpl service{api.client};
    JdAnalysisRepositoryImpl repository{service};
};

// Folds both outcomes into one text, so a table can state the expected value or the expected
// failure in the same column. It also serves as the message of failed assertions.
std::string outcomeText(const Result<JdAnalysisAttemptList>& result)
{
    return result.error() ? result.failure()->toString().toStdString() : result.value().toString().toStdString();
}

TEST(JdAnalysisAttemptStatusTest, EveryStatusReadsBackFromItsWireWordAndOnlyThat)
{
    for (const auto status :
         {JdAnalysisAttemptStatus::queued, JdAnalysisAttemptStatus::running, JdAnalysisAttemptStatus::succeeded,
          JdAnalysisAttemptStatus::failed, JdAnalysisAttemptStatus::abandoned}) {
        // Goes out to the wire word and back, so the two directions cannot drift apart unnoticed.
        // A round trip alone would still pass if both used the same wrong word, which is why one
        // word is also pinned literally after the loop.
        const QString wire = JdAnalysisAttemptStatusApiConverter::toJson(status);
        const auto read = JdAnalysisAttemptStatusApiConverter::fromJson(wire);
        ASSERT_TRUE(read.ok()) << wire.toStdString();
        EXPECT_EQ(read.value(), status);
        // Matching is case-sensitive: "QUEUED" is refused although "queued" reads.
        EXPECT_TRUE(JdAnalysisAttemptStatusApiConverter::fromJson(wire.toUpper()).error()) << wire.toStdString();
    }
    EXPECT_EQ(JdAnalysisAttemptStatusApiConverter::toJson(JdAnalysisAttemptStatus::succeeded), u"succeeded"_qs);
}

TEST(JdAnalysisAttemptListTest, ReadsEachReplyByTheListRules)
{
    struct Case {
        const char* name;
        const char* data;
        // The page's text form, or the failure's.
        std::string expected;
    };
    // Fractions are cut, not rounded: 11.8 reads as 11 and 12.9 as 12. A missing total_pages
    // counts as 1, but a 0 that was sent stays 0. Null is taken like a missing value for title and
    // attempts, while attempt_id and status are required. In the "cancelled status" row the first
    // item is fine and the call still fails, so one bad item spoils the whole page instead of
    // being skipped.
    const std::vector<Case> cases{
        {"full item", R"({"attempts": [{"attempt_id": 7, "status": "running", "title": "Data",
            "created_at": 10, "updated_at": 11.8, "error_code": "slow"}], "total_pages": 3})",
         "JdAnalysisAttemptList(attempts: [JdAnalysisAttemptSummary(attemptId: 7, "
         "status: JdAnalysisAttemptStatus.running, title: Data, createdAt: 10, updatedAt: 11, errorCode: slow)], "
         "totalPages: 3)"},
        {"defaults", R"({"attempts": [{"attempt_id": 12.9, "status": "failed", "title": null}]})",
         "JdAnalysisAttemptList(attempts: [JdAnalysisAttemptSummary(attemptId: 12, "
         "status: JdAnalysisAttemptStatus.failed, title: , createdAt: 0, updatedAt: 0, errorCode: null)], "
         "totalPages: 1)"},
        {"null attempts and zero pages", R"({"attempts": null, "total_pages": 0})",
         "JdAnalysisAttemptList(attempts: [], totalPages: 0)"},
        {"cancelled status",
         R"({"attempts": [{"attempt_id": 1, "status": "succeeded"}, {"attempt_id": 2, "status": "cancelled"}]})",
         R"(Invalid argument (value): Unsupported JD analysis attempt status: "cancelled")"},
        {"status in capitals", R"({"attempts": [{"attempt_id": 1, "status": "Queued"}]})",
         R"(Invalid argument (value): Unsupported JD analysis attempt status: "Queued")"},
        {"missing status", R"({"attempts": [{"attempt_id": 1}]})",
         R"(FormatException: Expected text at "status" (source: JdAnalysisAttemptListItemApiModel))"},
        {"missing id", R"({"attempts": [{"status": "queued"}]})",
         R"(FormatException: Expected a number at "attempt_id" (source: JdAnalysisAttemptListItemApiModel))"},
        {"title of the wrong kind", R"({"attempts": [{"attempt_id": 1, "status": "queued", "title": 5}]})",
         R"(FormatException: Expected text at "title" (source: JdAnalysisAttemptListItemApiModel))"},
        {"error code of the wrong kind", R"({"attempts": [{"attempt_id": 1, "status": "queued", "error_code": 3}]})",
         R"(FormatException: Expected text at "error_code" (source: JdAnalysisAttemptListItemApiModel))"},
        {"element not an object", R"({"attempts": ["7"]})",
         "FormatException: Expected a JSON object (source: JdAnalysisAttemptListItemApiModel)"},
        {"pages as text", R"({"attempts": [], "total_pages": "2"})",
         R"(FormatException: Expected a number in the 64-bit range at "total_pages" (source: JdAnalysisAttemptListResponseApiModel))"},
        {"data not an object", R"([])",
         "FormatException: Expected a JSON object (source: JdAnalysisAttemptListResponseApiModel)"},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each row keeps routes and recorded requests of one case out of the
        // next.
        JdAnalysisRepositoryFixture f;
        f.api.service.route("GET", test::FakeJdAnalysisRoutes::kAttemptsPath,
                            ServiceReply::envelope(WireJson::parse(c.data)));

        EXPECT_EQ(outcomeText(runTask(f.repository.listAttempts(1))), c.expected) << c.name;
    }
}

TEST(JdAnalysisAttemptListTest, AsksForTheGivenPageWithTheSessionToken)
{
    JdAnalysisRepositoryFixture f;
    test::FakeJdAnalysisRoutes::installOn(f.api.service);

    const auto second = runTask(f.repository.listAttempts(2));

    ASSERT_TRUE(second.ok()) << outcomeText(second);
    const auto requests = f.api.service.requests().all();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests.front().method, "GET");
    EXPECT_EQ(requests.front().target, "/api/jd-analysis/attempts?page=2");
    EXPECT_EQ(requests.front().header("authorization"), "Bearer tok-123");
    // The expected page is built from the fake's own JSON for page 2 through the same model, so
    // this checks that the right page came back and was handed on whole. The field rules
    // themselves are pinned by the table test above.
    const auto expected = JdAnalysisAttemptListResponseApiModel::fromJson(test::FakeJdAnalysisRoutes::page(2));
    ASSERT_TRUE(expected.ok());
    EXPECT_EQ(second.value(), expected.value().toDomain());
    // Writing the model out and reading it again must give an equal model, so toJson may not drop
    // or rename a field that fromJson reads.
    const auto writtenBack = JdAnalysisAttemptListResponseApiModel::fromJson(expected.value().toJson());
    ASSERT_TRUE(writtenBack.ok());
    EXPECT_EQ(writtenBack.value(), expected.value());
}

TEST(JdAnalysisAttemptListTest, TheFakeServesFinishedRunningAndFailedAttemptsOnTwoPages)
{
    JdAnalysisRepositoryFixture f;
    test::FakeJdAnalysisRoutes::installOn(f.api.service);

    QList<JdAnalysisAttemptStatus> statuses;
    qint64 totalPages = 0;
    // Collects the statuses over both pages, because the check below asks only that each of the
    // three occurs somewhere, not on which page or how often.
    for (int page = 1; page <= test::FakeJdAnalysisRoutes::kTotalPages; ++page) {
        const auto list = runTask(f.repository.listAttempts(page));
        ASSERT_TRUE(list.ok()) << outcomeText(list);
        totalPages = list.value().totalPages;
        for (const JdAnalysisAttemptSummary& summary : list.value().attempts)
            statuses.append(summary.status);
    }

    EXPECT_EQ(totalPages, 2);
    for (const auto status :
         {JdAnalysisAttemptStatus::succeeded, JdAnalysisAttemptStatus::running, JdAnalysisAttemptStatus::failed})
        EXPECT_TRUE(statuses.contains(status)) << enumText(status).toStdString();
}

TEST(JdAnalysisAttemptListTest, AServiceFailureReachesTheCallerUnchanged)
{
    JdAnalysisRepositoryFixture f;
    f.api.service.route("GET", test::FakeJdAnalysisRoutes::kAttemptsPath,
                        ServiceReply{.status = 500, .body = R"({"msg":"down"})"});

    const auto list = runTask(f.repository.listAttempts(1));

    ASSERT_TRUE(list.error());
    // The failure is held by its base type, so the cast both proves that it is still an ApiError
    // and gives access to the HTTP details.
    const auto* apiError = dynamic_cast<const ApiError*>(list.failure().get());
    ASSERT_NE(apiError, nullptr) << outcomeText(list);
    EXPECT_EQ(apiError->httpStatusCode(), 500);
    // The body has no code field, and the business code then reads as 0. The raw body is kept as
    // the response text.
    EXPECT_EQ(apiError->businessCode(), 0);
    EXPECT_EQ(apiError->response(), uR"({"msg":"down"})"_qs);
}

TEST(JdAnalysisAttemptListTest, TheWholeListWalksThePagesAsPageOnesCountSays)
{
    std::vector<test::AttemptListWalkCase> cases = test::commonAttemptListWalkCases();
    // Page one says 3 pages and every later one says 50. The walk must ask for 1, 2 and 3 and then
    // stop, which shows that the count is taken once, from page one. The resume analysis list
    // follows the opposite rule, so the two walks cannot share this case.
    const auto pageOneCounts = [](int page) { return test::AttemptPageReply{{page}, page == 1 ? 3 : 50}; };
    cases.push_back({"later pages' counts are not followed", pageOneCounts, {1, 2, 3}, QList<qint64>{1, 2, 3}});
    for (const test::AttemptListWalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        JdAnalysisRepositoryFixture f;
        // The lambda takes its own copy of the script, so it does not depend on the loop variable.
        // Each request is answered by the page number it asks for, and that makes the reply
        // independent of the order of calls.
        f.api.service.respond(
            "GET", test::FakeJdAnalysisRoutes::kAttemptsPath, [pages = c.pages](const test::RecordedRequest& request) {
                const std::optional<test::AttemptPageReply> reply = pages(request.pageAsked());
                // A script that returns no reply for a page stands for a service failure on that
                // page.
                if (!reply)
                    return ServiceReply{.status = 500, .body = "{}"};
                WireJson attempts = WireJson::array();
                for (const qint64 id : reply->ids)
                    attempts.push_back({{"attempt_id", id}, {"status", "succeeded"}});
                return ServiceReply::envelope({{"attempts", attempts}, {"total_pages", reply->totalPages}});
            });

        const Result<JdAnalysisAttemptList> all = runTask(f.repository.listAllAttempts());

        // The pages asked for are compared before the outcome, so a walk that goes on too long or
        // stops too early shows up even in cases that end in a failure.
        EXPECT_EQ(f.api.service.requests().pagesAsked(), c.asked);
        // A case without ids expects the walk to fail as a whole, so pages read before the failure
        // are not handed out as a partial list.
        ASSERT_EQ(all.error() == nullptr, c.ids.has_value()) << outcomeText(all);
        if (all.ok()) {
            QList<qint64> ids;
            for (const JdAnalysisAttemptSummary& attempt : all.value().attempts)
                ids.append(attempt.attemptId);
            EXPECT_EQ(ids, *c.ids);
            // The joined list carries page one's count, whatever later pages said: 3 in the case
            // added above, not 50. The script is asked again for page 1 to get that number, and it
            // has a value here because the walk succeeded.
            EXPECT_EQ(all.value().totalPages, c.pages(1)->totalPages);
        }
    }
}

} // namespace
} // namespace vantoro

namespace vantoro {
namespace {

TEST(JdAnalysisRepositoryMappingTest, EachCallMapsItsReplyToTheAppsValueAndPassesFailuresOnAsTheyCame)
{
    JdAnalysisRepositoryFixture f;
    // WireJson::array makes the one-element list an array for certain, since nlohmann json can
    // take braces around a single value in more than one way. The null description has to arrive
    // as empty text further down.
    const WireJson report{{"hero", {{"title", "Data"}, {"subtitle", "Scale"}}},
                          {"limits", WireJson::array({{{"title", "L"}, {"description", nullptr}}})},
                          {"next_step", {{"primary_action", "Use"}}}};
    // The reply leaves out the size limit for images, and maxImageBytes is then expected to be 0
    // rather than a failure.
    f.api.service.route(
        "GET", "/api/jd-analysis/config",
        ServiceReply::envelope({{"tiers", WireJson::array({{{"id", "deep"}, {"label", "Deep"}}})}, {"max_images", 4}}));
    f.api.service.route("GET", "/api/jd-analysis/attempts/7",
                        ServiceReply::envelope({{"attempt_id", 7},
                                                {"status", "succeeded"},
                                                {"tier_id", "deep"},
                                                {"report", report},
                                                {"raw_jd_text", "JD"}}));
    f.api.service.route("POST", "/api/jd-analysis/analyze",
                        ServiceReply::envelope({{"attempt_id", 8}, {"status", "running"}}));

    const auto config = runTask(f.repository.getConfig());
    ASSERT_TRUE(config.ok());
    EXPECT_EQ(
        config.value(),
        (JdAnalysisConfig{.tiers = {{.id = u"deep"_qs, .label = u"Deep"_qs}}, .maxImages = 4, .maxImageBytes = 0}));

    const auto detail = runTask(f.repository.getAttempt(7));
    ASSERT_TRUE(detail.ok());
    EXPECT_EQ(detail.value().tierId, u"deep"_qs);
    EXPECT_EQ(detail.value().rawJdText, u"JD"_qs);
    // The report is optional, so it must be checked before the lines below reach into it.
    ASSERT_TRUE(detail.value().report);
    EXPECT_EQ(detail.value().report->hero, (JdAnalysisHero{.title = u"Data"_qs, .subtitle = u"Scale"_qs}));
    EXPECT_EQ(detail.value().report->limits, (QList<JdAnalysisLimit>{{.title = u"L"_qs, .description = u""_qs}}));
    EXPECT_EQ(detail.value().report->nextStep.primaryAction, u"Use"_qs);

    // No images and no fourth argument are given here; only the mapping of the reply is checked,
    // not the body that was sent.
    const auto made = runTask(f.repository.createAnalysis({}, u"JD"_qs, u"1"_qs, std::nullopt));
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(made.value(), (JdAnalysisCreateResult{.attemptId = 8, .status = JdAnalysisAttemptStatus::running}));

    // This body is plain text and not JSON. The failure must still be an ApiError with status 500
    // and the text "down" as it came, not a parse error that hides the status.
    f.api.service.route("GET", "/api/jd-analysis/attempts/9", ServiceReply{.status = 500, .body = "down"});
    const auto failed = runTask(f.repository.getAttempt(9));
    ASSERT_TRUE(failed.error());
    const auto* apiError = dynamic_cast<const ApiError*>(failed.failure().get());
    ASSERT_NE(apiError, nullptr);
    EXPECT_EQ(apiError->httpStatusCode(), 500);
    EXPECT_EQ(apiError->response(), u"down"_qs);
}

} // namespace
} // namespace vantoro
