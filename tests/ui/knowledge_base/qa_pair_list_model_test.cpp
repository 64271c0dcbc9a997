/*
 * Checks that the list model keeps the first appearance of each id, whether the repeat comes in
 * the same page or a later one, and that replacing the list forgets the old ids. Besides the
 * listed ids, the tests watch rowsInserted, since a view follows the model through its signals.
 */
#include "ui/knowledge_base/qa_pair_list_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

QList<QaPair> qaPairsWithIds(const QStringList& ids)
{
    QList<QaPair> pairs;
    for (const QString& id : ids)
        pairs.append({id, u"关键词 "_qs + id, u"答案"_qs});
    return pairs;
}

QStringList listedIds(const QaPairListModel& model)
{
    QStringList ids;
    for (const QaPair& item : model.items())
        ids.append(item.id);
    return ids;
}

QStringList numberedIds(int first, int count)
{
    QStringList ids;
    for (int n = first; n < first + count; ++n)
        ids.append(u"qa_"_qs + QString::number(n));
    return ids;
}

TEST(QaPairListModelTest, AnIdIsListedOnceWithinAPageAcrossPagesAndUntilAReplace)
{
    struct Step {
        bool replace;
        QStringList page;
        QStringList listed;
        int inserted; // rows in the step's insertion, 0 for none
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the replace case a and b are listed, then b alone replaces them. Appending a and b
    // afterwards adds only a, which lands behind b, so the order becomes b, a.
    const Case cases[] = {
        {"repeated in one page", {{false, {u"a"_qs, u"b"_qs, u"a"_qs}, {u"a"_qs, u"b"_qs}, 2}}},
        {"moved to the next page",
         {{false, {u"a"_qs, u"b"_qs}, {u"a"_qs, u"b"_qs}, 2},
          {false, {u"b"_qs, u"c"_qs}, {u"a"_qs, u"b"_qs, u"c"_qs}, 1},
          {false, {u"c"_qs, u"a"_qs}, {u"a"_qs, u"b"_qs, u"c"_qs}, 0}}},
        {"forgotten by a replace",
         {{false, {u"a"_qs, u"b"_qs}, {u"a"_qs, u"b"_qs}, 2},
          {true, {u"b"_qs}, {u"b"_qs}, 1},
          {false, {u"a"_qs, u"b"_qs}, {u"b"_qs, u"a"_qs}, 1}}},
        {"empty pages", {{false, {}, {}, 0}, {true, {}, {}, 0}, {false, {u"a"_qs}, {u"a"_qs}, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QaPairListModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        for (const Step& step : c.steps) {
            // Cleared for each step, so the count below belongs to that step alone.
            inserted.clear();
            if (step.replace)
                model.replace(qaPairsWithIds(step.page));
            else
                model.append(qaPairsWithIds(step.page));
            EXPECT_EQ(listedIds(model), step.listed);
            // New rows come in one insertion, and a page that brings nothing new must not signal
            // at all.
            ASSERT_EQ(inserted.size(), step.inserted > 0 ? 1 : 0);
            if (step.inserted > 0) {
                EXPECT_EQ(inserted[0].at(2).toInt() - inserted[0].at(1).toInt() + 1, step.inserted);
                // The inserted range has to end at the last row, so new items go to the end of the
                // list.
                EXPECT_EQ(inserted[0].at(2).toInt(), model.rowCount() - 1);
            }
        }
    }
}

TEST(QaPairListModelTest, ThousandsOfIdsPagedInAreAllKnownAfterTheIndexGrows)
{
    QaPairListModel model;
    // 150 pages of 20 ids, the last starting at 2981, give exactly 3,000.
    for (int first = 1; first <= 3000; first += 20)
        model.append(qaPairsWithIds(numberedIds(first, 20)));
    ASSERT_EQ(model.rowCount(), 3000);

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.append(qaPairsWithIds(numberedIds(1, 3000)));
    EXPECT_EQ(inserted.size(), 0);

    // The page holds 2990 to 3009 and then 1 to 5. Only 3001 to 3009 are new, so nine rows are
    // added, with known ids skipped on both sides of them.
    QStringList mixed = numberedIds(2990, 20);
    mixed.append(numberedIds(1, 5));
    model.append(qaPairsWithIds(mixed));
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(listedIds(model).mid(3000), numberedIds(3001, 9));
}

} // namespace
} // namespace vantoro
