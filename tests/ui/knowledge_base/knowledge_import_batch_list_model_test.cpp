/*
 * Checks that syncing the batch list to a new snapshot reaches views as exact row signals and not
 * as a reset. Each test syncs a starting list, attaches signal spies, syncs the next list, and
 * then compares the signals and the rows. Batches are matched by id: a different set or order of
 * ids gives removals, insertions or moves, and a changed field under the same id gives
 * dataChanged.
 */
#include "ui/knowledge_base/knowledge_import_batch_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

QList<KnowledgeImportBatch> batchesWithIds(const QList<qint64>& ids,
                                           KnowledgeImportBatchStatus status = KnowledgeImportBatchStatus::queued)
{
    QList<KnowledgeImportBatch> batches;
    for (const qint64 id : ids)
        batches.append({.id = id, .status = status});
    return batches;
}

// Reads the ids through data() and the role, as a view does, so the test covers what the model
// exposes.
QList<qint64> rowIds(const KnowledgeImportBatchListModel& model)
{
    QList<qint64> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.data(model.index(row), KnowledgeImportBatchListModel::BatchIdRole).toLongLong());
    return ids;
}

TEST(KnowledgeImportBatchListModelTest, EachChangeArrivesAsTheFewestExactRowSignals)
{
    struct Case {
        const char* name;
        QList<qint64> before;
        QList<qint64> after;
        int removed;
        int inserted;
        int moved;
    };
    // Counts are signals, and removals and insertions come one row at a time: replacing {3, 2}
    // with {5, 4} gives two of each. Turning {3, 2, 1} into {1, 3, 2} takes one move, batch 1 to
    // the front, where moving 3 and 2 down would take two.
    const std::vector<Case> cases{
        {"a new batch in front", {3, 2, 1}, {4, 3, 2, 1}, 0, 1, 0},
        {"a dismissed batch in the middle", {3, 2, 1}, {3, 1}, 1, 0, 0},
        {"the service's new order", {3, 2, 1}, {1, 3, 2}, 0, 0, 1},
        {"all replaced", {3, 2}, {5, 4}, 2, 2, 0},
        {"unchanged", {3, 2, 1}, {3, 2, 1}, 0, 0, 0},
        {"from nothing", {}, {2, 1}, 0, 2, 0},
    };
    for (const Case& c : cases) {
        KnowledgeImportBatchListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.sync(batchesWithIds(c.before));
        // Attached after the first sync, so filling the list is not counted.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        model.sync(batchesWithIds(c.after));

        EXPECT_EQ(rowIds(model), c.after) << c.name;
        EXPECT_EQ(removed.size(), c.removed) << c.name;
        EXPECT_EQ(inserted.size(), c.inserted) << c.name;
        EXPECT_EQ(moved.size(), c.moved) << c.name;
        EXPECT_EQ(reset.size(), 0) << c.name;
        // The batches differ in id alone, so rows that stay or move must not be announced as
        // changed.
        EXPECT_EQ(changed.size(), 0) << c.name;
    }
}

TEST(KnowledgeImportBatchListModelTest, AChangedBatchIsAnnouncedInItsRow)
{
    KnowledgeImportBatchListModel model;
    model.sync(batchesWithIds({3, 2, 1}));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    auto after = batchesWithIds({3, 2, 1});
    after[1].status = KnowledgeImportBatchStatus::succeeded;
    after[1].source = KnowledgeImportBatchSource{{{u"notes.pdf"_qs}}};

    model.sync(after);

    // Two fields of the batch changed, yet one signal covers the row. Row 1 holds batch 2.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0].at(0).toModelIndex().row(), 1);
    EXPECT_EQ(model.data(model.index(1), KnowledgeImportBatchListModel::FileNameRole).toString(), u"notes.pdf"_qs);
    EXPECT_EQ(model.data(model.index(1), KnowledgeImportBatchListModel::StatusRole).value<KnowledgeImportBatchStatus>(),
              KnowledgeImportBatchStatus::succeeded);
}

} // namespace
} // namespace vantoro
