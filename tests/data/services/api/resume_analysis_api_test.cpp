/*
 * Checks how the resume analysis client reads replies into models or failures and what it sends. A
 * test routes a reply on the fake service, runs a call to its end and compares the result, mostly
 * as the text that outcome() makes of it. The JSON builders start from a complete valid reply and
 * replace only the members a case names, while item() and page() build the expected text. The
 * tables route a new reply on the same path before each call, so they rely on the latest route
 * being the one that answers.
 */
#include "api_test_fixture.h"
#include "data/services/api/api_error.h"
#include "data/services/api/model/resume_analysis/resume_analysis_json_reader.h"
#include "data/services/api/resume_analysis_api_service.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

#include <functional>

namespace vantoro {
namespace {

using test::runTask;
using test::ServiceReply;
using WireJson = nlohmann::ordered_json;

// What a reply read to: the model's text form or the failure's message.
template<typename T>
QString outcome(const Result<T>& result)
{
    // Success is settled first, so the failure is read only when there is one. The last branch
    // gives an unexpected kind of failure a text too, so it shows up as a plain mismatch in the
    // comparison.
    if (result.ok())
        return result.value().toString();
    if (const auto* format = dynamic_cast<const FormatException*>(result.failure().get()))
        return u"format: "_qs + format->message();
    // HTTP status first, then business code: a refusal inside a 200 reply with code 402001 reads
    // "api 200/402001".
    if (const auto* api = dynamic_cast<const ApiError*>(result.failure().get()))
        return u"api %1/%2"_qs.arg(api->httpStatusCode()).arg(api->businessCode());
    return u"other: "_qs + result.failure()->toString();
}

class ResumeAnalysisApiTest : public testing::Test {
protected:
    // Serves the data inside a success envelope and reads it back through the client as page 1
    // with no resume filter, so a table needs only the data and the expected text.
    QString listPage(const WireJson& data)
    {
        fixture.service.route("GET", "/api/resume-analysis/attempts", ServiceReply::envelope(data));
        return outcome(runTask(api.listAttempts(1, std::nullopt)));
    }

    // Must stay above api, which is built from this fixture's client.
    test::ApiFixture fixture;
    ResumeAnalysisApiImpl api{fixture.client};
};

// One list entry as the service sends it, with members replaced or added by the overrides. A null
// override stays in the entry as a JSON null; it does not remove the member as it does in
// reportWith().
WireJson attempt(WireJson overrides = WireJson::object())
{
    WireJson item{{"attempt_id", 7},  {"status", "running"}, {"title", "Backend"},
                  {"resume_id", 201}, {"created_at", 1000},  {"updated_at", 2000}};
    for (const auto& [key, value] : overrides.items())
        item[key] = value;
    return item;
}

// The expected text of one attempt. The fixed resume id 201 and the default times 1000 and 2000
// equal those in attempt(), so a case spells out only what it changed.
QString item(qint64 id, const char* status, const char* title, qint64 createdAt = 1000, qint64 updatedAt = 2000,
             const char* errorCode = nullptr)
{
    // The text comes from the model's own toString(), so these cases check which values were read
    // and not how the model is worded.
    return ResumeAnalysisAttemptListItemApiModel{
        .attemptId = id,
        .status = ResumeAnalysisJsonReader::statusFromWire(QString::fromLatin1(status)).value(),
        .title = QString::fromUtf8(title),
        .resumeId = 201,
        .createdAt = createdAt,
        .updatedAt = updatedAt,
        .errorCode = errorCode ? std::optional(QString::fromLatin1(errorCode)) : std::nullopt,
    }
        .toString();
}

QString page(QStringList items, qint64 totalPages)
{
    return u"ResumeAnalysisAttemptListResponseApiModel(attempts: ["_qs + items.join(u", "_qs) + u"], totalPages: "_qs
        + QString::number(totalPages) + u')';
}

// Missing, null or non-array attempts read as an empty list, and elements that are not objects are
// skipped. An attempt object without a usable id, resume id or status fails the whole page instead
// of being dropped, so the caller gets no list with a broken entry.
TEST_F(ResumeAnalysisApiTest, ReadsAPageForgivinglyButNeverHalfAnAttempt)
{
    struct Case {
        const char* name;
        WireJson data;
        QString expected;
    };
    // Fractions are cut toward zero: 12.9 reads as 12, 2.7 pages as 2 and -3.5 as -3. A missing or
    // null page count becomes 1, yet a given 0 stays 0. The id 1e19 is refused because a signed
    // 64-bit integer ends near 9.22e18. Optional members differ by type: a title of 5 reads as
    // empty and a null time as 0, but a text where a number belongs is an error.
    const Case cases[] = {
        {"a whole page", {{"attempts", {attempt()}}, {"total_pages", 3}}, page({item(7, "running", "Backend")}, 3)},
        {"no page count", {{"attempts", {attempt()}}}, page({item(7, "running", "Backend")}, 1)},
        {"a null page count",
         {{"attempts", {attempt()}}, {"total_pages", nullptr}},
         page({item(7, "running", "Backend")}, 1)},
        {"a page count of 0", {{"attempts", WireJson::array()}, {"total_pages", 0}}, page({}, 0)},
        {"a real page count", {{"attempts", WireJson::array()}, {"total_pages", 2.7}}, page({}, 2)},
        {"attempts missing", WireJson::object(), page({}, 1)},
        {"attempts null", {{"attempts", nullptr}}, page({}, 1)},
        {"attempts an object", {{"attempts", {{"a", 1}}}}, page({}, 1)},
        {"attempts a text", {{"attempts", "many"}}, page({}, 1)},
        {"only the objects among other elements",
         {{"attempts", {1, "x", attempt(), nullptr, attempt({{"attempt_id", 8}, {"status", "succeeded"}})}}},
         page({item(7, "running", "Backend"), item(8, "succeeded", "Backend")}, 1)},
        {"an id of 12.9", {{"attempts", {attempt({{"attempt_id", 12.9}})}}}, page({item(12, "running", "Backend")}, 1)},
        {"optional members missing or mistyped",
         {{"attempts",
           {attempt({{"title", 5}, {"created_at", nullptr}, {"updated_at", -3.5}, {"error_code", "quota"}})}}},
         page({item(7, "running", "", 0, -3, "quota")}, 1)},
        {"an id as text",
         {{"attempts", {attempt({{"attempt_id", "12"}})}}},
         u"format: Expected attempt_id to be a number"_qs},
        {"no resume id",
         {{"attempts", {attempt({{"resume_id", nullptr}})}}},
         u"format: Expected resume_id to be a number"_qs},
        {"an id past the 64-bit range",
         {{"attempts", {attempt({{"attempt_id", 1e19}})}}},
         u"format: Expected attempt_id to be a number"_qs},
        {"a capital status",
         {{"attempts", {attempt({{"status", "Succeeded"}})}}},
         u"format: Unsupported resume analysis attempt status: Succeeded"_qs},
        {"an empty status",
         {{"attempts", {attempt({{"status", ""}})}}},
         u"format: Expected status to be a non-empty string"_qs},
        {"no status",
         {{"attempts", {attempt({{"status", nullptr}})}}},
         u"format: Expected status to be a non-empty string"_qs},
        {"a created time as text",
         {{"attempts", {attempt({{"created_at", "yesterday"}})}}},
         u"format: Expected created_at to be a number"_qs},
        {"a page count as text",
         {{"attempts", WireJson::array()}, {"total_pages", "3"}},
         u"format: Expected total_pages to be a number"_qs},
        {"data that is no object", WireJson::array(),
         u"format: ResumeAnalysisAttemptListResponseApiModel must be an object"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listPage(c.data), c.expected) << c.name;
}

// Each of the five lists holds one object, and some members are left out or mixed on purpose: the
// reality check has no prepared answer, and the evidence has a number and a null between its
// texts. The whole-report case below depends on both.
WireJson fullReport()
{
    return {{"hero",
             {{"title", "Backend engineer"},
              {"subtitle", "Payments"},
              {"strongest_card", "Latency"},
              {"bottom_line", "Ready"}}},
            {"reality_check", {{{"resume_quote", "Cut P99"}, {"the_gap", "No numbers"}}}},
            {"probe_map", {{{"title", "Kafka"}, {"uncertainty_tags", {"scale"}}, {"likely_questions", {"Why?"}}}}},
            {"strong_cards", {{{"title", "Ownership"}, {"evidence", {"led", 3, nullptr, "shipped"}}}}},
            {"consistency_flags", {{{"gap_type", "dates"}, {"title", "Overlap"}}}},
            {"limits", {{{"title", "No code"}, {"description", ""}}}},
            {"next_step", {{"title", "Rehearse"}, {"primary_action", "Start"}}}};
}

// A succeeded attempt with a full report. An override replaces the whole member, so to change
// something inside the report, pass the result of reportWith() as "report".
WireJson detail(WireJson overrides = WireJson::object())
{
    WireJson data{{"attempt_id", 9},  {"status", "succeeded"}, {"tier_id", "good"},
                  {"resume_id", 201}, {"is_stale", false},     {"report", fullReport()}};
    for (const auto& [key, value] : overrides.items())
        data[key] = value;
    return data;
}

// Changes top-level sections of the full report.
WireJson reportWith(WireJson overrides)
{
    WireJson report = fullReport();
    for (const auto& [key, value] : overrides.items()) {
        // Here null means that the section is absent: {"hero", nullptr} yields a report with no
        // hero member at all, not one with a null hero.
        if (value.is_null())
            report.erase(key);
        else
            report[key] = value;
    }
    return report;
}

// The report is optional as a whole. It is dropped when it is not an object, when its hero is
// missing or not an object, or when it has no next step, and the attempt around it still reads.
// Gaps in the five lists cost only the list or the entry, not the report.
TEST_F(ResumeAnalysisApiTest, AnUnreadableReportLeavesTheAttemptReadable)
{
    using Check = std::function<void(const ResumeAnalysisAttemptDetailApiModel&)>;
    struct Case {
        const char* name;
        WireJson data;
        Check check;
    };
    const auto noReport = [](const ResumeAnalysisAttemptDetailApiModel& read) { EXPECT_FALSE(read.report); };
    // Staleness is taken only from a real boolean: the text "true" reads as false. In the failed
    // attempt the tier and the resume id are null and come back unset, while the status and the
    // error message are kept.
    const Case cases[] = {
        {"a whole report", detail(),
         [](const auto& read) {
             // The report is an optional that the next line dereferences, so the check has to end
             // the lambda here when it is empty.
             ASSERT_TRUE(read.report);
             const ResumeAnalysisReport report = read.report->toDomain();
             EXPECT_EQ(report.hero.bottomLine, u"Ready"_qs);
             ASSERT_EQ(report.realityCheck.size(), 1);
             EXPECT_EQ(report.realityCheck.first().theGap, u"No numbers"_qs);
             // fullReport() sends no prepared answer, and a missing text reads as an empty one.
             EXPECT_EQ(report.realityCheck.first().prepAnswer, u""_qs);
             EXPECT_EQ(report.probeMap.first().likelyQuestions, QStringList{u"Why?"_qs});
             // Of "led", 3, null and "shipped" only the two texts remain, in their order.
             EXPECT_EQ(report.strongCards.first().evidence, (QStringList{u"led"_qs, u"shipped"_qs}));
             EXPECT_EQ(report.nextStep.primaryAction, u"Start"_qs);
             EXPECT_EQ(read.tierId, u"good"_qs);
             EXPECT_EQ(read.resumeId, 201);
         }},
        {"a null report", detail({{"report", nullptr}}), noReport},
        {"an empty array for a report", detail({{"report", WireJson::array()}}), noReport},
        {"a text for a report", detail({{"report", "soon"}}), noReport},
        {"no hero", detail({{"report", reportWith({{"hero", nullptr}})}}), noReport},
        {"a hero that is text", detail({{"report", reportWith({{"hero", "Backend"}})}}), noReport},
        {"no next step", detail({{"report", reportWith({{"next_step", nullptr}})}}), noReport},
        {"a bad attempt inside the report", detail({{"report", reportWith({{"probe_map", {{{"title", 5}}, "x"}}})}}),
         [](const auto& read) {
             ASSERT_TRUE(read.report);
             // The list sent holds an object with the title 5 and the text "x". The text is
             // skipped and the object is kept with an empty title, which leaves one entry.
             ASSERT_EQ(read.report->probeMap.size(), 1);
             EXPECT_EQ(read.report->probeMap.first().title, u""_qs);
         }},
        {"all five lists missing",
         detail({{"report",
                  reportWith({{"reality_check", nullptr},
                              {"probe_map", nullptr},
                              {"strong_cards", nullptr},
                              {"consistency_flags", nullptr},
                              {"limits", nullptr}})}}),
         [](const auto& read) {
             ASSERT_TRUE(read.report);
             EXPECT_TRUE(read.report->realityCheck.isEmpty() && read.report->probeMap.isEmpty()
                         && read.report->strongCards.isEmpty() && read.report->consistencyFlags.isEmpty()
                         && read.report->limits.isEmpty());
         }},
        {"a stale attempt", detail({{"is_stale", true}}), [](const auto& read) { EXPECT_TRUE(read.isStale); }},
        {"staleness as text", detail({{"is_stale", "true"}}), [](const auto& read) { EXPECT_FALSE(read.isStale); }},
        {"a failed attempt without a report",
         detail({{"status", "failed"},
                 {"report", nullptr},
                 {"error_code", "timeout"},
                 {"error_message", "Took too long"},
                 {"tier_id", nullptr},
                 {"resume_id", nullptr}}),
         [](const auto& read) {
             EXPECT_EQ(read.status, ResumeAnalysisAttemptStatus::failed);
             EXPECT_EQ(read.errorMessage, u"Took too long"_qs);
             EXPECT_FALSE(read.tierId);
             EXPECT_FALSE(read.resumeId);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture.service.route("GET", "/api/resume-analysis/attempts/9", ServiceReply::envelope(c.data));
        const auto read = runTask(api.getAttempt(9));
        // Holds for each row, also those whose report cannot be read; the row's own check then
        // looks at what is left.
        ASSERT_TRUE(read.ok()) << outcome(read).toStdString();
        c.check(read.value());
        // What is written back reads the same again.
        EXPECT_EQ(ResumeAnalysisAttemptDetailApiModel::fromJson(read.value().toJson()).value(), read.value());
    }
}

// The id and the status are required. The resume id may be null here, as the failed attempt above
// shows, but a text in its place is an error; in the list a null resume id fails as well.
TEST_F(ResumeAnalysisApiTest, ADetailFailsOnlyOnItsOwnRequiredMembers)
{
    const std::pair<WireJson, QString> cases[] = {
        {detail({{"attempt_id", nullptr}}), u"format: Expected attempt_id to be a number"_qs},
        {detail({{"status", "done"}}), u"format: Unsupported resume analysis attempt status: done"_qs},
        {detail({{"resume_id", "201"}}), u"format: Expected resume_id to be a number"_qs},
    };
    for (const auto& [data, expected] : cases) {
        fixture.service.route("GET", "/api/resume-analysis/attempts/9", ServiceReply::envelope(data));
        EXPECT_EQ(outcome(runTask(api.getAttempt(9))), expected);
    }
}

// Tiers keep their order. The bare text "best" is skipped because it is not an object, a missing
// label or one that is a number reads as empty, and the id "unknown" is passed on like the others.
TEST_F(ResumeAnalysisApiTest, ReadsTheTiersAndTheCreatedAttempt)
{
    fixture.service.route("GET", "/api/resume-analysis/config",
                          ServiceReply::envelope({{"tiers",
                                                   {{{"id", "general"}, {"label", "Standard"}},
                                                    "best",
                                                    {{"id", "unknown"}},
                                                    {{"id", "best"}, {"label", 3}}}}}));
    EXPECT_EQ(outcome(runTask(api.getConfig())),
              u"ResumeAnalysisConfigApiModel(tiers: [ResumeAnalysisTierApiModel(id: general, label: Standard), "
              u"ResumeAnalysisTierApiModel(id: unknown, label: ), ResumeAnalysisTierApiModel(id: best, label: )])"_qs);

    // A whole number written as 41.0 is accepted as the id 41.
    fixture.service.route("POST", "/api/resume-analysis/analyze",
                          ServiceReply::envelope({{"attempt_id", 41.0}, {"status", "queued"}}));
    EXPECT_EQ(outcome(runTask(api.createAnalysis(u"req-1"_qs, 201, u"good"_qs))),
              u"ResumeAnalysisCreateResponseApiModel(attemptId: 41, status: queued)"_qs);
    // This replaces the route above. Without an id the created attempt could not be asked for
    // again, so the reply is an error even though its status is fine.
    fixture.service.route("POST", "/api/resume-analysis/analyze", ServiceReply::envelope({{"status", "queued"}}));
    EXPECT_EQ(outcome(runTask(api.createAnalysis(u"req-1"_qs, 201, u"good"_qs))),
              u"format: Expected attempt_id to be a number"_qs);
}

// The resume filter is sent only when given. A tier of blanks or an empty one is left out of the
// body, while " good" goes out with its leading blank: the blank check does not trim what is sent.
TEST_F(ResumeAnalysisApiTest, SendsEachRequestAsTheServiceReadsIt)
{
    fixture.service.route("GET", "/api/resume-analysis/attempts",
                          ServiceReply::envelope({{"attempts", WireJson::array()}}));
    fixture.service.route("POST", "/api/resume-analysis/analyze",
                          ServiceReply::envelope({{"attempt_id", 41}, {"status", "queued"}}));
    ASSERT_TRUE(runTask(api.listAttempts(3, std::nullopt)).ok());
    ASSERT_TRUE(runTask(api.listAttempts(1, 42)).ok());
    for (const QString& tier : {u"  "_qs, u" good"_qs, u""_qs})
        ASSERT_TRUE(runTask(api.createAnalysis(u"req-9"_qs, 42, tier)).ok());

    std::vector<std::string> sent;
    // Method, target and body are joined by single blanks. A GET has an empty body here, which is
    // why its expected lines end with a blank.
    for (const test::RecordedRequest& request : fixture.service.requests().all())
        sent.push_back(request.method + ' ' + request.target + ' ' + request.body);
    // The bodies are compared as text, so the order of the members and the lack of blanks count
    // too.
    const std::vector<std::string> expected{
        "GET /api/resume-analysis/attempts?page=3 ",
        "GET /api/resume-analysis/attempts?page=1&resume_id=42 ",
        R"(POST /api/resume-analysis/analyze {"resume_id":42,"request_id":"req-9"})",
        R"(POST /api/resume-analysis/analyze {"resume_id":42,"request_id":"req-9","tier":" good"})",
        R"(POST /api/resume-analysis/analyze {"resume_id":42,"request_id":"req-9"})",
    };
    EXPECT_EQ(sent, expected);
    for (const test::RecordedRequest& request : fixture.service.requests().all())
        EXPECT_EQ(request.header("authorization"), "Bearer tok-123");
}

TEST_F(ResumeAnalysisApiTest, AQuotaRefusalReachesTheCallerWithItsCode)
{
    // The refusal comes with HTTP status 200 and only its business code marks it as a failure, so
    // the caller has to look at that code to tell a used-up quota from other errors.
    fixture.service.route("POST", "/api/resume-analysis/analyze",
                          ServiceReply::envelope(nullptr, 402001, "quota used up"));
    EXPECT_EQ(outcome(runTask(api.createAnalysis(u"req-1"_qs, 201, u"best"_qs))), u"api 200/402001"_qs);
}

} // namespace
} // namespace vantoro
