/*
 * Drives the import view model against a scripted repository and a hand-moved clock, and checks
 * when it asks for the batch list again and what it keeps in between. A reply scripted beforehand
 * is used as soon as the request is made, while an unscripted request stays open until the test
 * answers it, which lets a test act in the middle of a refresh. The later tests watch the row
 * signals of the batch list and the dismissed ids, which live both in memory and in the
 * preferences.
 */
#include "ui/knowledge_base/knowledge_import_fixture.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Status = KnowledgeImportBatchStatus;
using test::importBatch;
using test::importFailure;
using test::KnowledgeImportFixture;

// Gives the delay in whole seconds, cutting off any fraction, or nullopt when no poll is planned.
// Callers that dereference the result rely on a poll being planned.
std::optional<qint64> delaySeconds(const KnowledgeImportViewModel& model)
{
    const auto delay = model.pollDelay();
    return delay ? std::optional(std::chrono::duration_cast<std::chrono::seconds>(*delay).count()) : std::nullopt;
}

TEST(KnowledgeImportMonitoringTest, FailedRefreshesSlowThePollingAndASuccessRestoresIt)
{
    KnowledgeImportFixture f;
    const QList<KnowledgeImportBatch> active{importBatch(5, Status::queued)};
    f.repository.lists.script(Ok{active});
    f.model->startMonitoring();
    // The list reply was scripted before monitoring started, so the first refresh has already
    // ended here and its queued batch has planned a poll.
    std::vector<qint64> delays{*delaySeconds(*f.model)};

    for (int failure = 0; failure < 5; ++failure) {
        f.repository.lists.script(importFailure("offline"));
        // Moving the clock by exactly the last delay fires one poll. Each failure doubles the
        // wait, from 3 to 6, 12, 24 and 48 s, and the fifth failure leaves it at 48.
        f.clock.advance(std::chrono::seconds(delays.back()));
        delays.push_back(*delaySeconds(*f.model));
    }
    EXPECT_EQ(f.model->consecutiveFailures(), 5);
    EXPECT_EQ(f.model->errorText(), std::optional(u"Exception: offline"_qs));
    // A failed refresh sets the error but leaves the batches of the last good one in place.
    EXPECT_EQ(f.model->batches(), active);

    f.repository.lists.script(Ok{active});
    f.clock.advance(48s);
    delays.push_back(*delaySeconds(*f.model));

    EXPECT_EQ(delays, (std::vector<qint64>{3, 6, 12, 24, 48, 48, 3}));
    // One request at the start, five that failed and one that succeeded make 7.
    EXPECT_EQ(f.repository.lists.count(), 7);
    EXPECT_EQ(f.repository.lists.argument(0), 20);
    EXPECT_FALSE(f.model->errorText().has_value());
}

TEST(KnowledgeImportMonitoringTest, PollingRunsOnlyWhileMonitoringAndSomeBatchIsActive)
{
    {
        KnowledgeImportFixture f;
        f.repository.lists.script(Ok{QList{importBatch(1, Status::succeeded), importBatch(2, Status::failed)}});
        f.model->startMonitoring();
        f.model->startMonitoring();
        EXPECT_EQ(f.repository.lists.count(), 1) << "twice on refreshes once";
        EXPECT_EQ(f.model->pollDelay(), std::nullopt) << "only final batches";
        EXPECT_EQ(f.clock.pendingTimers(), 0);
    }
    {
        KnowledgeImportFixture f;
        f.model->startMonitoring();
        // No reply is scripted, so the refresh is still open when monitoring stops. Its late
        // answer is still taken in, which makes the running batch count as active, but it must not
        // plan a poll.
        f.model->stopMonitoring();
        f.repository.lists.answer(Ok{QList{importBatch(1, Status::running)}});
        EXPECT_EQ(f.model->pollDelay(), std::nullopt) << "stopped during a refresh";
        EXPECT_EQ(f.clock.pendingTimers(), 0);
        EXPECT_TRUE(f.model->hasActiveBatches());
    }
    {
        KnowledgeImportFixture f;
        f.model->startMonitoring();
        // The second call joins no queue and sends no request: it ends at once with success while
        // the first is still waiting for its answer.
        auto second = test::Pending<Result<void>>(f.model->refreshBatches());
        EXPECT_TRUE(second.done()) << "a refresh during a refresh";
        EXPECT_TRUE(second.value().ok());
        EXPECT_EQ(f.repository.lists.count(), 1);
        f.repository.lists.answer(Ok{QList<KnowledgeImportBatch>{}});
        EXPECT_FALSE(f.model->isRefreshing());
    }
    {
        KnowledgeImportFixture f;
        f.repository.lists.script(Ok{QList{importBatch(1, Status::running)}});
        f.model->startMonitoring();
        f.model->dispose();
        EXPECT_EQ(f.clock.pendingTimers(), 0) << "disposed";
        // The running batch had a poll due after 3 s, so 10 s is enough for a timer that outlived
        // dispose to show up as a second request.
        f.clock.advance(10s);
        EXPECT_EQ(f.repository.lists.count(), 1);
    }
}

TEST(KnowledgeImportMonitoringTest, ALoadedBatchReplacesItsRowInPlaceAndAnActiveOneStartsPolling)
{
    KnowledgeImportFixture f;
    // The tester follows the model's signals and aborts on a broken row contract, so it has to be
    // attached before the first rows arrive.
    QAbstractItemModelTester tester(f.model->batchList(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    f.repository.lists.script(Ok{QList{importBatch(1, Status::succeeded), importBatch(2, Status::failed)}});
    f.model->startMonitoring();
    // The spies are made after the first refresh, so they count just what loading a batch does to
    // the rows.
    QSignalSpy inserted(f.model->batchList(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changedRows(f.model->batchList(), &QAbstractItemModel::dataChanged);

    KnowledgeImportBatch reloaded = importBatch(2, Status::running);
    f.repository.batches.script(Ok{reloaded});
    auto loaded = test::Pending<Result<KnowledgeImportBatch>>(f.model->loadBatch(2));
    ASSERT_TRUE(loaded.done());

    ASSERT_EQ(f.model->batches().size(), 2);
    EXPECT_EQ(f.model->batches()[1], reloaded);
    EXPECT_EQ(inserted.size(), 0);
    ASSERT_EQ(changedRows.size(), 1);
    EXPECT_EQ(changedRows[0].at(0).toModelIndex().row(), 1);
    // Both listed batches were final, so nothing was being polled. The reloaded batch 2 is
    // running, and that alone starts polling at the shortest delay.
    EXPECT_EQ(delaySeconds(*f.model), 3);

    // A load that fails reports its error and adds no row for the unknown id 9.
    f.repository.batches.script(importFailure("gone"));
    auto failed = test::Pending<Result<KnowledgeImportBatch>>(f.model->loadBatch(9));
    EXPECT_EQ(f.model->errorText(), std::optional(u"Exception: gone"_qs));
    EXPECT_EQ(f.model->batches().size(), 2);
}

TEST(KnowledgeImportMonitoringTest, DismissalsHideAtOnceAndTheDeviceKeepsThe200Largest)
{
    KnowledgeImportFixture f;
    QAbstractItemModelTester tester(f.model->batchList(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<KnowledgeImportBatch> listed;
    for (qint64 id = 1; id <= 250; ++id)
        listed.append(importBatch(id, Status::succeeded));
    f.repository.lists.script(Ok{listed});
    f.model->startMonitoring();
    QSignalSpy removed(f.model->batchList(), &QAbstractItemModel::rowsRemoved);

    const int before = static_cast<int>(f.changes.size());
    f.model->dismissBatch(7);
    f.model->dismissBatch(7);
    EXPECT_EQ(f.changes.size(), before + 1) << "the same id twice tells once";
    ASSERT_EQ(removed.size(), 1);
    // Argument 1 of rowsRemoved is the first removed row. Ids start at 1 in list order, so id 7
    // sits in row 6.
    EXPECT_EQ(removed[0].at(1).toInt(), 6);
    EXPECT_EQ(f.storedDismissals(), QStringList{u"7"_qs});

    // Id 7 comes round again here and changes nothing, so the set in memory ends at 250 ids. The
    // stored list is in descending order and cut to 200 entries, from 250 down to 51.
    for (qint64 id = 1; id <= 250; ++id)
        f.model->dismissBatch(id);

    EXPECT_TRUE(f.model->batches().isEmpty());
    EXPECT_EQ(f.model->dismissedBatchIds().size(), 250);
    const QStringList stored = f.storedDismissals();
    ASSERT_EQ(stored.size(), 200);
    EXPECT_EQ(stored.first(), u"250"_qs);
    EXPECT_EQ(stored.last(), u"51"_qs);
}

TEST(KnowledgeImportMonitoringTest, TwoViewModelsMergeTheirDismissalsAndBadEntriesAreSkipped)
{
    KnowledgeImportFixture f;
    // The entries are written after f.model was built, so it has to pick them up later than its
    // construction. Of the five, "x", the empty text and "3.5" are no whole numbers and drop out,
    // leaving 4 and 2.
    ASSERT_TRUE(f.preferences
                    .set(QString::fromUtf16(KnowledgeImportDismissedIds::kPreferenceKey),
                         QStringList{u"4"_qs, u"x"_qs, u""_qs, u"3.5"_qs, u"2"_qs})
                    .ok());
    auto other = f.make();
    f.repository.lists.script(
        Ok{QList{importBatch(4, Status::queued), importBatch(3, Status::queued), importBatch(2, Status::queued)}});
    f.model->startMonitoring();
    EXPECT_EQ(f.model->dismissedBatchIds(), (QSet<qint64>{4, 2}));
    ASSERT_EQ(f.model->batches().size(), 1);
    EXPECT_EQ(f.model->batches()[0].id, 3);
    EXPECT_TRUE(f.model->hasActiveBatches()) << "dismissed batches still count";

    other->dismissBatch(10);
    // The other view model has just stored 10, which this one never dismissed. Its own write must
    // merge with what is stored, or 10 would be lost.
    f.model->dismissBatch(3);
    EXPECT_EQ(f.storedDismissals(), (QStringList{u"10"_qs, u"4"_qs, u"3"_qs, u"2"_qs}));

    // From here the preference cannot be written, yet the dismissal of 11 must still hold in
    // memory.
    f.preferences.refuseWrites(QString::fromUtf16(KnowledgeImportDismissedIds::kPreferenceKey));
    f.model->dismissBatch(11);
    EXPECT_TRUE(f.model->dismissedBatchIds().contains(11)) << "memory stays authoritative";
}

} // namespace
} // namespace vantoro
