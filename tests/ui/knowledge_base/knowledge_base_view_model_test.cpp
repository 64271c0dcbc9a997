/*
 * Checks how the question and answer list is paged, refreshed, reset and written to, against a
 * repository whose replies the test controls. A reply is either scripted before the call that
 * takes it, or given later with answer or answerAt, which keeps requests open long enough to
 * overlap. Constructing the view model already asks for page 1, so the request counts below
 * include that call. Rows are checked through qaPairs and through the item model's signals, while
 * a model tester watches that the two sides of the item model agree.
 */
#include "support/printers.h"
#include "support/run_task.h"
#include "ui/knowledge_base/knowledge_base_view_model.h"
#include "ui/knowledge_base/scripted_knowledge_repository.h"
#include "utils/general_exception.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::ScriptedKnowledgeRepository;

// Ids run from first to first + count - 1, so items(3, 3) gives qa-3, qa-4 and qa-5. A count of 0
// gives an empty list, and overlapping ranges give the repeated id that the append test needs.
QList<QaPair> items(int first, int count)
{
    QList<QaPair> made;
    for (int id = first; id < first + count; ++id)
        made.append({u"qa-"_qs + QString::number(id), u"q"_qs + QString::number(id), u"a"_qs + QString::number(id)});
    return made;
}

// The default of 3 pages leaves more to load after page 1, so the race scenarios can ask for a
// next page without spelling out totals. The totals are passed on as given and need not match
// count.
Result<GetQaPairsResponse> page(int first, int count, qint64 total = 45, qint64 totalPages = 3)
{
    return Ok{GetQaPairsResponse{.pairs = items(first, count), .total = total, .totalPage = totalPages}};
}

Error failed(const char* why)
{
    return Error{makeFailure<GeneralException>(QString::fromUtf8(why))};
}

// Keeps the order and any repeats, so a misplaced or doubled item makes a comparison fail.
QStringList ids(const KnowledgeBaseViewModel& model)
{
    QStringList listed;
    for (const QaPair& item : model.qaPairs())
        listed.append(item.id);
    return listed;
}

struct KnowledgeBaseFixture {
    // Members are destroyed in reverse order: the tester goes before the model it watches, and the
    // view model before the repository it was given.
    ScriptedKnowledgeRepository repository;
    std::unique_ptr<KnowledgeBaseViewModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    // Made with page 1 still waiting, unless `first` answers it.
    explicit KnowledgeBaseFixture(std::optional<Result<GetQaPairsResponse>> first = std::nullopt)
    {
        // The reply must be queued before the view model exists, because its constructor sends the
        // request for page 1.
        if (first)
            repository.pages.script(*first);
        model = std::make_unique<KnowledgeBaseViewModel>(repository);
        // Fatal mode aborts the run at the first inconsistent row signal instead of letting the
        // test go on with a broken model.
        tester = std::make_unique<QAbstractItemModelTester>(model->items(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
};

TEST(KnowledgeBaseViewModelTest, TheFirstPageLoadsAtConstruction)
{
    KnowledgeBaseFixture f(page(1, 20, 45, 3));

    EXPECT_EQ(f.model->qaPairs().size(), 20);
    EXPECT_EQ(f.model->currentPage(), 1);
    EXPECT_EQ(f.model->totalPages(), 3);
    EXPECT_EQ(f.model->total(), 45);
    EXPECT_TRUE(f.model->hasLoaded());
    EXPECT_TRUE(f.model->hasMorePages());
    // The result is an optional, so this stops the test before the next line could dereference an
    // empty one.
    ASSERT_TRUE(f.model->load().result().has_value());
    EXPECT_TRUE(f.model->load().result()->ok());
    EXPECT_EQ(f.model->items()->rowCount(), 20);
}

TEST(KnowledgeBaseViewModelTest, PagesAppendWithExactInsertionsAndARepeatedIdIsListedOnce)
{
    KnowledgeBaseFixture f(page(1, 3, 7, 3));
    // The spies start after page 1 is in the list, so its insertion is not among the signals
    // counted below.
    QSignalSpy inserted(f.model->items(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(f.model->items(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(f.model->items(), &QAbstractItemModel::modelReset);

    // Item 3 moved from page 1 to page 2 on the service.
    f.repository.pages.script(page(3, 3, 7, 3));
    f.model->loadMoreQaPairs();
    f.repository.pages.script(page(6, 2, 7, 3));
    f.model->loadMoreQaPairs();

    EXPECT_EQ(ids(*f.model),
              (QStringList{u"qa-1"_qs, u"qa-2"_qs, u"qa-3"_qs, u"qa-4"_qs, u"qa-5"_qs, u"qa-6"_qs, u"qa-7"_qs}));
    ASSERT_EQ(inserted.size(), 2);
    // The arguments of rowsInserted are parent, first and last. The second page brings qa-3, qa-4
    // and qa-5; qa-3 is already listed, so two rows go in at 3 to 4, and the third page follows at
    // 5 to 6.
    EXPECT_EQ(inserted[0].at(1).toInt(), 3);
    EXPECT_EQ(inserted[0].at(2).toInt(), 4);
    EXPECT_EQ(inserted[1].at(1).toInt(), 5);
    EXPECT_EQ(inserted[1].at(2).toInt(), 6);
    EXPECT_EQ(f.model->currentPage(), 3);
    EXPECT_FALSE(f.model->hasMorePages());

    // Page 3 of 3 is loaded, so this call sends nothing and the count stays at the three requests
    // already made.
    f.model->loadMoreQaPairs();
    EXPECT_EQ(f.repository.pages.count(), 3);

    // A reset swaps the rows in one removal and one insertion.
    f.repository.pages.script(page(1, 2, 2, 1));
    f.model->resetQaPairs();
    ASSERT_EQ(removed.size(), 1);
    // The seven rows were 0 to 6, so a single removal ending at 6 reaches the end of the old list.
    EXPECT_EQ(removed[0].at(2).toInt(), 6);
    EXPECT_EQ(inserted.size(), 3);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(ids(*f.model), (QStringList{u"qa-1"_qs, u"qa-2"_qs}));
}

TEST(KnowledgeBaseViewModelTest, OverlappingLoadsAreSettledByTheirGenerations)
{
    // One scenario starts with page 1 still waiting and plays its calls and replies in a chosen
    // order. The request count includes that first one, and loadOk is how the load command must
    // have ended.
    struct Race {
        const char* name;
        std::function<void(KnowledgeBaseFixture&)> play;
        QStringList listed;
        int requests;
        bool loadOk;
    };
    const QStringList firstPage{u"qa-1"_qs, u"qa-2"_qs};
    const std::vector<Race> races{
        {"a next page while the first refresh runs is not asked for",
         [](KnowledgeBaseFixture& f) {
             // No page has arrived yet, so there is nothing to continue from and the request count
             // stays at 1.
             f.model->loadMoreQaPairs();
             f.repository.pages.answer(page(1, 2));
         },
         firstPage, 1, true},
        {"two next pages in a row start one load",
         [](KnowledgeBaseFixture& f) {
             f.repository.pages.answer(page(1, 2));
             f.model->loadMoreQaPairs();
             f.model->loadMoreQaPairs();
             f.repository.pages.answer(page(3, 2));
         },
         {u"qa-1"_qs, u"qa-2"_qs, u"qa-3"_qs, u"qa-4"_qs},
         2,
         true},
        {"a reset during the first refresh wins and the refresh's late page changes nothing",
         [](KnowledgeBaseFixture& f) {
             f.model->resetQaPairs();
             // The reset takes over at once: the refresh stops counting as running although its
             // request is still open.
             EXPECT_FALSE(f.model->isRefreshing());
             // answerAt takes a request's position among those sent so far: 1 is the reset's and 0
             // the constructor's. Answering the newer one first makes the older page arrive late.
             f.repository.pages.answerAt(1, page(5, 1));
             f.repository.pages.answerAt(0, page(1, 2));
         },
         {u"qa-5"_qs},
         2,
         true},
        {"a refresh during a next page load drops the late page",
         [](KnowledgeBaseFixture& f) {
             f.repository.pages.answer(page(1, 2));
             f.model->loadMoreQaPairs();
             f.model->refresh();
             // Request 0 is already answered, 1 is the next page and 2 the refresh. Positions do
             // not shift when a request is settled.
             f.repository.pages.answerAt(2, page(1, 1));
             f.repository.pages.answerAt(1, page(3, 2));
             EXPECT_FALSE(f.model->isLoadingPage());
         },
         {u"qa-1"_qs},
         3,
         true},
        {"a reset during a next page load replaces the list and the late page is dropped",
         [](KnowledgeBaseFixture& f) {
             f.repository.pages.answer(page(1, 2));
             f.model->loadMoreQaPairs();
             f.model->resetQaPairs();
             f.repository.pages.answerAt(1, page(3, 2));
             // The dropped page must not clear the loading state, because the reset's own request
             // 2 is still open.
             EXPECT_TRUE(f.model->isLoadingPage());
             f.repository.pages.answerAt(2, page(7, 1));
         },
         {u"qa-7"_qs},
         3,
         true},
        {"a failed first refresh keeps nothing and load ends with its error",
         [](KnowledgeBaseFixture& f) { f.repository.pages.answer(failed("offline")); },
         {},
         1,
         false},
        {"a failed reload after a reset keeps the list",
         [](KnowledgeBaseFixture& f) {
             f.repository.pages.answer(page(1, 2));
             f.model->resetQaPairs();
             f.repository.pages.answer(failed("offline"));
             // A failed reset is not a failed next page, so it must not raise the error that
             // blocks further pages.
             EXPECT_FALSE(f.model->hasLoadMoreError());
         },
         firstPage, 2, true},
    };
    for (const Race& race : races) {
        KnowledgeBaseFixture f;
        race.play(f);
        EXPECT_EQ(ids(*f.model), race.listed) << race.name;
        EXPECT_EQ(f.repository.pages.count(), race.requests) << race.name;
        // With no reply outstanding, the list just compared is the final one and not a state that
        // a late page could still change.
        EXPECT_EQ(f.repository.pages.waiting(), 0) << race.name;
        ASSERT_TRUE(f.model->load().result().has_value()) << race.name;
        EXPECT_EQ(f.model->load().result()->ok() != nullptr, race.loadOk) << race.name;
        EXPECT_FALSE(f.model->isLoadingPage()) << race.name;
        EXPECT_FALSE(f.model->isRefreshing()) << race.name;
    }
}

TEST(KnowledgeBaseViewModelTest, AFailedNextPageBlocksMorePagesUntilARetry)
{
    KnowledgeBaseFixture f(page(1, 2, 6, 3));
    f.repository.pages.script(failed("offline"));
    f.model->loadMoreQaPairs();
    ASSERT_TRUE(f.model->hasLoadMoreError());
    EXPECT_EQ(f.model->qaPairs().size(), 2);

    // The error holds back an ordinary request for more, so the count stays at 2: page 1 and the
    // failed page.
    f.model->loadMoreQaPairs();
    EXPECT_EQ(f.repository.pages.count(), 2);

    f.repository.pages.script(page(3, 2, 6, 3));
    f.model->retryLoadMoreQaPairs();
    EXPECT_FALSE(f.model->hasLoadMoreError());
    // Arguments are counted from 0, so this is the third request. It asks for page 2 again, which
    // shows that the failure did not advance the page.
    EXPECT_EQ(f.repository.pages.argument(2), 2);
    EXPECT_EQ(f.model->qaPairs().size(), 4);
}

TEST(KnowledgeBaseViewModelTest, APageWithNoPagesLeavesNothingToLoad)
{
    // With 0 pages in total, page 1 is already past the end, so asking for more must send nothing.
    KnowledgeBaseFixture f(page(1, 0, 0, 0));
    EXPECT_FALSE(f.model->hasMorePages());
    f.model->loadMoreQaPairs();
    EXPECT_EQ(f.repository.pages.count(), 1);
}

TEST(KnowledgeBaseViewModelTest, WritesGoOneItemAtATimeAndLeaveTheListAsItWas)
{
    KnowledgeBaseFixture f(page(1, 2, 2, 1));
    f.repository.stores.script(Ok{});
    f.repository.updates.script(failed("refused"));
    f.repository.deletions.script(Ok{});
    const QaPair item{.id = u"qa-1"_qs, .question = u"q"_qs, .answer = u"changed"_qs};

    test::runTask(f.model->storeQaPair().execute(item));
    test::runTask(f.model->updateQaPair().execute(item));
    test::runTask(f.model->deleteQaPair().execute(u"qa-2"_qs));

    // Storing and deleting take lists in the repository, so the single item or id arrives wrapped
    // in a list of one. An update passes the item itself.
    EXPECT_EQ(f.repository.stores.last(), QList<QaPair>{item});
    EXPECT_EQ(f.repository.updates.last(), item);
    EXPECT_EQ(f.repository.deletions.last(), QStringList{u"qa-2"_qs});
    EXPECT_TRUE(f.model->storeQaPair().result()->ok());
    EXPECT_TRUE(f.model->updateQaPair().result()->error());
    EXPECT_EQ(ids(*f.model), (QStringList{u"qa-1"_qs, u"qa-2"_qs}));
    // The writes touch the repository and not the loaded rows: qa-2 is still listed after its
    // deletion and qa-1 keeps its old answer.
    EXPECT_EQ(f.model->qaPairs().first().answer, u"a1"_qs);
}

} // namespace
} // namespace vantoro
