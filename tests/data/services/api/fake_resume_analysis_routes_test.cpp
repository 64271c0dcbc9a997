// The tests' and the sandbox's resume analysis, read through the app's own client and mapping.

#include "api_test_fixture.h"
#include "application/resume_analysis/resume_analysis_summary.h"
#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "data/services/api/api_error.h"
#include "data/services/api/resume_analysis_api_service.h"
#include "support/fake_resume_analysis_routes.h"
#include "support/run_task.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

namespace vantoro {
namespace {

using test::runTask;
using Routes = test::FakeResumeAnalysisRoutes;
using Status = ResumeAnalysisAttemptStatus;

// Starting point of the test's time source. Expected times are counted from it, so the wall clock
// plays no part.
constexpr qint64 kStartMs = 1'796'086'800'000;
// Resumes start out saved this long before the first attempt, so a report on one goes stale only
// after a later save.
constexpr qint64 kDayMs = 24 * 3600 * 1000;

// The account's resumes as the routes see them; the test changes them between calls.
class ResumeBook {
public:
    ResumeBook()
    {
        // The words in a title steer the fake routes: quota and plan refusals, a first try that
        // fails, a lost reply, a failed, slow or unreadable analysis. "Planner" is there to show
        // that "Plan" must stand as a word of its own.
        const std::pair<qint64, const char*> titles[] = {
            {201, "Backend engineer"}, {202, "后端工程师 · 支付"}, {203, "Quota check"}, {204, "Plan B"},
            {205, "flaky-resume"},     {206, "Lost reply"},        {207, "Will FAIL"},   {208, "Slow one"},
            {209, "unreadable"},       {210, "Planner"},
        };
        for (const auto& [id, title] : titles)
            m_resumes[id] = {.title = title, .savedAtMs = kStartMs - kDayMs};
    }

    // The routes call this from the service's threads, so it locks and hands out a copy, never a
    // reference into the map. An unknown id gives no value, which the routes answer with a 400.
    [[nodiscard]] std::optional<test::AnalyzedResume> find(qint64 id)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_resumes.find(id);
        return found == m_resumes.end() ? std::nullopt : std::optional(found->second);
    }

    void save(qint64 id, qint64 atMs)
    {
        const std::lock_guard lock(m_mutex);
        // at() throws for an id that is not in the book, so only the resumes listed in the
        // constructor can be saved.
        m_resumes.at(id).savedAtMs = atMs;
    }

private:
    // Guards m_resumes in find() and save(). The constructor fills the map without it, since no
    // other thread can see the book yet.
    std::mutex m_mutex;
    std::map<qint64, test::AnalyzedResume> m_resumes;
};

// What one call came to: the value's gist, or the failure as the app tells it apart.
template<typename T>
QString failureOf(const Result<T>& result)
{
    // The result must be a failed one. In the assertions this is safe to append as a message,
    // because GoogleTest evaluates the streamed text only when the check fails.
    if (const auto* api = dynamic_cast<const ApiError*>(result.failure().get())) {
        // Parsing with exceptions off turns a body that is not JSON into a discarded value, which
        // is no object and so gives an empty message.
        const Json reply = Json::parse(api->response().toStdString(), nullptr, false);
        const QString message = reply.is_object() && reply.contains("msg") && reply["msg"].is_string()
            ? QString::fromStdString(reply["msg"].get<std::string>())
            : QString();
        // Reads as HTTP status, business code and message, for example "200/402001 resume analysis
        // quota used up". Trimming drops the space left when there is no message.
        return u"%1/%2 %3"_qs.arg(api->httpStatusCode()).arg(api->businessCode()).arg(message).trimmed();
    }
    // A failure that is no ApiError carries no status to show, as when the connection ends without
    // an answer.
    return u"no reply"_qs;
}

QString created(const Result<ResumeAnalysisCreateResult>& result)
{
    if (!result.ok())
        return failureOf(result);
    // Uses the enumerator's own name, so a new attempt reads as "attempt 501 queued" and the
    // expected texts depend on those names.
    const char* status
        = QMetaEnum::fromType<ResumeAnalysisAttemptStatus>().valueToKey(static_cast<int>(result.value().status));
    return u"attempt %1 %2"_qs.arg(result.value().attemptId).arg(QString::fromLatin1(status));
}

// Sends every call down the whole path: repository, API service, client, HTTP, fake routes. Tests
// steer it through the book, the time source and the fixture's token, and see only what the
// repository returns.
class FakeResumeAnalysisRoutesTest : public testing::Test {
protected:
    FakeResumeAnalysisRoutesTest() { routes.installOn(fixture.service); }

    // A failed read is recorded but does not stop the test; the caller goes on with a default
    // detail, so later checks may fail as a result.
    ResumeAnalysisAttemptDetail detail(qint64 attemptId)
    {
        const Result<ResumeAnalysisAttemptDetail> read = runTask(repository.getAttempt(attemptId));
        EXPECT_TRUE(read.ok()) << failureOf(read).toStdString();
        return read.ok() ? read.value() : ResumeAnalysisAttemptDetail{};
    }

    // Gives 0 when the start failed, an id that the routes' numbering from 501 does not use.
    qint64 start(const QString& requestId, qint64 resumeId, const QString& tier)
    {
        const Result<ResumeAnalysisCreateResult> made = runTask(repository.createAnalysis(requestId, resumeId, tier));
        EXPECT_TRUE(made.ok()) << failureOf(made).toStdString();
        return made.ok() ? made.value().attemptId : 0;
    }

    // Declared before the service, so they outlive its threads.
    std::atomic<qint64> nowMs{kStartMs};
    ResumeBook book;
    test::ApiFixture fixture;
    // The token equals the fixture's default, so calls are accepted until a test changes
    // fixture.token. Both callbacks run on the service's threads, which is why the book locks and
    // nowMs is atomic.
    Routes routes{"tok-123", [this](qint64 id) { return book.find(id); }, [this] { return nowMs.load(); }};
    ResumeAnalysisApiImpl api{fixture.client};
    ResumeAnalysisRepositoryImpl repository{api};
};

TEST_F(FakeResumeAnalysisRoutesTest, SeededAttemptsShowEverySummaryOnThreePagesNewestFirst)
{
    // Each field names a state and takes the id of the resume to put in it. Together they make 12
    // attempts; resume 206 gets none.
    routes.seed({.running = 201, .updating = 202, .ready = 203, .readyUpdateFailed = 204, .failed = 205});

    QList<ResumeAnalysisAttemptSummary> all;
    std::vector<qsizetype> pageSizes;
    // Goes one page past the end on purpose: with five to a page, 12 attempts fill pages of 5, 5
    // and 2, and page 4 must be empty while still reporting three pages in total.
    for (qint64 page = 1; page <= 4; ++page) {
        const Result<ResumeAnalysisAttemptList> read = runTask(repository.listAttempts(page));
        ASSERT_TRUE(read.ok()) << failureOf(read).toStdString();
        EXPECT_EQ(read.value().totalPages, 3);
        pageSizes.push_back(read.value().attempts.size());
        all += read.value().attempts;
    }
    EXPECT_EQ(pageSizes, (std::vector<qsizetype>{5, 5, 2, 0}));
    // The pages were joined in order, so this also checks the sorting across page borders.
    EXPECT_TRUE(std::ranges::is_sorted(all, resumeAnalysisNewestFirst));

    using Summary = ResumeAnalysisResumeStatus;
    const std::pair<qint64, Summary> expected[] = {
        {201, Summary::running},           {202, Summary::updating}, {203, Summary::ready},
        {204, Summary::readyUpdateFailed}, {205, Summary::failed},   {206, Summary::none},
    };
    for (const auto& [resumeId, status] : expected) {
        const Result<ResumeAnalysisAttemptList> own = runTask(repository.listAttempts(1, resumeId));
        ASSERT_TRUE(own.ok());
        const auto mine = [id = resumeId](const ResumeAnalysisAttemptSummary& a) { return a.resumeId == id; };
        // Only the first page is read for each resume, so the count matches only while a resume's
        // attempts fit on one page.
        EXPECT_EQ(own.value().attempts.size(), std::ranges::count_if(all, mine)) << resumeId;
        EXPECT_TRUE(std::ranges::all_of(own.value().attempts, mine)) << resumeId;
        EXPECT_EQ(summarizeResumeAnalysis(own.value().attempts).status, status) << resumeId;
    }

    // The running update began ten minutes ago and is still running an hour on.
    nowMs += 3'500'000;
    const ResumeAnalysisResumeSummary updating
        = summarizeResumeAnalysis(runTask(repository.listAttempts(1, 202)).value().attempts);
    ASSERT_TRUE(updating.activeAttempt);
    // The attempt is now 600,000 + 3,500,000 = 4,100,000 ms old, far beyond the 45,000 ms after
    // which even a best-tier attempt has ended. Seeded running attempts therefore do not follow
    // the time source as started ones do.
    EXPECT_EQ(updating.activeAttempt->createdAt, kStartMs - 600'000);
    EXPECT_EQ(updating.status, Summary::updating);

    // The ready resume's report predates its last save; the failed update's resume holds one
    // report the app cannot read.
    const ResumeAnalysisResumeSummary ready
        = summarizeResumeAnalysis(runTask(repository.listAttempts(1, 203)).value().attempts);
    // Relies on the ready resume having a succeeded attempt. Being stale only marks the report;
    // the report itself is still delivered.
    const ResumeAnalysisAttemptDetail stale = detail(ready.latestSucceededAttempt->attemptId);
    EXPECT_TRUE(stale.isStale);
    EXPECT_TRUE(stale.report);
    int unreadable = 0;
    const Result<ResumeAnalysisAttemptList> failedUpdate = runTask(repository.listAttempts(1, 204));
    ASSERT_TRUE(failedUpdate.ok());
    for (const ResumeAnalysisAttemptSummary& attempt : failedUpdate.value().attempts) {
        const ResumeAnalysisAttemptDetail read = detail(attempt.attemptId);
        EXPECT_FALSE(read.isStale);
        // An unreadable report shows as a succeeded attempt without a report, and not as a failed
        // read.
        unreadable += read.status == Status::succeeded && !read.report ? 1 : 0;
    }
    EXPECT_EQ(unreadable, 1);
}

TEST_F(FakeResumeAnalysisRoutesTest, AnalyzeRefusesAndRecoversAsTheServiceDoes)
{
    struct Case {
        const char* name;
        QString requestId;
        qint64 resumeId;
        QString tier;
        QString expected;
    };
    // In order: each start sees what the ones before it made.
    const Case cases[] = {
        {"an empty request id", u""_qs, 201, u"good"_qs, u"400/0 request_id must not be blank"_qs},
        {"a blank request id", u"  "_qs, 201, u"good"_qs, u"400/0 request_id must not be blank"_qs},
        {"resume 0", u"r-1"_qs, 0, u"good"_qs, u"400/0 resume_id must be a positive integer"_qs},
        {"a negative resume", u"r-1"_qs, -4, u"good"_qs, u"400/0 resume_id must be a positive integer"_qs},
        {"an unknown tier", u"r-1"_qs, 201, u"premium"_qs, u"400/0 unknown tier: \"premium\""_qs},
        {"an unknown resume", u"r-1"_qs, 999, u"good"_qs, u"400/0 no resume with id 999"_qs},
        {"quota", u"r-2"_qs, 203, u"good"_qs, u"200/402001 resume analysis quota used up"_qs},
        {"plan", u"r-3"_qs, 204, u"good"_qs, u"200/402002 the plan does not include resume analysis"_qs},
        {"a word inside another is no word", u"r-4"_qs, 210, u"best"_qs, u"attempt 501 queued"_qs},
        {"no tier is the general one", u"r-5"_qs, 201, u""_qs, u"attempt 502 queued"_qs},
        {"the same request again", u"r-5"_qs, 201, u"best"_qs, u"attempt 502 queued"_qs},
        {"flaky, first try", u"r-6"_qs, 205, u"good"_qs, u"503/0 service unavailable"_qs},
        {"flaky, the retry", u"r-6"_qs, 205, u"good"_qs, u"attempt 503 queued"_qs},
        {"lost", u"r-7"_qs, 206, u"good"_qs, u"no reply"_qs},
        {"lost, the retry finds it", u"r-7"_qs, 206, u"good"_qs, u"attempt 504 queued"_qs},
    };
    // Ids are given only to attempts really made. Request r-5 gets 502 both times, even with
    // another tier. For r-6 the first 503 is an HTTP status and the second an attempt id. The
    // reply to r-7 is lost after 504 was made, so the retry finds that attempt and makes no second
    // one.
    for (const Case& c : cases)
        EXPECT_EQ(created(runTask(repository.createAnalysis(c.requestId, c.resumeId, c.tier))), c.expected) << c.name;

    // Refusals made nothing; the flaky try made nothing; the lost reply's attempt was made.
    const Result<ResumeAnalysisAttemptList> all = runTask(repository.listAttempts(1));
    ASSERT_TRUE(all.ok());
    QList<qint64> ids;
    for (const ResumeAnalysisAttemptSummary& attempt : all.value().attempts)
        ids.append(attempt.attemptId);
    // The time source stands still in this test, so the order shown is that of attempts made at
    // the same moment: the higher id comes first.
    EXPECT_EQ(ids, (QList<qint64>{504, 503, 502, 501}));
    // Attempt 502 was asked for without a tier and then repeated with "best"; the repeat must not
    // change the stored tier.
    EXPECT_EQ(detail(502).tierId, u"general"_qs);
}

TEST_F(FakeResumeAnalysisRoutesTest, AnAttemptMovesOnWithTheTimeSourceByTierAndTitle)
{
    struct Case {
        const char* name;
        qint64 resumeId;
        QString tier;
        // Milliseconds since the start, paired with the status expected then. The last entry must
        // be a finished status, because the final checks read the attempt at that time.
        std::vector<std::pair<qint64, Status>> statusAtMs;
        // False for a failed attempt and also for one that succeeded with a report the app cannot
        // read.
        bool reportAtEnd;
    };
    // The pairs sit on both sides of each change, and the change counts from its exact
    // millisecond. An attempt queues for 3,000 ms and then runs 12,000 for general, 27,000 for
    // good and 42,000 for best, ending at 15,000, 30,000 and 45,000. The slow title queues for
    // 60,000 instead, so general ends at 72,000.
    const Case cases[] = {
        {"general",
         201,
         u"general"_qs,
         {{0, Status::queued},
          {2'999, Status::queued},
          {3'000, Status::running},
          {14'999, Status::running},
          {15'000, Status::succeeded}},
         true},
        {"good", 201, u"good"_qs, {{29'999, Status::running}, {30'000, Status::succeeded}}, true},
        {"best", 201, u"best"_qs, {{44'999, Status::running}, {45'000, Status::succeeded}}, true},
        {"fail", 207, u"good"_qs, {{29'999, Status::running}, {30'000, Status::failed}}, false},
        {"slow",
         208,
         u"general"_qs,
         {{3'000, Status::queued}, {59'999, Status::queued}, {60'000, Status::running}, {72'000, Status::succeeded}},
         true},
        {"unreadable", 209, u"general"_qs, {{15'000, Status::succeeded}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 startedAt = nowMs.load();
        // The case name serves as request id. It has to differ between cases, since a repeated id
        // would return the earlier attempt.
        const qint64 id = start(QString::fromLatin1(c.name), c.resumeId, c.tier);
        for (const auto& [afterMs, status] : c.statusAtMs) {
            // Set from the start time and not added up, so each entry stands for its own offset.
            nowMs = startedAt + afterMs;
            const ResumeAnalysisAttemptDetail read = detail(id);
            EXPECT_EQ(read.status, status) << afterMs;
            if (isActive(status)) {
                EXPECT_FALSE(read.report || read.errorMessage) << afterMs;
            }
        }
        const ResumeAnalysisAttemptDetail ended = detail(id);
        EXPECT_EQ(ended.report.has_value(), c.reportAtEnd);
        // Only a failed attempt has an error message; the unreadable one ends with neither message
        // nor report.
        EXPECT_EQ(ended.errorMessage.has_value(), ended.status == Status::failed);
        // Puts the next case well clear of this one: after the general case it starts at 15,000 +
        // 100,000 = 115,000 ms past the previous start.
        nowMs += 100'000;
    }
}

TEST_F(FakeResumeAnalysisRoutesTest, AReportSpeaksTheTitlesLanguageAndGoesStaleAfterASave)
{
    const qint64 startedAt = nowMs.load();
    const qint64 english = start(u"en"_qs, 201, u"general"_qs);
    const qint64 chinese = start(u"zh"_qs, 202, u"general"_qs);
    // Exactly the time a general attempt needs, so both have just succeeded.
    nowMs += 15'000;

    const ResumeAnalysisAttemptDetail read = detail(english);
    ASSERT_TRUE(read.report);
    const ResumeAnalysisReport& report = *read.report;
    EXPECT_EQ(report.hero.title, u"A backend engineer who can carry high traffic"_qs);
    // The smallest of the five lists must hold three items, so every section of the report does.
    EXPECT_GE(std::min({report.realityCheck.size(), report.probeMap.size(), report.strongCards.size(),
                        report.consistencyFlags.size(), report.limits.size()}),
              3);
    // What the report screens must cope with.
    EXPECT_TRUE(std::ranges::any_of(report.probeMap, [](const auto& item) { return item.title.trimmed().isEmpty(); }));
    EXPECT_TRUE(
        std::ranges::any_of(report.strongCards, [](const auto& item) { return item.title.trimmed().isEmpty(); }));
    // Some texts are far longer than a label usually is, so screens cannot count on short values
    // here.
    EXPECT_TRUE(std::ranges::any_of(report.probeMap, [](const auto& item) { return item.severity.size() > 150; }));
    EXPECT_TRUE(
        std::ranges::any_of(report.consistencyFlags, [](const auto& item) { return item.gapType.size() > 150; }));
    EXPECT_TRUE(std::ranges::any_of(report.limits, [](const auto& item) { return item.description.isEmpty(); }));
    EXPECT_TRUE(
        std::ranges::any_of(report.realityCheck, [](const auto& item) { return item.prepAnswer.trimmed().isEmpty(); }));

    const ResumeAnalysisAttemptDetail chineseRead = detail(chinese);
    ASSERT_TRUE(chineseRead.report);
    EXPECT_EQ(chineseRead.report->hero.title, u"一位能扛住高并发的后端工程师"_qs);
    EXPECT_EQ(chineseRead.report->nextStep.primaryAction, u"开始模拟面试"_qs);

    EXPECT_FALSE(detail(english).isStale);
    // Staleness compares the save with the start of the attempt, not with its end. A save at the
    // start itself is still covered by the report, while one a millisecond later is not, although
    // the analysis went on for another 14,999 ms.
    book.save(201, startedAt);
    EXPECT_FALSE(detail(english).isStale) << "a save at the very moment of the attempt";
    book.save(201, startedAt + 1);
    EXPECT_TRUE(detail(english).isStale);
    // Saving resume 201 leaves the report on resume 202 alone.
    EXPECT_FALSE(detail(chinese).isStale);
}

TEST_F(FakeResumeAnalysisRoutesTest, EveryCallWantsTheAccountsTokenAndUnknownAttemptsAreMissing)
{
    routes.seed({.running = 201, .updating = 202, .ready = 203, .readyUpdateFailed = 204, .failed = 205});
    // A function and not a list, so the four calls are made anew with whatever token is set at the
    // time.
    const auto calls = [this] {
        return QStringList{
            failureOf(runTask(repository.getConfig())),
            failureOf(runTask(repository.listAttempts(1))),
            failureOf(runTask(repository.getAttempt(501))),
            failureOf(runTask(repository.createAnalysis(u"r-1"_qs, 201, u"good"_qs))),
        };
    };
    // The empty token sends no authorization value at all, the other sends a wrong one; both must
    // be refused alike.
    for (const QString& token : {QString(), u"someone-else"_qs}) {
        fixture.token = token;
        // All four give the same answer, so the token is checked before the request's content or
        // the attempt's existence.
        EXPECT_EQ(calls(), QStringList(4, u"401/0 unauthorized"_qs)) << token.toStdString();
    }
    fixture.token = u"tok-123"_qs;
    const Result<ResumeAnalysisConfig> config = runTask(repository.getConfig());
    ASSERT_TRUE(config.ok());
    QStringList tiers;
    for (const ResumeAnalysisTier& tier : config.value().tiers)
        tiers.append(tier.id);
    EXPECT_EQ(tiers, (QStringList{u"general"_qs, u"good"_qs, u"best"_qs}));
    // With the right token an unknown id is told apart from a refusal: 404 and not 401.
    EXPECT_EQ(failureOf(runTask(repository.getAttempt(9999))), u"404/0 no such analysis"_qs);
    // Nothing refused made an attempt.
    EXPECT_EQ(runTask(repository.listAttempts(3)).value().attempts.size(), 2);
}

} // namespace
} // namespace vantoro
