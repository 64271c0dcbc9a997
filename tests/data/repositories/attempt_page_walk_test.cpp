// The one page walk of the attempt lists: bounded however many pages a service promises, each
// attempt once however often it comes.

#include "data/repositories/attempt_list_walk_cases.h"
#include "data/repositories/attempt_page_walk.h"
#include "domain/models/resume_analysis/resume_analysis.h"
#include "support/run_task.h"
#include "utils/format_error.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Page = ResumeAnalysisAttemptList;

// What a scripted service answers for one page, counted from 1.
using PageScript = std::function<Result<Page>(qint64 page)>;

// The script is taken by value, so the coroutine keeps its own copy for as long as it runs. asked
// is a bare pointer and must outlive the task. The page is noted before the script runs, so a
// failing page is listed too.
QCoro::Task<Result<Page>> answerPage(PageScript script, qint64 page, QList<qint64>* asked)
{
    asked->append(page);
    co_return script(page);
}

// Fills in just the id of each attempt, which is what idsOf() reads back in the same order.
Page pageOf(QList<qint64> ids, qint64 totalPages)
{
    Page page{.attempts = {}, .totalPages = totalPages};
    for (const qint64 id : ids)
        page.attempts.append(ResumeAnalysisAttemptSummary{.attemptId = id});
    return page;
}

QList<qint64> idsOf(const Page& page)
{
    QList<qint64> ids;
    for (const ResumeAnalysisAttemptSummary& attempt : page.attempts)
        ids.append(attempt.attemptId);
    return ids;
}

TEST(AttemptPageWalkTest, ReadsAsFarAsTheCountSaysUpToTheCapAndListsEachAttemptOnce)
{
    struct Case {
        const char* name;
        // Chooses whose page count bounds the walk: page 1's, or that of the page read last.
        WalkedPageCount countFrom;
        PageScript script;
        QList<qint64> asked;
        QList<qint64> ids; // empty with `failed`
        bool failed = false;
    };
    // The script lambdas below hold this by reference, so it must stay in scope until the loop has
    // finished.
    const auto ok = [](QList<qint64> ids, qint64 totalPages) { return Result<Page>(Ok{pageOf(ids, totalPages)}); };
    // Where the promise is never met, as with page n promising n + 1, the cap kMaxWalkedPages ends
    // the walk. With counts of 3 and then 50, firstPage stops at page 3; with 3 and then 5,
    // latestPage goes on to page 5. Pages {3, 2} and {2, 1} give 3, 2, 1, as the repeated 2 is
    // dropped.
    const Case cases[] = {
        {"every page the same, a million promised", WalkedPageCount::firstPage,
         [&](qint64) { return ok({1, 2}, 1'000'000); }, test::numbersUpTo(kMaxWalkedPages), {1, 2}},
        {"every page the same, each promising one more", WalkedPageCount::latestPage,
         [&](qint64 page) { return ok({1, 2}, page + 1); }, test::numbersUpTo(kMaxWalkedPages), {1, 2}},
        {"a new attempt on every page, a million promised", WalkedPageCount::latestPage,
         [&](qint64 page) { return ok({page}, 1'000'000); }, test::numbersUpTo(kMaxWalkedPages),
         test::numbersUpTo(kMaxWalkedPages)},
        {"no page count", WalkedPageCount::firstPage, [&](qint64) { return ok({1}, 0); }, {1}, {1}},
        {"page 1's count stands", WalkedPageCount::firstPage,
         [&](qint64 page) { return ok({page}, page == 1 ? 3 : 50); }, {1, 2, 3}, {1, 2, 3}},
        {"a later page extends the walk", WalkedPageCount::latestPage,
         [&](qint64 page) { return ok({page}, page == 1 ? 3 : 5); }, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {"an attempt pushed onto the next page", WalkedPageCount::firstPage,
         [&](qint64 page) { return page == 1 ? ok({3, 2}, 2) : ok({2, 1}, 2); }, {1, 2}, {3, 2, 1}},
        {"an empty page ends it", WalkedPageCount::firstPage,
         [&](qint64 page) { return page < 3 ? ok({page}, 1000) : ok({}, 1000); }, {1, 2, 3}, {1, 2}},
        {"a failing page fails it", WalkedPageCount::firstPage,
         [&](qint64 page) { return page == 2 ? Result<Page>(formatError(u"bad page"_qs)) : ok({page}, 4); },
         {1, 2}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<qint64> asked;
        const std::optional<Result<Page>> walked = test::runTask(walkAttemptPages<Page>(
            [&](qint64 page) { return answerPage(c.script, page, &asked); }, c.countFrom));
        // An empty optional would mean an abandoned walk; a failed page still gives a result, with
        // an error in it.
        ASSERT_TRUE(walked.has_value());
        EXPECT_EQ(asked, c.asked);
        // Ends the test on a mismatch, because value() below needs a successful result.
        ASSERT_EQ(walked->error() != nullptr, c.failed);
        if (!c.failed) {
            EXPECT_EQ(idsOf(walked->value()), c.ids);
        }
    }
}

TEST(AttemptPageWalkTest, KeepsPageOnesCountAndStopsOnceNoLongerWanted)
{
    QList<qint64> asked;
    // Pages 2 and 3 say 9 while page 1 says 3, so a total of 3 shows that the result keeps the
    // first page's count.
    const PageScript pages = [](qint64 page) { return Result<Page>(Ok{pageOf({page}, page == 1 ? 3 : 9)}); };
    const std::optional<Result<Page>> all = test::runTask(
        walkAttemptPages<Page>([&](qint64 page) { return answerPage(pages, page, &asked); }, WalkedPageCount::firstPage));
    ASSERT_TRUE(all && all->ok());
    EXPECT_EQ(all->value().totalPages, 3);

    // The callback below counts the pages in asked, so the list must start empty again.
    asked.clear();
    // The callback says yes with 0 or 1 pages asked and no from 2 on. Page 2 promises 9 pages, so
    // the count does not end the walk there; the callback does, and the caller gets no result
    // rather than the two pages read so far.
    const std::optional<Result<Page>> abandoned = test::runTask(walkAttemptPages<Page>(
        [&](qint64 page) { return answerPage(pages, page, &asked); }, WalkedPageCount::latestPage,
        [&] { return asked.size() < 2; }));
    EXPECT_FALSE(abandoned.has_value());
    EXPECT_EQ(asked, (QList<qint64>{1, 2}));
}

} // namespace
} // namespace vantoro
