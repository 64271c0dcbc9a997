/*
 * Checks the list model that shows the attempts of a view model as rows. The fixture connects the
 * two and loads three attempts; each test then drives the view model and reads the rows, roles or
 * signals of the list. A Qt model tester watches the list throughout and aborts on a breach of the
 * item model rules.
 */
#include "../jd_analysis_view_model_fixture.h"
#include "ui/jd_analysis/views/jd_analysis_attempt_list_model.h"
#include "ui/scoped_language.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace vantoro::test {
namespace {

using Row = JdAnalysisAttemptListModel::Row;

class JdAnalysisAttemptListModelTest : public JdAnalysisViewModelFixture {
protected:
    JdAnalysisAttemptListModelTest()
    {
        // Newest first, with three different statuses, so that labels and tones can be told apart
        // by row.
        listed = {{.attemptId = 7, .status = Status::running, .title = u"Backend"_qs},
                  {.attemptId = 6, .status = Status::queued, .title = u"Data"_qs},
                  {.attemptId = 5, .status = Status::succeeded, .title = u"Mobile"_qs}};
        // The list is connected while the view model is still empty, so the rows arrive through
        // its change signals rather than by a first copy.
        list.setViewModel(&model);
        runTask(model.load());
    }

    [[nodiscard]] QList<qint64> highlighted() const
    {
        // Collects ids rather than a single id, so two rows marked at once would fail the
        // comparison.
        QList<qint64> ids;
        for (const Row& row : list.rows()) {
            if (row.highlighted)
                ids.append(row.attemptId);
        }
        return ids;
    }

    // The status words are compared in English. Members are built before the constructor body
    // runs, so the language is already set when the attempts load.
    const ScopedLanguage english{u"en"_qs};
    JdAnalysisAttemptListModel list;
    // Declared after the list it points to, so it is destroyed first.
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(JdAnalysisAttemptListModelTest, RowsCarryTitleStatusWordAndToneThroughTheRoles)
{
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.count(), 3);
    const auto at = [this](int row, JdAnalysisAttemptListModel::Role role) { return list.data(list.index(row), role); };
    EXPECT_EQ(at(0, JdAnalysisAttemptListModel::AttemptIdRole).toLongLong(), 7);
    EXPECT_EQ(at(0, JdAnalysisAttemptListModel::TitleRole).toString(), u"Backend"_qs);
    EXPECT_EQ(at(0, JdAnalysisAttemptListModel::StatusLabelRole).toString(), u"Analyzing"_qs);
    EXPECT_EQ(at(0, JdAnalysisAttemptListModel::ToneRole).value<AppBadgeTone::Value>(), AppBadgeTone::Live);
    EXPECT_EQ(at(1, JdAnalysisAttemptListModel::StatusLabelRole).toString(), u"Queued"_qs);
    EXPECT_EQ(at(2, JdAnalysisAttemptListModel::StatusLabelRole).toString(), u"Completed"_qs);
    EXPECT_EQ(at(2, JdAnalysisAttemptListModel::ToneRole).value<AppBadgeTone::Value>(), AppBadgeTone::Success);
    EXPECT_EQ(list.roleNames().value(JdAnalysisAttemptListModel::HighlightedRole), "highlighted");
}

TEST_F(JdAnalysisAttemptListModelTest, TheOpeningAttemptIsMarkedThenTheShownOneAndNoneOnTheForm)
{
    // The detail for 5 is set beforehand, so this selection finishes without the test answering
    // it.
    setDetail(5, Status::succeeded);
    runTask(model.selectAttempt(5));
    EXPECT_EQ(highlighted(), QList<qint64>{5});

    // While 6 opens it is the one marked, not the one still shown.
    auto opening = model.selectAttempt(6);
    EXPECT_EQ(highlighted(), QList<qint64>{6});
    // No detail was set for 6, so its request has been waiting; this answer lets the opening
    // finish.
    ASSERT_TRUE(repository.details.answer(Ok{ScriptedJdAnalysisRepository::detail(6, Status::queued)}));
    runTask(std::move(opening));
    EXPECT_EQ(highlighted(), QList<qint64>{6});

    // Back on the form no attempt is shown, so the mark has to go although the rows stay.
    model.startNewAnalysis();
    EXPECT_EQ(highlighted(), QList<qint64>{});

    // An attempt not in the list marks nothing.
    setDetail(9, Status::failed);
    runTask(model.selectAttempt(9));
    EXPECT_EQ(highlighted(), QList<qint64>{});
}

TEST_F(JdAnalysisAttemptListModelTest, AChangedStatusRepaintsItsRowOnlyAndANewSetResets)
{
    // The spies are made after the fixture's load, so the reset from the first fill is not
    // counted.
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy counts(&list, &JdAnalysisAttemptListModel::countChanged);

    // The same attempts come back, so a refresh that brings nothing new has to stay silent.
    runTask(model.refreshAttempts());
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(changes.size(), 0);

    // The ids and their order stay as they were, so only row 1 may change, and its label goes from
    // Queued to Analyzing.
    listed[1].status = Status::running;
    runTask(model.refreshAttempts());
    EXPECT_EQ(resets.size(), 0);
    ASSERT_EQ(changes.size(), 1);
    // The first argument of dataChanged is the top left index of the changed range.
    EXPECT_EQ(changes.first().at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(list.rows().at(1).statusLabel, u"Analyzing"_qs);

    // A new id changes the set of rows from three to four, so this time the model resets.
    listed.prepend({.attemptId = 8, .status = Status::queued, .title = u"New"_qs});
    runTask(model.refreshAttempts());
    EXPECT_EQ(resets.size(), 1);
    // One signal in total, so the two earlier refreshes, which kept three rows, sent none.
    EXPECT_EQ(counts.size(), 1);
    EXPECT_EQ(list.rows().first().attemptId, 8);

    // Disconnecting empties the list at once; the view model itself lives on and can still
    // refresh.
    list.setViewModel(nullptr);
    EXPECT_EQ(list.rowCount(), 0);
    // A view model the list no longer follows changes nothing in it.
    runTask(model.refreshAttempts());
    EXPECT_EQ(list.rowCount(), 0);
}

} // namespace
} // namespace vantoro::test
