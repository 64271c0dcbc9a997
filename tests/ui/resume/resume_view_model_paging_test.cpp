/*
 * Drives the paged thread list of the view model while the test plays the service. Calls wait in
 * repository.pages until a test answers them, so the state between asking and answering can be
 * checked as well as the result. Before a test body starts, the fixture already has one call for
 * page 1 in flight, which is why the first answer comes without any load and why later calls count
 * from 2.
 */
#include "support/pending.h"
#include "ui/resume/view_model_fixture.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using ResumePagingTest = test::ViewModelFixture;

ListThreads page(qint64 totalPages, const QList<Thread>& threads)
{
    return ListThreads{.totalPages = totalPages, .threads = threads};
}

const Error kOffline{makeFailure<StorageException>(u"the list is not available"_qs)};

TEST_F(ResumePagingTest, PagesAddUnseenRowsOneLoadAtATimeUpToTheLast)
{
    // This call was started by the fixture, not by the test.
    ASSERT_EQ(repository.pages.count(), 1);
    EXPECT_EQ(repository.pages.last(), 1);
    EXPECT_FALSE(viewModel->isFirstPageLoaded());
    repository.pages.answer(Ok{page(3, {record(1), record(2)})});
    EXPECT_TRUE(viewModel->isFirstPageLoaded());
    EXPECT_TRUE(viewModel->hasMorePages());

    viewModel->loadMoreThreads();
    // Page 2 is still waiting here, so this second load must not send a request: the count stays
    // at 2 instead of reaching 3.
    viewModel->loadMoreThreads();
    ASSERT_EQ(repository.pages.count(), 2) << "one load at a time";
    EXPECT_EQ(repository.pages.last(), 2);
    // Record 2 was already on page 1. Rows are told apart by id, so pages 1, 2 and 2, 3 give the
    // rows 1, 2, 3.
    repository.pages.answer(Ok{page(3, {record(2), record(3)})});
    EXPECT_EQ(rowIds(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));

    viewModel->loadMoreThreads();
    ASSERT_EQ(repository.pages.count(), 3);
    // The repeat is inside one page this time, and it too yields one row. Page 3 of 3 is also the
    // last, so loading more afterwards sends nothing.
    repository.pages.answer(Ok{page(3, {record(4), record(4)})});
    EXPECT_EQ(rowIds(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}));
    EXPECT_FALSE(viewModel->hasMorePages());

    viewModel->loadMoreThreads();
    EXPECT_EQ(repository.pages.count(), 3);
}

TEST_F(ResumePagingTest, FailedLaterPageIsAskedForAgain)
{
    repository.pages.answer(Ok{page(2, {record(1)})});
    viewModel->loadMoreThreads();
    repository.pages.answer(kOffline);

    // A failed later page keeps the rows already shown and raises only the later-page error.
    EXPECT_EQ(rowIds(), QStringList{u"1"_qs});
    EXPECT_FALSE(viewModel->hasFirstPageError());
    EXPECT_TRUE(viewModel->hasLaterPageError());
    EXPECT_TRUE(viewModel->hasMorePages());

    viewModel->loadMoreThreads();
    // The error goes away as soon as the new attempt starts, before its answer is known.
    EXPECT_FALSE(viewModel->hasLaterPageError());
    ASSERT_EQ(repository.pages.count(), 3);
    // The failure did not move the position on, so page 2 is asked for again and not page 3.
    EXPECT_EQ(repository.pages.last(), 2);
    repository.pages.answer(Ok{page(2, {record(2)})});
    EXPECT_EQ(rowIds(), (QStringList{u"1"_qs, u"2"_qs}));
}

TEST_F(ResumePagingTest, ResetDropsWhatEarlierLoadsBringBack)
{
    repository.pages.answer(Ok{page(3, {record(1), record(2)})});
    viewModel->loadMoreThreads();
    // Page 2 is still in flight. The reset does not wait for it but sends its own request for page
    // 1 at once, as the third call.
    viewModel->resetThreads();
    ASSERT_EQ(repository.pages.count(), 3);
    EXPECT_EQ(repository.pages.last(), 1);
    EXPECT_FALSE(viewModel->isFirstPageLoaded());

    // Indexes start at 0: call 1 is the outdated page 2 and call 2 is the reset's page 1. Record 3
    // must not show up, and the old rows stay until the new first page arrives.
    repository.pages.answerAt(1, Ok{page(3, {record(3)})});
    EXPECT_EQ(rowIds(), (QStringList{u"1"_qs, u"2"_qs}));
    EXPECT_EQ(viewModel->currentPage(), 1);

    // The new first page replaces the rows instead of adding to them, so records 1 and 2 are gone.
    repository.pages.answerAt(2, Ok{page(2, {record(5)})});
    EXPECT_EQ(rowIds(), QStringList{u"5"_qs});
    EXPECT_TRUE(viewModel->isFirstPageLoaded());

    viewModel->loadMoreThreads();
    ASSERT_EQ(repository.pages.count(), 4);
    // Paging goes on from the new page 1, so the next request is for page 2.
    EXPECT_EQ(repository.pages.last(), 2);
}

TEST_F(ResumePagingTest, FailedFirstPageIsAskedForAgainByLoad)
{
    repository.pages.answer(kOffline);
    // Loaded here means that the first load has ended, even by failing; the error flag tells the
    // two apart.
    EXPECT_TRUE(viewModel->isFirstPageLoaded());
    EXPECT_TRUE(viewModel->hasFirstPageError());

    const test::Pending<bool> loading(test::finished(viewModel->load().execute()));
    ASSERT_EQ(repository.pages.count(), 2);
    EXPECT_EQ(repository.pages.last(), 1);
    // Asking again puts the list back into its loading state until the answer comes.
    EXPECT_FALSE(viewModel->isFirstPageLoaded());
    repository.pages.answer(Ok{page(1, {record(1)})});

    EXPECT_TRUE(viewModel->isFirstPageLoaded());
    EXPECT_FALSE(viewModel->hasFirstPageError());
    EXPECT_EQ(rowIds(), QStringList{u"1"_qs});
}

} // namespace
} // namespace vantoro
