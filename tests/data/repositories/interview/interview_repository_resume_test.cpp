/*
 * Checks the resume calls of the interview repository in both directions: the method, path and
 * body each call sends, and how a returned record becomes a thread. The tests register replies on
 * the fake service, or install the shared fake routes, then run one call at a time and inspect the
 * result or the recorded request. The record tests pin the order in which identifier fields are
 * tried, how fractional times are cut, and that one record without an identifier fails the call,
 * even within a list.
 */
#include "data/services/api/api_error.h"
#include "interview_repository_fixture.h"
#include "support/fake_interview_routes.h"
#include "support/run_task.h"

#include <functional>

namespace vantoro {
namespace {

using test::failureAs;
using test::FakeInterviewRoutes;
using test::InterviewRepositoryFixture;
using test::runTask;
using test::ServiceReply;
using WireJson = nlohmann::ordered_json;

// Reduces calls with different result types to a bool, so that one table can hold them. The
// failure text is reported here because the caller sees just false.
template<typename T>
bool succeeded(QCoro::Task<Result<T>> call)
{
    // The task is taken by value and moved on, since a coroutine task can't be copied.
    const auto result = runTask(std::move(call));
    if (result.error())
        ADD_FAILURE() << test::describeOutcome(result);
    return result.ok() != nullptr;
}

TEST(ResumeEndpointsTest, EachCallSendsItsMethodPathAndBodyWithTheToken)
{
    // This must outlive the table below, because the update row captures it by reference.
    const Resume document{.personalInfo = {.name = u"Lin Chen"_qs, .email = u"lin@example.com"_qs},
                          .projects = QList<ResumeProjectItem>{}};
    struct Row {
        const char* name;
        std::function<bool(ResumeRepository&)> call;
        const char* method;
        const char* target;
        std::string body;
    };
    // The page number travels in the query, and an empty title is still sent. The document update
    // and the rename share a method and path and differ in the body key, "resume" or "title".
    const Row rows[] = {
        {"list", [](auto& r) { return succeeded(r.listResumes(2)); }, "GET", "/api/resumes?page=2", ""},
        {"get", [](auto& r) { return succeeded(r.getResume(u"101"_qs)); }, "GET", "/api/resumes/101", ""},
        {"create with an empty title", [](auto& r) { return succeeded(r.createResume(QString())); }, "POST",
         "/api/resumes", R"({"title":""})"},
        {"update the document", [&](auto& r) { return succeeded(r.updateResume(u"102"_qs, document)); }, "PATCH",
         "/api/resumes/102", WireJson{{"resume", document.toJson()}}.dump()},
        {"rename", [](auto& r) { return succeeded(r.updateResumeTitle(u"102"_qs, u"Staff engineer"_qs)); }, "PATCH",
         "/api/resumes/102", R"({"title":"Staff engineer"})"},
        {"delete", [](auto& r) { return succeeded(r.deleteResume(u"103"_qs)); }, "DELETE", "/api/resumes/103", ""},
    };
    for (const Row& row : rows) {
        InterviewRepositoryFixture f;
        // A new fixture for each row means the single recorded request belongs to that row's call.
        FakeInterviewRoutes{}.installOn(f.api.service);

        EXPECT_TRUE(row.call(f.repository)) << row.name;

        const auto requests = f.api.service.requests().all();
        ASSERT_EQ(requests.size(), 1U) << row.name;
        EXPECT_EQ(requests.front().method, row.method) << row.name;
        EXPECT_EQ(requests.front().target, row.target) << row.name;
        EXPECT_EQ(requests.front().body, row.body) << row.name;
        EXPECT_EQ(requests.front().header("authorization"), "Bearer tok-123") << row.name;
    }
}

TEST(ResumeRecordTest, TheRecordBecomesAThreadByTheIdentifierAndTimeRules)
{
    struct Row {
        const char* record;
        std::optional<QString> id; // none: the record fails to map
        std::optional<qint64> contextMs{};
    };
    // The identifier is taken from resume_id, then id, then legacy_thread_id, skipping values that
    // aren't numeric: "abc" with id 7 gives "7". Numbers are cut, so 5.9 gives "5". A context time
    // of 0 or -1 counts as absent and 86400000.5 becomes 86400000, but the oversized one fails the
    // whole record.
    const Row rows[] = {
        {R"({"resume_id": 12, "id": 7, "legacy_thread_id": 3})", u"12"_qs},
        {R"({"resume_id": "abc", "id": 7})", u"7"_qs},
        {R"({"legacy_thread_id": "34"})", u"34"_qs},
        {R"({"id": 5.9, "context_dtime": 0})", u"5"_qs},
        {R"({"id": 5, "context_dtime": -1})", u"5"_qs},
        {R"({"id": 5, "context_dtime": 86400000.5})", u"5"_qs, 86400000},
        {R"({"resume_id": "x", "id": null})", std::nullopt},
        {R"({"id": 5, "context_dtime": 8640000000000001})", std::nullopt},
    };
    for (const Row& row : rows) {
        InterviewRepositoryFixture f;
        WireJson record = WireJson::parse(row.record);
        // The other fields are valid in each record, so a failure can come just from the
        // identifier or the context time. The update time 1000.7 is expected back as 1000.
        record["title"] = "Backend";
        record["update_at"] = 1000.7;
        f.api.service.route("GET", "/api/resumes/55", ServiceReply::envelope(record));

        const auto thread = runTask(f.repository.getResume(u"55"_qs));

        if (!row.id) {
            EXPECT_TRUE(failureAs<FormatException>(thread)) << row.record << ": " << test::describeOutcome(thread);
            continue;
        }
        ASSERT_TRUE(thread.ok()) << row.record << ": " << test::describeOutcome(thread);
        EXPECT_EQ(thread.value().id, *row.id) << row.record;
        EXPECT_EQ(thread.value().title, u"Backend"_qs) << row.record;
        EXPECT_EQ(thread.value().updatedAt.toMSecsSinceEpoch(), 1000) << row.record;
        EXPECT_EQ(thread.value().updatedAt.timeSpec(), Qt::LocalTime) << row.record;
        // Presence is compared before the value, so the dereference below has something to read.
        ASSERT_EQ(thread.value().contextDtime.has_value(), row.contextMs.has_value()) << row.record;
        if (row.contextMs) {
            EXPECT_EQ(thread.value().contextDtime->toMSecsSinceEpoch(), *row.contextMs) << row.record;
        }
        // None of these records carries a document, and the thread must leave it unset instead of
        // holding an empty one.
        EXPECT_FALSE(thread.value().resume) << row.record;
    }
}

TEST(ResumeRecordTest, AMissingIdentifierNamesTheFault)
{
    InterviewRepositoryFixture f;
    // This record has none of the three identifier fields and is otherwise complete.
    const WireJson anonymous{{"title", "Backend"}, {"update_at", 1000}};
    f.api.service.route("GET", "/api/resumes/55", ServiceReply::envelope(anonymous));
    f.api.service.route("POST", "/api/resumes", ServiceReply::envelope(anonymous));
    // The first record is good and the second has no identifier. The page must fail as a whole
    // instead of returning the one thread it could map.
    f.api.service.route(
        "GET", "/api/resumes",
        ServiceReply::envelope(
            {{"total_pages", 1},
             {"resumes", WireJson::array({{{"id", 1}, {"title", "A"}, {"update_at", 1}}, anonymous})}}));

    const auto fetched = runTask(f.repository.getResume(u"55"_qs));
    const auto created = runTask(f.repository.createResume(u"Backend"_qs));
    const auto listed = runTask(f.repository.listResumes(1));

    // The three results have different types, so they are turned into text first and checked by
    // one loop.
    for (const QString& outcome : {describe(fetched), describe(created), describe(listed)}) {
        EXPECT_TRUE(outcome.contains(u"FormatException: Resume response is missing id"_qs)) << outcome.toStdString();
    }
}

TEST(ResumeListTest, APageKeepsItsRecordsInOrderAndItsPageCount)
{
    InterviewRepositoryFixture f;
    FakeInterviewRoutes{}.installOn(f.api.service);

    const auto page = runTask(f.repository.listResumes(1));

    ASSERT_TRUE(page.ok()) << test::describeOutcome(page);
    EXPECT_EQ(page.value().totalPages, 1);
    ASSERT_EQ(page.value().threads.size(), 2);
    EXPECT_EQ(page.value().threads[0].id, u"101"_qs);
    EXPECT_EQ(page.value().threads[0].title, u"Backend engineer"_qs);
    EXPECT_EQ(page.value().threads[1].id, u"102"_qs);

    // Asking for page 4 of 3 is not an error: the thread list is empty and the page count is still
    // reported.
    f.api.service.route("GET", "/api/resumes",
                        ServiceReply::envelope({{"total_pages", 3}, {"resumes", WireJson::array()}}));
    const auto empty = runTask(f.repository.listResumes(4));
    ASSERT_TRUE(empty.ok()) << test::describeOutcome(empty);
    EXPECT_EQ(empty.value(), (ListThreads{.totalPages = 3, .threads = {}}));

    // An empty list is accepted, but a reply without total_pages is not.
    f.api.service.route("GET", "/api/resumes", ServiceReply::envelope({{"resumes", WireJson::array()}}));
    const auto unreadable = runTask(f.repository.listResumes(1));
    EXPECT_TRUE(failureAs<FormatException>(unreadable)) << test::describeOutcome(unreadable);
}

TEST(ResumeRecordTest, FetchAndCreateMapTheRecordTheServiceSent)
{
    InterviewRepositoryFixture f;
    FakeInterviewRoutes{}.installOn(f.api.service);

    const auto fetched = runTask(f.repository.getResume(u"101"_qs));
    ASSERT_TRUE(fetched.ok()) << test::describeOutcome(fetched);
    EXPECT_EQ(fetched.value().id, u"101"_qs);
    // The document is optional, so its presence is asserted before it is read.
    ASSERT_TRUE(fetched.value().resume);
    EXPECT_EQ(fetched.value().resume->personalInfo.name, u"Lin Chen"_qs);

    const auto created = runTask(f.repository.createResume(u"New resume"_qs));
    ASSERT_TRUE(created.ok()) << test::describeOutcome(created);
    // Creating a resume yields just the new id, not a thread.
    EXPECT_EQ(created.value(), u"103"_qs);

    // The fake routes don't know this id. The 404 must come back as an ApiError, distinct from the
    // FormatException used for unreadable records.
    const auto unknown = runTask(f.repository.getResume(u"999"_qs));
    ASSERT_TRUE(failureAs<ApiError>(unknown)) << test::describeOutcome(unknown);
    EXPECT_EQ(failureAs<ApiError>(unknown)->httpStatusCode(), 404);
}

} // namespace
} // namespace vantoro
