// The job-description picker's list: every page read one request at a time over the service,
// a failing page failing it all, and the rows it shows for the current attachment.

#include "data/repositories/jd_analysis/jd_analysis_repository.h"
#include "data/services/api/api_test_fixture.h"
#include "data/services/api/jd_analysis_api_service.h"
#include "support/fake_jd_analysis_routes.h"
#include "support/run_task.h"
#include "ui/interview/interview_jd_selector.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Json = nlohmann::ordered_json;
using test::ServiceReply;

struct JdSelectorFixture {
    test::ApiFixture api;
    JdAnalysisApiImpl service{api.client};
    JdAnalysisRepositoryImpl repository{service};

    [[nodiscard]] Result<JdAnalysisAttemptList> loadAll()
    {
        return test::runTask(loadAllJdAnalysisAttempts([this](int page) { return repository.listAttempts(page); }));
    }
    // The pages asked for, in order.
    [[nodiscard]] QStringList pagesAsked()
    {
        QStringList pages;
        for (const auto& request : api.service.requests().all()) {
            for (const auto& [name, value] : request.query()) {
                if (name == u"page")
                    pages << value;
            }
        }
        return pages;
    }
};

// Page `page` of `total`, with one finished analysis numbered after it.
Json pageOf(int page, int total)
{
    return Json{{"attempts",
                 Json::array({{{"attempt_id", page},
                               {"status", "succeeded"},
                               {"title", "JD " + std::to_string(page)},
                               {"created_at", 0},
                               {"updated_at", 0},
                               {"error_code", nullptr}}})},
                {"total_pages", total}};
}

QString idsOf(const Result<JdAnalysisAttemptList>& result)
{
    if (result.error())
        return u"failed"_qs;
    QStringList ids;
    for (const JdAnalysisAttemptSummary& attempt : result.value().attempts)
        ids << QString::number(attempt.attemptId);
    return ids.join(u' ');
}

TEST(InterviewJdSelectorTest, EveryPageIsReadInTurnAndAFailingPageFailsTheList)
{
    struct Case {
        const char* name;
        int totalPages;
        int failingPage; // 0 for none
        QString ids;
        QStringList asked;
    };
    const Case cases[] = {
        {"no pages reported", 0, 0, u"1"_qs, {u"1"_qs}},
        {"one page", 1, 0, u"1"_qs, {u"1"_qs}},
        {"three pages", 3, 0, u"1 2 3"_qs, {u"1"_qs, u"2"_qs, u"3"_qs}},
        {"page 3 fails", 3, 3, u"failed"_qs, {u"1"_qs, u"2"_qs, u"3"_qs}},
        {"page 2 fails and 3 is never asked for", 3, 2, u"failed"_qs, {u"1"_qs, u"2"_qs}},
        {"page 1 fails", 3, 1, u"failed"_qs, {u"1"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JdSelectorFixture fixture;
        fixture.api.service.respond("GET", test::FakeJdAnalysisRoutes::kAttemptsPath,
                                    [c](const test::RecordedRequest& request) {
                                        int page = 1;
                                        for (const auto& [name, value] : request.query()) {
                                            if (name == u"page")
                                                page = value.toInt();
                                        }
                                        if (page == c.failingPage)
                                            return ServiceReply{.status = 500, .body = "{}"};
                                        return ServiceReply::envelope(pageOf(page, c.totalPages));
                                    });
        const Result<JdAnalysisAttemptList> all = fixture.loadAll();
        EXPECT_EQ(idsOf(all), c.ids);
        EXPECT_EQ(fixture.pagesAsked(), c.asked);
        if (all.ok()) {
            EXPECT_EQ(all.value().totalPages, c.totalPages);
        }
    }
}

TEST(InterviewJdSelectorTest, RowsHoldTheFinishedAnalysesAndACurrentOneMissingFromThem)
{
    JdSelectorFixture fixture;
    test::FakeJdAnalysisRoutes::installOn(fixture.api.service);
    const Result<JdAnalysisAttemptList> all = fixture.loadAll();
    ASSERT_TRUE(all.ok());
    ASSERT_EQ(fixture.pagesAsked(), (QStringList{u"1"_qs, u"2"_qs}));

    // A row as one comparable line: a star for the selected one, "!" for one missing from the list.
    const auto rowsFor = [&](const std::optional<InterviewJdAttachment>& current) {
        QStringList lines;
        for (const InterviewJdSelectorRow& row : interviewJdSelectorRows(all.value().attempts, current)) {
            lines << QString::number(row.attachment.attemptId) + (row.selected ? u"*"_qs : QString())
                    + (row.missingFromList ? u"!"_qs : QString());
        }
        return lines.join(u' ');
    };
    struct Case {
        const char* name;
        std::optional<InterviewJdAttachment> current;
        QString rows;
    };
    const Case cases[] = {
        {"no attachment", std::nullopt, u"207 205 203 201"_qs},
        {"a listed attachment", InterviewJdAttachment{.attemptId = 203, .title = u"iOS"_qs}, u"207 205 203* 201"_qs},
        {"a running analysis is not listed", InterviewJdAttachment{.attemptId = 208, .title = u"数据平台"_qs},
         u"208*! 207 205 203 201"_qs},
        {"a deleted analysis", InterviewJdAttachment{.attemptId = 99, .title = u"Gone"_qs}, u"99*! 207 205 203 201"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsFor(c.current), c.rows);
    }
    // The missing one is returned as it was; a listed one takes the list's title.
    const InterviewJdAttachment gone{.attemptId = 99, .title = u"Gone"_qs};
    EXPECT_EQ(interviewJdSelectorRows(all.value().attempts, gone).first().attachment, gone);
    EXPECT_EQ(interviewJdSelectorRows(all.value().attempts, std::nullopt).first().attachment.title,
              u"高级前端工程师 · 星河互娱"_qs);
    // Nothing finished and no attachment: no rows, so the empty message shows.
    EXPECT_TRUE(interviewJdSelectorRows({}, std::nullopt).isEmpty());
    EXPECT_EQ(interviewJdSelectorRows({}, gone).size(), 1);
}

} // namespace
} // namespace vantoro
