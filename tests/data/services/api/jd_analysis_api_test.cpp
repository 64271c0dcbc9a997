/*
 * Each test of a call sets a reply on a fake service, runs the call to its end with runTask and
 * compares what comes back with an expected text or value. Data for good replies is wrapped by
 * ServiceReply::envelope, so the client's unwrapping runs along with the model reading; the
 * report's round trip calls the models directly. Results and failures become one line of text,
 * which lets a single table hold good and bad replies. A route has to be set before its call, and
 * setting it again in a loop must replace the earlier reply.
 */
#include "api_test_fixture.h"
#include "data/services/api/api_error.h"
#include "data/services/api/jd_analysis_api_service.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "utils/invalid_argument_exception.h"
#include "utils/network_exception.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;
using test::ServiceReply;
using WireJson = nlohmann::ordered_json;

// A reply's reading: `project` of the model, or the failure's kind and message.
template<typename T, typename Projection>
QString readOutcome(const Result<T>& result, Projection project)
{
    // value() is read only on success. A failure is told apart by its type, since a reply can be
    // refused for its shape or for an unknown status, and both carry text.
    if (result.ok())
        return project(result.value());
    if (const auto* format = dynamic_cast<const FormatException*>(result.failure().get()))
        return u"format: "_qs + format->message();
    if (dynamic_cast<const InvalidArgumentException*>(result.failure().get()))
        return u"invalid: "_qs + result.failure()->toString();
    return u"other: "_qs + result.failure()->toString();
}

QString optionalText(const std::optional<QString>& text)
{
    // The dash marks an absent text, so that absent and empty differ in the expected lines:
    // message=- against message= with nothing after it.
    return text ? *text : u"-"_qs;
}

QString detailLine(const JdAnalysisAttemptDetailApiModel& detail)
{
    // The id goes in by its own arg, as the call with several arguments takes only strings. That
    // call fills %2 to %7 in one pass, so a percent sign in a reply's text is not taken for a
    // place marker. section drops the part of the enum's text before the dot and leaves, say,
    // succeeded.
    return u"%1 %2 tier=%3 report=%4 raw=%5 code=%6 message=%7"_qs.arg(detail.attemptId)
        .arg(enumText(detail.status).section(u'.', 1), optionalText(detail.tierId),
             detail.report ? u"yes"_qs : u"no"_qs, optionalText(detail.rawJdText), optionalText(detail.errorCode),
             optionalText(detail.errorMessage));
}

// The smallest report that reads, with `member` set to `value`.
WireJson reportWith(const char* member, WireJson value)
{
    // A report can't do without hero and next_step, but empty objects are enough for them.
    WireJson report{{"hero", WireJson::object()}, {"next_step", WireJson::object()}};
    // Assignment by key adds the member or replaces one of the two above, so reportWith("hero",
    // nullptr) gives a report whose hero is null.
    report[member] = std::move(value);
    return report;
}

class JdAnalysisApiTest : public testing::Test {
protected:
    template<typename T>
    Result<T> readWith(const char* method, const std::string& path, const WireJson& data,
                       QCoro::Task<Result<T>> (JdAnalysisApiImpl::*call)())
    {
        fixture.service.route(method, path, ServiceReply::envelope(data));
        return runTask((api.*call)());
    }

    // The path and the call share the id 12, whatever attempt_id the data holds, so a reply
    // without an id still arrives and fails in the reading.
    QString detail(const WireJson& data)
    {
        fixture.service.route("GET", "/api/jd-analysis/attempts/12", ServiceReply::envelope(data));
        return readOutcome(runTask(api.getAttempt(12)), detailLine);
    }

    // Declared before api, which is built from its client: members are made in this order and
    // destroyed in reverse, so the client is there for as long as the service that uses it.
    test::ApiFixture fixture;
    JdAnalysisApiImpl api{fixture.client};
};

TEST_F(JdAnalysisApiTest, ConfigRepliesReadByTheirRules)
{
    struct Case {
        const char* name;
        const char* data;
        const char* expected;
    };
    // Missing and null members both give an empty list or 0, while a member of the wrong kind
    // fails the reply. A fraction is cut off, 5242880.7 to 5242880, but a number written as text
    // is refused. The message names the innermost key, such as label, and not the path to it.
    const std::vector<Case> cases{
        {"full", R"({"tiers": [{"id": "standard", "label": "Standard"}, {"id": "deep", "label": "Deep"}],
                     "max_images": 4, "max_image_bytes": 5242880.7})",
         "JdAnalysisConfigApiModel(tiers: [JdAnalysisTierApiModel(id: standard, label: Standard), "
         "JdAnalysisTierApiModel(id: deep, label: Deep)], maxImages: 4, maxImageBytes: 5242880)"},
        {"nothing given", R"({})", "JdAnalysisConfigApiModel(tiers: [], maxImages: 0, maxImageBytes: 0)"},
        {"nulls", R"({"tiers": null, "max_images": null, "max_image_bytes": null})",
         "JdAnalysisConfigApiModel(tiers: [], maxImages: 0, maxImageBytes: 0)"},
        {"tier without label", R"({"tiers": [{"id": "standard"}]})", "format: Expected text at \"label\""},
        {"tier label a number", R"({"tiers": [{"id": "standard", "label": 1}]})", "format: Expected text at \"label\""},
        {"tier not an object", R"({"tiers": ["standard"]})", "format: Expected a JSON object"},
        {"tiers an object", R"({"tiers": {"id": "standard"}})", "format: Expected an array at \"tiers\""},
        {"limit as text", R"({"max_images": "4"})", "format: Expected a number in the 64-bit range at \"max_images\""},
        {"data a list", R"([])", "format: Expected a JSON object"},
    };
    for (const Case& c : cases) {
        const auto read
            = readWith("GET", "/api/jd-analysis/config", WireJson::parse(c.data), &JdAnalysisApiImpl::getConfig);
        EXPECT_EQ(readOutcome(read, [](const auto& config) { return config.toString(); }),
                  QString::fromUtf8(c.expected))
            << c.name;
    }
}

TEST_F(JdAnalysisApiTest, DetailRepliesFailOnAnyMemberOfTheWrongKindButNeverForTheReport)
{
    const WireJson full = reportWith("limits", WireJson::array({{{"title", "Text only"}}}));
    struct Case {
        const char* name;
        WireJson data;
        const char* expected;
    };
    // The report is the one member that may fail alone: a text, a list or an object without
    // next_step gives report=no, and the id, the status and the other texts are still read. A
    // wrong kind in another member fails the reply. The id 12.9 is cut to 12, and an unknown
    // status fails with an InvalidArgumentException, not a FormatException.
    const std::vector<Case> cases{
        {"everything",
         {{"attempt_id", 12},
          {"status", "succeeded"},
          {"tier_id", "deep"},
          {"report", full},
          {"raw_jd_text", "JD"},
          {"error_code", nullptr},
          {"error_message", nullptr}},
         "12 succeeded tier=deep report=yes raw=JD code=- message=-"},
        {"failed with its message",
         {{"attempt_id", 12.9}, {"status", "failed"}, {"error_code", "x"}, {"error_message", "It broke"}},
         "12 failed tier=- report=no raw=- code=x message=It broke"},
        {"report null",
         {{"attempt_id", 12}, {"status", "succeeded"}, {"report", nullptr}},
         "12 succeeded tier=- report=no raw=- code=- message=-"},
        {"report a text",
         {{"attempt_id", 12}, {"status", "succeeded"}, {"report", "soon"}, {"tier_id", "deep"}},
         "12 succeeded tier=deep report=no raw=- code=- message=-"},
        {"report a list",
         {{"attempt_id", 12}, {"status", "succeeded"}, {"report", WireJson::array()}},
         "12 succeeded tier=- report=no raw=- code=- message=-"},
        {"report without next step",
         {{"attempt_id", 12},
          {"status", "succeeded"},
          {"report", {{"hero", WireJson::object()}}},
          {"raw_jd_text", "JD"}},
         "12 succeeded tier=- report=no raw=JD code=- message=-"},
        {"tier a number",
         {{"attempt_id", 12}, {"status", "succeeded"}, {"tier_id", 2}},
         "format: Expected text at \"tier_id\""},
        {"message a list",
         {{"attempt_id", 12}, {"status", "failed"}, {"error_message", WireJson::array()}},
         "format: Expected text at \"error_message\""},
        {"no id", {{"status", "queued"}}, "format: Expected a number at \"attempt_id\""},
        {"no status", {{"attempt_id", 12}}, "format: Expected text at \"status\""},
        {"status cancelled",
         {{"attempt_id", 12}, {"status", "cancelled"}},
         R"(invalid: Invalid argument (value): Unsupported JD analysis attempt status: "cancelled")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detail(c.data), QString::fromUtf8(c.expected)) << c.name;
}

TEST_F(JdAnalysisApiTest, AReportIsAbsentWhenAnythingInsideItIsOfTheWrongKind)
{
    // The 3 sits in capability_map[0].items[0].evidence[1], so the failure has to climb from an
    // item's list through the section and the map before the whole report becomes absent.
    const WireJson section{{"title", "Core"}, {"items", WireJson::array({{{"name", "SQL"}, {"evidence", {"a", 3}}}})}};
    struct Case {
        const char* name;
        WireJson report;
        bool reads;
    };
    // Null stands for absence in the limits list and in a limit's title, so those reports read,
    // but hero may not be null. In the other cases one wrong value, at whatever depth, costs the
    // whole report.
    const std::vector<Case> cases{
        {"hero and next step empty", reportWith("limits", nullptr), true},
        {"null title in a limit", reportWith("limits", WireJson::array({{{"title", nullptr}}})), true},
        {"null hero", reportWith("hero", nullptr), false},
        {"hero a text", reportWith("hero", "Data"), false},
        {"number deep in an item's evidence", reportWith("capability_map", WireJson::array({section})), false},
        {"question list holding an object",
         reportWith("question_families", WireJson::array({{{"possible_questions", {WireJson::object()}}}})), false},
        {"list element a text", reportWith("validation_points", WireJson::array({"point"})), false},
        {"list an object", reportWith("preparation_cases", WireJson::object()), false},
        {"text a number", reportWith("next_step", {{"primary_action", 1}}), false},
    };
    for (const Case& c : cases) {
        const QString read = detail({{"attempt_id", 12}, {"status", "succeeded"}, {"report", c.report}});
        EXPECT_EQ(read.contains(u"report=yes"_qs), c.reads) << c.name << ": " << read.toStdString();
        EXPECT_TRUE(read.startsWith(u"12 succeeded"_qs)) << c.name;
    }
}

TEST_F(JdAnalysisApiTest, AReadReportKeepsEveryMemberInOrderAndWritesBackTheSame)
{
    // The evidence texts differ from list to list, c for a section and d for its item, so a value
    // read into the wrong place shows. The second question family leaves out its lists, which must
    // read as empty, and the unknown member must not stop the reading.
    const WireJson wire = WireJson::parse(R"({
        "hero": {"title": "Data", "subtitle": "Platform"},
        "validation_points": [{"title": "Scale", "summary": "PB", "evidence": ["a", "b"]}],
        "capability_map": [{"title": "Core", "summary": "s", "evidence": ["c"],
                            "items": [{"name": "Flink", "signal": "high", "why": "w", "evidence": ["d"]}]}],
        "question_families": [{"priority": "P0", "title": "Q1", "summary": "s", "possible_questions": ["q?"],
                               "evidence": [], "good_signal": "g", "risk_signal": "r"},
                              {"priority": "P1", "title": "Q2"}],
        "preparation_cases": [{"title": "Case", "why": "y", "proof_points": ["p1", "p2"], "evidence": ["e"]}],
        "limits": [{"title": "L", "description": "D"}],
        "next_step": {"title": "Next", "description": "Go", "primary_action": "Use", "secondary_action": "Again"},
        "unknown": 1})");
    const auto read = JdAnalysisReportApiModel::fromJson(wire);
    ASSERT_TRUE(read.ok()) << read.failure()->toString().toStdString();
    const JdAnalysisReportApiModel& report = read.value();
    EXPECT_EQ(report.capabilityMap[0].items[0].evidence, QStringList{u"d"_qs});
    EXPECT_EQ(report.questionFamilies[1].possibleQuestions, QStringList());
    EXPECT_EQ(report.nextStep.secondaryAction, u"Again"_qs);

    // The report is written and read again, so a filled member that toJson dropped would make the
    // two models differ. The wire JSON itself is not compared, as it holds an unknown member that
    // the model doesn't keep.
    const auto writtenBack = JdAnalysisReportApiModel::fromJson(report.toJson());
    ASSERT_TRUE(writtenBack.ok());
    EXPECT_EQ(writtenBack.value(), report);
    EXPECT_EQ(qHash(writtenBack.value()), qHash(report));

    JdAnalysisReportApiModel swapped = report;
    // The P0 and P1 families trade places with nothing else changed, so the inequality below rests
    // on order alone, in the model and again in the domain object.
    std::swap(swapped.questionFamilies[0], swapped.questionFamilies[1]);
    EXPECT_NE(swapped, report);
    EXPECT_NE(swapped.toDomain(), report.toDomain());

    const JdAnalysisReport domain = report.toDomain();
    EXPECT_EQ(domain.hero, (JdAnalysisHero{.title = u"Data"_qs, .subtitle = u"Platform"_qs}));
    EXPECT_EQ(domain.preparationCases[0].proofPoints, (QStringList{u"p1"_qs, u"p2"_qs}));
    EXPECT_EQ(domain.questionFamilies[0].riskSignal, u"r"_qs);
    EXPECT_TRUE(domain.toString().startsWith(u"JdAnalysisReport(hero: JdAnalysisHero(title: Data"_qs));
}

TEST_F(JdAnalysisApiTest, UploadTargetsAndCreateRepliesReadByTheirRules)
{
    struct Case {
        const char* name;
        const char* data;
        const char* expected;
    };
    // A missing method becomes PUT, but an empty one stays empty and post keeps its small letters.
    // Headers keep their wire order, x-b before x-a, and null headers read as none. The expiry
    // 99.5 is cut to 99.
    const std::vector<Case> targets{
        {"full", R"({"key": "k1", "url": "https://s/o", "method": "post",
                     "headers": {"x-b": "2", "x-a": "1"}, "expires_at": 99.5})",
         "JdAnalysisImageUploadTargetApiModel(key: k1, url: https://s/o, method: post, headers: {x-b: 2, x-a: 1}, "
         "expiresAt: 99)"},
        {"no method", R"({"key": "k1", "url": "u", "expires_at": 1})",
         "JdAnalysisImageUploadTargetApiModel(key: k1, url: u, method: PUT, headers: {}, expiresAt: 1)"},
        {"empty method", R"({"key": "k1", "url": "u", "method": "", "headers": null, "expires_at": 1})",
         "JdAnalysisImageUploadTargetApiModel(key: k1, url: u, method: , headers: {}, expiresAt: 1)"},
        {"header a number", R"({"key": "k1", "url": "u", "headers": {"x-a": 1}, "expires_at": 1})",
         "format: Expected text at \"x-a\""},
        {"headers a list", R"({"key": "k1", "url": "u", "headers": [], "expires_at": 1})",
         "format: Expected an object at \"headers\""},
        {"no expiry", R"({"key": "k1", "url": "u"})", "format: Expected a number at \"expires_at\""},
        {"no key", R"({"url": "u", "expires_at": 1})", "format: Expected text at \"key\""},
    };
    for (const Case& c : targets) {
        fixture.service.route("POST", "/api/jd-analysis/images", ServiceReply::envelope(WireJson::parse(c.data)));
        const auto read = runTask(api.createImageUpload(u"image/png"_qs, nullptr));
        EXPECT_EQ(readOutcome(read, [](const auto& target) { return target.toString(); }),
                  QString::fromUtf8(c.expected))
            << c.name;
    }

    const std::vector<Case> creates{
        {"made", R"({"attempt_id": 31, "status": "queued"})",
         "JdAnalysisCreateResponseApiModel(attemptId: 31, status: JdAnalysisAttemptStatus.queued)"},
        {"no status", R"({"attempt_id": 31})", "format: Expected text at \"status\""},
        {"no id", R"({"status": "queued"})", "format: Expected a number at \"attempt_id\""},
    };
    for (const Case& c : creates) {
        fixture.service.route("POST", "/api/jd-analysis/analyze", ServiceReply::envelope(WireJson::parse(c.data)));
        const auto read = runTask(api.createAnalysis({}, u"JD"_qs, u"1"_qs, std::nullopt));
        EXPECT_EQ(readOutcome(read, [](const auto& made) { return made.toString(); }), QString::fromUtf8(c.expected))
            << c.name;
    }
}

TEST_F(JdAnalysisApiTest, TheAnalyzeBodyCarriesTierAndKeysOnlyWhenThereAreAny)
{
    struct Case {
        QStringList keys;
        QString text;
        std::optional<QString> tier;
        const char* body;
    };
    // A tier of two spaces is left out, while " deep " is sent with its spaces: blankness decides
    // whether it goes, and nothing is trimmed. The text goes even when empty, and an empty key
    // list adds no image_keys.
    const std::vector<Case> cases{
        {{}, u""_qs, std::nullopt, R"({"jd_text":"","request_id":"1765000000000001"})"},
        {{}, u" JD "_qs, u"  "_qs, R"({"jd_text":" JD ","request_id":"1765000000000001"})"},
        {{u"k1"_qs, u"k2"_qs},
         u"JD"_qs,
         u" deep "_qs,
         R"({"jd_text":"JD","request_id":"1765000000000001","tier":" deep ","image_keys":["k1","k2"]})"},
    };
    for (const Case& c : cases) {
        // A fixture of its own for each case starts with no recorded requests, so sent[0] is this
        // case's request and the size check can ask for exactly one.
        test::ApiFixture f;
        JdAnalysisApiImpl service(f.client);
        f.service.route("POST", "/api/jd-analysis/analyze",
                        ServiceReply::envelope({{"attempt_id", 1}, {"status", "queued"}}));
        ASSERT_TRUE(runTask(service.createAnalysis(c.keys, c.text, u"1765000000000001"_qs, c.tier)).ok()) << c.body;
        const auto sent = f.service.requests().all();
        ASSERT_EQ(sent.size(), 1U);
        // The bodies are compared as text, so the order of the keys counts, and so does the form
        // of the request id, which is text and not a number.
        EXPECT_EQ(sent[0].body, c.body);
        EXPECT_EQ(sent[0].header("authorization"), "Bearer tok-123");
    }
}

TEST_F(JdAnalysisApiTest, EachCallGoesToItsAddressWithTheToken)
{
    fixture.service.route("GET", "/api/jd-analysis/config", ServiceReply::envelope(WireJson::object()));
    // 4200000000 is above 2147483647, the largest signed 32-bit value. Narrowed to 32 bits it
    // would become -94967296, and the request would miss this route.
    fixture.service.route("GET", "/api/jd-analysis/attempts/4200000000",
                          ServiceReply::envelope({{"attempt_id", 4200000000}, {"status", "running"}}));
    fixture.service.route("POST", "/api/jd-analysis/images",
                          ServiceReply::envelope({{"key", "k"}, {"url", "u"}, {"expires_at", 1}}));
    ASSERT_TRUE(runTask(api.getConfig()).ok());
    ASSERT_TRUE(runTask(api.getAttempt(4'200'000'000)).ok());
    ASSERT_TRUE(runTask(api.createImageUpload(u"image/jpeg"_qs, nullptr)).ok());

    const auto sent = fixture.service.requests().all();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].method + ' ' + sent[0].target, "GET /api/jd-analysis/config");
    EXPECT_EQ(sent[1].method + ' ' + sent[1].target, "GET /api/jd-analysis/attempts/4200000000");
    EXPECT_EQ(sent[2].method + ' ' + sent[2].target, "POST /api/jd-analysis/images");
    EXPECT_EQ(sent[2].body, R"({"content_type":"image/jpeg"})");
    for (const auto& request : sent)
        EXPECT_EQ(request.header("authorization"), "Bearer tok-123") << request.target;
}

TEST_F(JdAnalysisApiTest, AServiceFailureComesBackAsItsApiError)
{
    // The two failures are of different kinds: an HTTP status of 500, and an envelope whose own
    // code 40010 tells of the failure. The client has to turn both into an ApiError, with the
    // number in httpStatusCode() or in businessCode().
    fixture.service.route("GET", "/api/jd-analysis/attempts/12",
                          ServiceReply{.status = 500, .body = R"({"msg":"down"})"});
    fixture.service.enqueue("GET", "/api/jd-analysis/config", ServiceReply::envelope(nullptr, 40010, "tiers closed"));

    const auto detail = runTask(api.getAttempt(12));
    const auto config = runTask(api.getConfig());

    const auto* server = dynamic_cast<const ApiError*>(detail.failure().get());
    // A failure of another type gives a null pointer here, and the ASSERT ends the test before it
    // is used. The pointer doesn't own the failure; detail has to stay alive while it is read.
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->httpStatusCode(), 500);
    const auto* business = dynamic_cast<const ApiError*>(config.failure().get());
    ASSERT_NE(business, nullptr);
    EXPECT_EQ(business->businessCode(), 40010);
}

} // namespace
} // namespace vantoro
