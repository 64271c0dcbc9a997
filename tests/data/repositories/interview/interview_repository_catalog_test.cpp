/*
 * Checks the repository calls that fetch model tiers, edge nodes and hotwords, from the HTTP
 * request sent to the models returned. A test registers canned replies on the fake service, runs a
 * call to completion and compares the result, and where it matters the recorded requests. The
 * replies mix good and odd entries to show which ones are dropped, converted or fatal: a mistyped
 * tier fails its whole catalog, while nodes and hotwords are read leniently. The last test runs
 * the same calls against the shared fake routes.
 */
#include "data/services/api/api_error.h"
#include "interview_repository_fixture.h"
#include "support/fake_interview_routes.h"
#include "support/run_task.h"

namespace vantoro {
namespace {

using test::failureAs;
using test::InterviewRepositoryFixture;
using test::runTask;
using test::ServiceReply;
using WireJson = nlohmann::ordered_json;

// Ids are kept in catalog order, so one list comparison checks both the filtering and the sorting.
QStringList tierIds(const InterviewModelTierCatalog& catalog)
{
    QStringList ids;
    for (const auto& tier : catalog.tiers)
        ids.append(tier->id);
    return ids;
}

// Blank texts are kept, so an entry that was read without text still shows up in the comparison.
QStringList texts(const QList<InterviewHotword>& hotwords)
{
    QStringList result;
    for (const InterviewHotword& hotword : hotwords)
        result.append(hotword.text);
    return result;
}

TEST(ModelTierCatalogTest, KeepsEnabledTiersWithAnIdInOrderAndTheDefaultSpeed)
{
    InterviewRepositoryFixture f;
    // The disabled tier and the one with an empty id are dropped. The order 1.9 is cut to 1 and so
    // ties with "second"; the tie keeps reply order, which gives first, second, late.
    f.api.service.route("GET", "/api/interview/model_tiers", ServiceReply::envelope(WireJson::parse(R"({"tiers": [
        {"id": "late", "order": 2},
        {"id": "first", "label": "First", "short_label": "1st", "description": "Quick", "order": 1.9, "is_default": true},
        {"id": "off", "enabled": false, "order": 0},
        {"id": "", "label": "No id", "order": 0},
        {"id": "second", "order": 1}
    ]})")));

    const auto catalog = runTask(f.repository.getInterviewModelTiers());

    ASSERT_TRUE(catalog.ok()) << test::describeOutcome(catalog);
    // The default id is "speed" although no tier in the reply has that id and "first" carries the
    // is_default flag, so the flag doesn't decide it.
    EXPECT_EQ(catalog.value().defaultTierId, u"speed"_qs);
    EXPECT_EQ(tierIds(catalog.value()), (QStringList{u"first"_qs, u"second"_qs, u"late"_qs}));
    const InterviewModelTier& first = *catalog.value().tiers.front();
    EXPECT_EQ(first.label, u"First"_qs);
    EXPECT_EQ(first.shortLabel, u"1st"_qs);
    EXPECT_EQ(first.description, u"Quick"_qs);
    EXPECT_EQ(first.order, 1);
    EXPECT_TRUE(first.isDefault);
    const InterviewModelTier& late = *catalog.value().tiers.back();
    // A tier without labels shows its id in both label fields.
    EXPECT_EQ(late.label, u"late"_qs);
    EXPECT_EQ(late.shortLabel, u"late"_qs);
    EXPECT_FALSE(late.isDefault);
}

TEST(ModelTierCatalogTest, ATierOfTheWrongShapeFailsTheWholeReply)
{
    InterviewRepositoryFixture f;
    // Tier "a" is valid, but the numeric label on "b" must fail the call instead of yielding a
    // catalog with one tier.
    f.api.service.route(
        "GET", "/api/interview/model_tiers",
        ServiceReply::envelope(WireJson::parse(R"({"tiers": [{"id": "a"}, {"id": "b", "label": 5}]})")));

    const auto catalog = runTask(f.repository.getInterviewModelTiers());

    EXPECT_TRUE(failureAs<FormatException>(catalog)) << test::describeOutcome(catalog);
}

TEST(EdgeNodesTest, EveryNodeIsMappedInReplyOrderWithLenientFlags)
{
    InterviewRepositoryFixture f;
    // The bare string is skipped, so two nodes remain. In the last node the numeric id becomes the
    // text "7", while "true" as text, 1 and null each count as false, because a flag is set by a
    // JSON true.
    f.api.service.route("GET", "/api/interview/session/edge_nodes",
                        ServiceReply::envelope(WireJson::parse(R"({"nodes": [
        {"id": "sh-1", "region": "cn-shanghai", "public_ws_url": "wss://sh", "ping_url": "https://sh/ping",
         "status": "online", "healthy": true, "alive": true, "ready": true, "readiness_checked": true},
        "not a node",
        {"id": 7, "healthy": "true", "alive": 1, "ready": null}
    ]})")));

    const auto nodes = runTask(f.repository.listInterviewEdgeNodes());

    ASSERT_TRUE(nodes.ok()) << test::describeOutcome(nodes);
    ASSERT_EQ(nodes.value().size(), 2);
    const InterviewEdgeNode& online = nodes.value().at(0);
    EXPECT_EQ(online.id, u"sh-1"_qs);
    EXPECT_EQ(online.region, u"cn-shanghai"_qs);
    EXPECT_EQ(online.pingUrl, u"https://sh/ping"_qs);
    EXPECT_EQ(online.status, u"online"_qs);
    EXPECT_TRUE(online.healthy && online.alive && online.ready && online.readinessChecked);
    const InterviewEdgeNode& odd = nodes.value().at(1);
    EXPECT_EQ(odd.id, u"7"_qs);
    // A missing region becomes empty text, but a missing status becomes "unknown".
    EXPECT_EQ(odd.region, u""_qs);
    EXPECT_EQ(odd.status, u"unknown"_qs);
    EXPECT_FALSE(odd.healthy || odd.alive || odd.ready || odd.readinessChecked);

    // Registering the same route again replaces its reply. A single object in place of the node
    // list reads as no nodes, not as a failure.
    f.api.service.route("GET", "/api/interview/session/edge_nodes",
                        ServiceReply::envelope(WireJson::parse(R"({"nodes": {"id": "sh-1"}})")));
    const auto none = runTask(f.repository.listInterviewEdgeNodes());
    ASSERT_TRUE(none.ok()) << test::describeOutcome(none);
    EXPECT_TRUE(none.value().isEmpty());
}

TEST(HotwordsTest, ListAndReplaceCarryTheTermsInOrder)
{
    InterviewRepositoryFixture f;
    // A count sent as text does no harm. The bare 2 is skipped, the item without text is kept with
    // empty text, and the number 42 becomes "42", so three of the four items remain.
    const auto reply = ServiceReply::envelope(WireJson::parse(
        R"({"term_count": "3", "items": [{"id": 1, "text": "Kubernetes"}, 2, {"id": "x"}, {"text": 42}]})"));
    f.api.service.route("GET", "/api/interview/hotwords", reply);
    // Both methods share one reply, so the list returned by the replace call is shown to come from
    // the service and not from the terms that were sent.
    f.api.service.route("PUT", "/api/interview/hotwords", reply);
    const QStringList expected{u"Kubernetes"_qs, u""_qs, u"42"_qs};

    const auto listed = runTask(f.repository.listInterviewHotwords());
    ASSERT_TRUE(listed.ok()) << test::describeOutcome(listed);
    EXPECT_EQ(texts(listed.value()), expected);

    const auto replaced = runTask(f.repository.replaceInterviewHotwords({u"gRPC"_qs, u"Raft \"consensus\""_qs}));
    ASSERT_TRUE(replaced.ok()) << test::describeOutcome(replaced);
    EXPECT_EQ(texts(replaced.value()), expected);
    // Replacing with nothing still sends a request, with an empty items array.
    const auto emptied = runTask(f.repository.replaceInterviewHotwords({}));
    ASSERT_TRUE(emptied.ok()) << test::describeOutcome(emptied);

    const auto requests = f.api.service.requests().all();
    // The count is checked first because the indexing below relies on three recorded requests, in
    // the order of the calls.
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[1].method, "PUT");
    EXPECT_EQ(requests[1].body, R"({"items":[{"text":"gRPC"},{"text":"Raft \"consensus\""}]})");
    EXPECT_EQ(requests[2].body, R"({"items":[]})");
    for (const auto& request : requests)
        EXPECT_EQ(request.header("authorization"), "Bearer tok-123");
}

TEST(HotwordGenerationTest, SendsTheResumeAsANumberAndNeverAppliesTheTerms)
{
    struct Row {
        QString resumeId;
        std::optional<qint64> jdAttemptId;
        const char* body;
    };
    // The resume id goes out as a JSON number, so "+0009" becomes 9. Without a JD attempt its key
    // is left out instead of being sent as null, and apply is false in each row.
    const Row rows[] = {
        {u"12"_qs, 77, R"({"resume_id":12,"jd_analysis_attempt_id":77,"apply":false})"},
        {u"12"_qs, std::nullopt, R"({"resume_id":12,"apply":false})"},
        {u"+0009"_qs, std::nullopt, R"({"resume_id":9,"apply":false})"},
    };
    for (const Row& row : rows) {
        // A new fixture for each row keeps the recorded request count at one.
        InterviewRepositoryFixture f;
        f.api.service.route("POST", "/api/interview/hotwords/generate",
                            ServiceReply::envelope(WireJson::parse(R"({"term_count": 5, "added_count": 2,
                                "skipped_count": 1, "items": [{"id": 0, "text": "Raft"}, {"text": "Paxos"}]})")));

        const auto generated = runTask(f.repository.generateInterviewHotwords(row.resumeId, row.jdAttemptId));

        ASSERT_TRUE(generated.ok()) << row.body << ": " << test::describeOutcome(generated);
        EXPECT_EQ(texts(generated.value().items), (QStringList{u"Raft"_qs, u"Paxos"_qs}));
        const auto requests = f.api.service.requests().all();
        ASSERT_EQ(requests.size(), 1U);
        EXPECT_EQ(requests.front().body, row.body);
    }
}

TEST(HotwordGenerationTest, ABadResumeIdFailsWithoutARequest)
{
    InterviewRepositoryFixture f;
    // Working routes are installed so that a request sent by mistake would succeed and be noticed,
    // both in the outcome and in the count below.
    test::FakeInterviewRoutes{}.installOn(f.api.service);
    // Empty text, letters, zero, a negative, a fraction, trailing letters and hexadecimal are each
    // refused. The message repeats the id as given.
    for (const QString& id : {u""_qs, u"abc"_qs, u"0"_qs, u"-3"_qs, u"1.5"_qs, u"12abc"_qs, u"0x1F"_qs}) {
        const auto generated = runTask(f.repository.generateInterviewHotwords(id, 77));

        const auto* failure = failureAs<FormatException>(generated);
        ASSERT_TRUE(failure) << id.toStdString() << ": " << test::describeOutcome(generated);
        EXPECT_EQ(failure->message(), u"resumeId must be a positive integer: "_qs + id);
    }
    EXPECT_EQ(f.api.service.requests().size(), 0U);
}

TEST(InterviewCatalogsTest, ServiceFailuresPassThroughUnchanged)
{
    InterviewRepositoryFixture f;
    // This failure is a business code inside the reply envelope. The model tier route is left
    // unregistered, so the second call meets an HTTP 404; both must surface as ApiError with their
    // codes intact.
    f.api.service.route("GET", "/api/interview/hotwords", ServiceReply::envelope(nullptr, 4001, "quota"));

    const auto hotwords = runTask(f.repository.listInterviewHotwords());
    ASSERT_TRUE(failureAs<ApiError>(hotwords)) << test::describeOutcome(hotwords);
    EXPECT_EQ(failureAs<ApiError>(hotwords)->businessCode(), 4001);
    const auto tiers = runTask(f.repository.getInterviewModelTiers());
    ASSERT_TRUE(failureAs<ApiError>(tiers)) << test::describeOutcome(tiers);
    EXPECT_EQ(failureAs<ApiError>(tiers)->httpStatusCode(), 404);
}

// The canned routes are what the sandbox serves; every interview call must read them.
TEST(FakeInterviewRoutesTest, EveryInterviewRouteAnswersWhatTheRepositoryReads)
{
    InterviewRepositoryFixture f;
    test::FakeInterviewRoutes{}.installOn(f.api.service);

    const auto tiers = runTask(f.repository.getInterviewModelTiers());
    ASSERT_TRUE(tiers.ok()) << test::describeOutcome(tiers);
    // The default id has to resolve to a tier in the catalog, otherwise the pointer is null and
    // the next line can't read it.
    ASSERT_TRUE(tiers.value().defaultTier());
    EXPECT_EQ(tiers.value().defaultTier()->id, tiers.value().defaultTierId);
    const auto nodes = runTask(f.repository.listInterviewEdgeNodes());
    ASSERT_TRUE(nodes.ok()) << test::describeOutcome(nodes);
    EXPECT_FALSE(nodes.value().isEmpty());
    const auto hotwords = runTask(f.repository.listInterviewHotwords());
    ASSERT_TRUE(hotwords.ok()) << test::describeOutcome(hotwords);
    EXPECT_FALSE(hotwords.value().isEmpty());
    const auto replaced = runTask(f.repository.replaceInterviewHotwords({u"Raft"_qs}));
    EXPECT_TRUE(replaced.ok()) << test::describeOutcome(replaced);
    // The resume id must be numeric text to get past the check made before sending.
    const auto generated = runTask(f.repository.generateInterviewHotwords(u"101"_qs, std::nullopt));
    ASSERT_TRUE(generated.ok()) << test::describeOutcome(generated);
    EXPECT_FALSE(generated.value().items.isEmpty());
}

} // namespace
} // namespace vantoro
