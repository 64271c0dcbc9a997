/*
 * Checks what the resume list does with its records: looking up their summaries, opening one,
 * creating a blank one, and renaming or deleting through a dialog. Each action leaves a request
 * waiting in the scripted records repository, and the test's answer moves the action on to a
 * presenter call, a list reload or an error toast. Requests therefore have to be answered in the
 * order the model makes them. The constructor opens the list with records 1 and 2, and the dialog
 * tests run one body for both rename and delete.
 */
#include "support/eventually.h"
#include "ui/resume/list/resume_list_fixture.h"
#include "ui/core/ui/record_action_dialog_model.h"
#include "ui/resume/resume_view_model.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

// The general failure toast in the form errors() lists it, with the kind of toast in front of its
// text.
const QString kError = u"error: An error occurred, please try again later."_qs;

class ResumeListRecordsTest : public ResumeListFixture {
protected:
    ResumeListRecordsTest()
    {
        open();
        showRecords({record(1), record(2)});
    }

    // The cast gives null when the presenter holds another kind of model, which openTheDialog()
    // turns into a test failure.
    [[nodiscard]] RecordActionDialogModel* openDialog() const
    {
        return qobject_cast<RecordActionDialogModel*>(dialogs.viewModel());
    }
};

TEST_F(ResumeListRecordsTest, HandsTheLoadedIdsToTheSummariesOnceEach)
{
    const int listed = analyses.lists.count();
    EXPECT_GT(listed, 0) << "the loaded ids are looked up";

    // The reset makes the list ask for its first page again, and showRecords() answers that
    // request. Ids 2 and 1 were both looked up before, so the lookup count stays; id 3 further
    // down is new and raises it.
    model->resumes()->resetThreads();
    showRecords({record(2), record(1)});
    EXPECT_EQ(analyses.lists.count(), listed) << "the same ids in another order ask nothing new";

    model->resumes()->resetThreads();
    showRecords({record(3)});
    EXPECT_GT(analyses.lists.count(), listed);
}

TEST_F(ResumeListRecordsTest, OpensAFetchedRecordOnTheTabAsked)
{
    model->openResume(u"2"_qs, true);
    ASSERT_EQ(records.resumes.last(), u"2"_qs);
    // The second argument of record() gives the record its document. Without it the answer counts
    // as a failure, as the test of failed fetches shows.
    records.resumes.answer(Ok{record(2, true)});

    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown.back()->record.id, u"2"_qs);
    EXPECT_TRUE(presenter.shown.back()->onAnalysis);
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(ResumeListRecordsTest, ASecondTapWhileFetchingIsIgnoredWithoutAnError)
{
    model->openResume(u"1"_qs);
    // The fetch of record 1 is still unanswered, so this tap is dropped and not queued: one
    // request is made, and record 1 is what opens.
    model->openResume(u"2"_qs);
    EXPECT_EQ(records.resumes.count(), 1);
    records.resumes.answer(Ok{record(1, true)});

    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown.back()->record.id, u"1"_qs);
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(ResumeListRecordsTest, AFetchThatFailsOrHasNoDocumentOpensNothing)
{
    // A refused fetch and a record without a document must end alike. Toasts are cleared each
    // round so that one is expected each time, and the second round also shows that a failed fetch
    // does not block the next opening.
    for (const Result<Thread>& answer : {Result<Thread>(apiFailure(500)), Result<Thread>(Ok{record(1)})}) {
        notifications.shown.clear();
        model->openResume(u"1"_qs);
        records.resumes.answer(answer);
        EXPECT_TRUE(presenter.shown.empty());
        EXPECT_EQ(errors(), QStringList{kError});
    }
}

TEST_F(ResumeListRecordsTest, ABlankResumeIsCreatedReloadedAndOpenedOnItsContent)
{
    // Creation runs in steps, each waiting for the answer before it: the create returns id 5, the
    // starting content is saved, and record 5 is fetched.
    model->createBlankResume();
    EXPECT_TRUE(model->creating());
    model->createBlankResume();
    ASSERT_EQ(records.creates.count(), 1) << "a press while creating does nothing";
    EXPECT_EQ(records.creates.last(), u"Untitled resume"_qs);
    records.creates.answer(Ok{u"5"_qs});
    QCoreApplication::processEvents();
    ASSERT_TRUE(eventually([&] { return records.saves.count() == 1; }));
    const Resume created = records.saves.last().second;
    EXPECT_EQ(created.metadata.personalInfoSectionTitle, u"Personal Info"_qs);
    EXPECT_EQ(created.professionalExperience, QList<ResumeExperienceItem>{});
    EXPECT_EQ(created.customSections, QList<ResumeCustomSectionItem>{});
    records.saves.answer(Ok{});
    // This first fetch belongs to the creation and opens nothing by itself. The second one, waited
    // for next, leads to the single presenter call.
    records.resumes.answer(Ok{record(5, true)});

    ASSERT_TRUE(eventually([&] { return records.resumes.count() == 2; })) << "the new record is opened as any other";
    EXPECT_EQ(records.resumes.last(), u"5"_qs);
    EXPECT_EQ(records.pages.last(), 1) << "the list reloads from its first page";
    records.resumes.answer(Ok{record(5, true)});
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_FALSE(presenter.shown.back()->onAnalysis);
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(ResumeListRecordsTest, AFailedCreateShowsTheError)
{
    model->createBlankResume();
    records.creates.answer(apiFailure(500));
    EXPECT_TRUE(presenter.shown.empty());
    EXPECT_EQ(errors(), QStringList{kError});
}

struct RecordDialogCase {
    const char* name;
    bool rename;
};

// Hides behind three helpers whether a row renames or deletes, so one test body can submit, count
// and answer without knowing which repository call is meant.
class ResumeListRecordDialogTest : public ResumeListRecordsTest,
                                   public ::testing::WithParamInterface<RecordDialogCase> {
protected:
    void openTheDialog()
    {
        if (GetParam().rename)
            model->renameResume(u"2"_qs, u"简历 2"_qs);
        else
            model->deleteResume(u"2"_qs);
        ASSERT_NE(openDialog(), nullptr);
    }

    [[nodiscard]] int calls() const { return GetParam().rename ? records.titles.count() : records.deletions.count(); }

    bool answer(Result<void> reply)
    {
        return GetParam().rename ? records.titles.answer(std::move(reply)) : records.deletions.answer(std::move(reply));
    }
};

TEST_P(ResumeListRecordDialogTest, ClosesAndReloadsOnlyOnceTheServiceAgreed)
{
    openTheDialog();
    if (GetParam().rename) {
        EXPECT_EQ(openDialog()->property("initialText").toString(), u"简历 2"_qs);
    }
    bool closed = false;
    QObject::connect(openDialog(), &RecordActionDialogModel::succeeded, [&] { closed = true; });

    // The second submit comes while the first is unanswered and must be swallowed, which keeps the
    // call count at 1. The empty string matters for the rename, where it is sent on as the new
    // title.
    openDialog()->submit(QString());
    openDialog()->submit(QString());
    EXPECT_TRUE(openDialog()->running());
    ASSERT_EQ(calls(), 1) << "a press while the change runs does nothing";
    answer(apiFailure(500));
    EXPECT_FALSE(closed) << "a refused change keeps the dialog open";
    EXPECT_EQ(errors(), QStringList{kError});

    // Taken after the refused try, so the one extra page request is tied to the change that went
    // through. Submitting again on the same dialog also shows that a failure leaves it usable.
    const int pagesBefore = records.pages.count();
    openDialog()->submit(QString());
    answer(Ok{});
    EXPECT_TRUE(closed);
    EXPECT_EQ(records.pages.count(), pagesBefore + 1);
    EXPECT_EQ(records.pages.last(), 1);
    if (GetParam().rename) {
        EXPECT_EQ(records.titles.last(), (std::pair{u"2"_qs, QString()})) << "an empty title is sent as typed";
    } else {
        EXPECT_EQ(records.deletions.last(), u"2"_qs);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, ResumeListRecordDialogTest,
                         ::testing::Values(RecordDialogCase{"Rename", true}, RecordDialogCase{"Delete", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ResumeListRecordsTest, TheAddChoiceLeadsToItsFlow)
{
    model->addResume();
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.shown().last(), u"AddResumeSheet.qml"_qs) << "narrow windows ask in a sheet";
    // The value a dialog is closed with is the choice made. "blank" starts a create at once, while
    // the plain close() further down carries no choice.
    dialogs.close(u"blank"_qs);
    EXPECT_EQ(records.creates.count(), 1);

    model->setExpanded(true);
    model->addResume();
    EXPECT_EQ(dialogs.shown().last(), u"AddResumeDialog.qml"_qs);
    dialogs.close();
    EXPECT_EQ(records.creates.count(), 1) << "dismissing it does nothing";
    EXPECT_EQ(files.asked, 0);
}

} // namespace
} // namespace vantoro::test
