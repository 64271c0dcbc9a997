/*
 * Covers the calls for question and answer pairs, from reading a page to adding, changing and
 * deleting items. The reader tests take JSON in the wire form and expect a badly shaped page to be
 * refused as a whole. The call tests go through the repository to the fake service and then look
 * at the recorded requests or the outcome. Where a test needs a particular answer, it queues one
 * on the service before the call.
 */
#include "knowledge_api_fixture.h"
#include "support/printers.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::FakeKnowledgeRoutes;
using test::KnowledgeApiFixture;
using test::knowledgeOutcome;
using test::runTask;

TEST(QaPairReadersTest, APageReadsOnlyWhenEveryItemAndCountIsWhereItBelongs)
{
    struct Row {
        const char* data;
        const char* outcome; // "ok" or the start of the failure
        int items = 0;
        qint64 total = 0;
        qint64 totalPage = 0;
    };
    // A missing or null list of pairs reads as empty, but an object in its place is refused.
    // Counts must be numbers: 12.0 gives 12 and 2.9 is cut to 2, while "3" as text, null or a
    // missing count fails. One bad item fails the page.
    const Row rows[] = {
        {R"({"total": 0, "total_page": 0})", "ok", 0, 0, 0},
        {R"({"pairs": null, "total": 12.0, "total_page": 2.9})", "ok", 0, 12, 2},
        {R"({"pairs": [{"id": "a", "q": "x", "a": "y"}], "total": 1, "total_page": 1})", "ok", 1, 1, 1},
        {R"({"pairs": [{"id": 7, "q": "x", "a": "y"}], "total": 1, "total_page": 1})", "\"id\", \"q\""},
        {R"({"pairs": [{"id": "a", "q": null, "a": "y"}], "total": 1, "total_page": 1})", "\"id\", \"q\""},
        {R"({"pairs": [{"id": "a", "q": "x"}], "total": 1, "total_page": 1})", "\"id\", \"q\""},
        {R"({"pairs": ["a"], "total": 1, "total_page": 1})", "Expected a JSON object"},
        {R"({"pairs": {"id": "a"}, "total": 1, "total_page": 1})", "\"pairs\" must be a list"},
        {R"({"pairs": [], "total_page": 1})", "\"total\" and"},
        {R"({"pairs": [], "total": "3", "total_page": 1})", "\"total\" and"},
        {R"({"pairs": [], "total": 3, "total_page": null})", "\"total\" and"},
        {R"([])", "Expected a JSON object"},
    };
    for (const Row& row : rows) {
        const auto page = GetQaPairsResponseApiModel::fromJson(Json::parse(row.data));
        EXPECT_TRUE(knowledgeOutcome(page).startsWith(QString::fromUtf8(row.outcome))) << row.data;
        if (page.ok()) {
            EXPECT_EQ(page.value().pairs.size(), row.items) << row.data;
            EXPECT_EQ(page.value().total, row.total) << row.data;
            EXPECT_EQ(page.value().totalPage, row.totalPage) << row.data;
        }
    }
}

TEST(QaPairReadersTest, ModelsWriteAndShowTheirFields)
{
    // The wire model uses the short keys q and a, while the domain page below writes question and
    // answer. In the raw string, \n is a backslash and an n, the way dump() escapes the line break
    // in the answer.
    const QaPairApiModel wire{.id = u"7"_qs, .question = u"q"_qs, .answer = u"a\nb"_qs};
    EXPECT_EQ(wire.toJson().dump(), R"({"id":"7","q":"q","a":"a\nb"})");
    EXPECT_EQ(QaPairApiModel::fromJson(wire.toJson()).value(), wire);
    const QaPair item{.id = u"7"_qs, .question = u"q"_qs, .answer = u"a"_qs};
    EXPECT_EQ(item.toString(), u"QaPair(id: 7, question: q, answer: a)"_qs);
    const GetQaPairsResponse page{.pairs = {item}, .total = 1, .totalPage = 1};
    EXPECT_EQ(page.toString(),
              u"GetQaPairsResponse(pairs: [QaPair(id: 7, question: q, answer: a)], total: 1, totalPage: 1)"_qs);
    EXPECT_EQ(page.toJson().dump(), R"({"pairs":[{"id":"7","question":"q","answer":"a"}],"total":1,"total_page":1})");
}

TEST(KnowledgeItemCallsTest, APageIsAskedForByNumberAndMappedInOrder)
{
    KnowledgeApiFixture f;
    // page() gets the number of the first item, how many items there are, the total and the count
    // of pages: page(5, 2, 45, 3) gives qa-5 and qa-6. Asking for page 3 has to fetch the third
    // entry. The constructor installed the routes before this change, hence the reinstall.
    f.routes.pages = {FakeKnowledgeRoutes::page(1, 2, 45, 3), FakeKnowledgeRoutes::page(3, 2, 45, 3),
                      FakeKnowledgeRoutes::page(5, 2, 45, 3)};
    f.reinstall();

    const auto page = runTask(f.repository.getQaPairs(3));

    ASSERT_TRUE(page.ok()) << page.toString().toStdString();
    const GetQaPairsResponse expected{
        .pairs = {{u"qa-5"_qs, u"question 5"_qs, u"answer 5"_qs}, {u"qa-6"_qs, u"question 6"_qs, u"answer 6"_qs}},
        .total = 45,
        .totalPage = 3};
    EXPECT_EQ(page.value(), expected);
    const auto sent = f.sent(FakeKnowledgeRoutes::kQaPairsPath);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].method, "GET");
    // target holds the query as well, while sent() matches on the path without it.
    EXPECT_EQ(sent[0].target, std::string(FakeKnowledgeRoutes::kQaPairsPath) + "?page=3");
    EXPECT_EQ(sent[0].header("authorization"), "Bearer tok-123");
}

TEST(KnowledgeItemCallsTest, APageThatCannotBeReadIsAFailureAndAServiceRefusalPassesUnchanged)
{
    struct Case {
        const char* name;
        test::ServiceReply reply;
        const char* outcome;
    };
    // The business code case arrives with HTTP status 200, so it is the code in the envelope that
    // makes it a failure. It is not a format failure, so knowledgeOutcome gives its text form,
    // which begins with the HTTP status.
    const std::vector<Case> cases{
        {"no data", test::ServiceReply::envelope(nullptr), "The reply has no data"},
        {"numeric id",
         test::ServiceReply::envelope(Json::parse(R"({"pairs":[{"id":7,"q":"x","a":"y"}],"total":1,"total_page":1})")),
         "\"id\", \"q\" and \"a\" must be texts"},
        {"business code", test::ServiceReply::envelope(nullptr, 40001, "bad"), "API Error httpStatusCode: 200"},
    };
    for (const Case& c : cases) {
        KnowledgeApiFixture f;
        f.api.service.enqueue("GET", FakeKnowledgeRoutes::kQaPairsPath, c.reply);
        const auto page = runTask(f.repository.getQaPairs(1));
        EXPECT_TRUE(knowledgeOutcome(page).startsWith(QString::fromUtf8(c.outcome)))
            << c.name << ": " << knowledgeOutcome(page).toStdString();
    }
}

TEST(KnowledgeItemCallsTest, WritesSendTheirBodiesAndTheDeleteCarriesItsIdsInOne)
{
    KnowledgeApiFixture f;
    const QaPair first{.id = u"qa-1"_qs, .question = u"关键词"_qs, .answer = u"answer\nline 2"_qs};
    // The id of a new item means nothing to the service: storing sends q and a without it, whereas
    // the update carries the id in its body.
    const QaPair second{.id = u"local-placeholder"_qs, .question = u"q2"_qs, .answer = u"a2"_qs};

    ASSERT_TRUE(runTask(f.repository.storeQaPairs({first, second})).ok());
    ASSERT_TRUE(runTask(f.repository.updateQaPair(first)).ok());
    ASSERT_TRUE(runTask(f.repository.deleteQaPair({u"qa-1"_qs})).ok());

    const auto sent = f.sent(FakeKnowledgeRoutes::kQaPairsPath);
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(Json::parse(sent[0].body),
              Json::parse(R"({"pairs":[{"q":"关键词","a":"answer\nline 2"},{"q":"q2","a":"a2"}]})"));
    EXPECT_EQ(sent[1].method, "PUT");
    EXPECT_EQ(Json::parse(sent[1].body), Json::parse(R"({"id":"qa-1","q":"关键词","a":"answer\nline 2"})"));
    EXPECT_EQ(sent[2].method, "DELETE");
    // The ids travel in the body of the DELETE; the target is the bare path, with no id or query
    // added.
    EXPECT_EQ(sent[2].target, FakeKnowledgeRoutes::kQaPairsPath);
    EXPECT_TRUE(sent[2].header("content-type").value_or("").starts_with("application/json"));
    EXPECT_EQ(Json::parse(sent[2].body), Json::parse(R"({"ids":["qa-1"]})"));
}

TEST(KnowledgeItemCallsTest, AWriteIgnoresWhateverDataComesBackAndAFailedOneIsAnError)
{
    KnowledgeApiFixture f;
    // The two replies queued for the same path are taken in order: the first update gets
    // unexpected data and still succeeds, the second is refused with code 40002.
    f.api.service.enqueue("PUT", FakeKnowledgeRoutes::kQaPairsPath,
                          test::ServiceReply::envelope(Json::parse(R"({"anything": [1, 2]})")));
    test::ServiceReply refused = test::ServiceReply::envelope(nullptr, 40002, "empty answer");
    f.api.service.enqueue("PUT", FakeKnowledgeRoutes::kQaPairsPath, refused);
    const QaPair item{.id = u"qa-1"_qs, .question = u"q"_qs, .answer = u"a"_qs};

    EXPECT_TRUE(runTask(f.repository.updateQaPair(item)).ok());
    const auto failed = runTask(f.repository.updateQaPair(item));
    ASSERT_TRUE(failed.error());
    EXPECT_TRUE(failed.failure()->toString().contains(u"businessCode: 40002"_qs)) << failed.toString().toStdString();
}

} // namespace
} // namespace vantoro
