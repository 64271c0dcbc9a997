/*
 * Tests how the detail host closes its panel and switches it to another record, both of which wait
 * on saves or fetches. open() gives the host a factory that builds a panel model for whichever
 * record and tab it receives, over a fixed list of two records. Tests start a close or switch
 * through the panel or the host, answer the dialog and the repository by hand, and read the
 * outcome from the host, the closing spy and the recorded notifications.
 */
#include "support/recording_notifications.h"
#include "ui/resume/list/resume_detail_host_model.h"
#include "ui/resume/resume_view_model.h"
#include "workspace_fixture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

// The panel over a wide list: it closes and switches only once the shown record is saved.
class ResumeDetailHostTest : public WorkspaceFixture {
protected:
    void open(ResumeWorkspaceTab::Value tab = ResumeWorkspaceTab::Analysis)
    {
        // The ids are neighbours, so list index 0 is kResume and index 1 is kResume + 1.
        const QList<Thread> records{record(kResume), record(kResume + 1, u"运营简历"_qs)};
        host = std::make_unique<ResumeDetailHostModel>(
            *resumes, dialogs, notifications,
            [this, records](Thread shown, ResumeWorkspaceTab::Value shownTab, ResumeDetailPanelModel::CloseAction close,
                            ResumeDetailPanelModel::SwitchAction switchTo) {
                // The id is read before shown is moved into the panel, and the analysis belongs to
                // the record passed in, not to the one the host started with.
                auto analysis = makeAnalysis(shown.id.toLongLong());
                return std::make_unique<ResumeDetailPanelModel>(dependencies(), std::move(shown), std::move(analysis),
                                                                std::move(close), shownTab, records,
                                                                std::move(switchTo));
            },
            record(), tab);
        closing = std::make_unique<QSignalSpy>(host.get(), &ResumeDetailHostModel::closeRequested);
    }

    // Open dialogs are refused first, so a gate still waiting on one ends while the host exists.
    // Events queued by the teardown then run before the fixture's members go.
    void TearDown() override
    {
        while (dialogs.isOpen())
            dialogs.close(QVariant(false));
        host.reset();
        QCoreApplication::processEvents();
    }

    // Queued events are delivered before the spy is read. The count must be exactly one, so a
    // close requested twice fails too.
    [[nodiscard]] bool closed()
    {
        QCoreApplication::processEvents();
        return closing->count() == 1;
    }

    RecordingNotifications notifications;
    std::unique_ptr<ResumeDetailHostModel> host;
    std::unique_ptr<QSignalSpy> closing;
};

TEST_F(ResumeDetailHostTest, EscapeWithAFailedEditAsksToRetryAndStaysUntilTheSaveWent)
{
    // The save fails before the panel opens, so the first close already meets an unsaved edit.
    failSave(u"改过"_qs);
    open();

    host->panel()->close();
    EXPECT_TRUE(host->blocked()) << "the panel takes no input while the gate runs";
    ASSERT_TRUE(dialogs.isOpen());
    dialogs.close(QVariant(false));
    EXPECT_FALSE(closed()) << "giving up keeps the panel";
    EXPECT_FALSE(host->blocked());

    // Accepting the retry starts a new save, and the close goes through once that save is
    // answered.
    host->close();
    ASSERT_TRUE(dialogs.isOpen());
    dialogs.close(QVariant(true));
    repository.saves.answer(Ok{});
    EXPECT_TRUE(closed());
}

TEST_F(ResumeDetailHostTest, SwitchingFetchesTheOtherRecordAndKeepsTheTab)
{
    open();
    ResumeDetailPanelModel* first = host->panel();

    host->switchTo(record(kResume), ResumeWorkspaceTab::Analysis);
    EXPECT_EQ(repository.resumes.count(), 0) << "the record shown is not fetched again";

    // The argument is an index into the list from open(), not an id: 1 means kResume + 1.
    first->switchToRecord(1);
    EXPECT_TRUE(first->busy());
    ASSERT_EQ(repository.resumes.count(), 1);
    repository.resumes.answer(Ok{record(kResume + 1, u"运营简历"_qs)});

    // The old panel has been replaced by now, so first is compared as an address and not read.
    EXPECT_NE(host->panel(), first);
    EXPECT_EQ(host->current().id, QString::number(kResume + 1));
    EXPECT_EQ(host->panel()->workspace()->selectedTab(), ResumeWorkspaceTab::Analysis);
    EXPECT_FALSE(host->blocked());
}

TEST_F(ResumeDetailHostTest, AFailedSwitchKeepsTheRecordAndSaysSo)
{
    open();
    ResumeDetailPanelModel* first = host->panel();
    host->switchTo(record(kResume + 1), ResumeWorkspaceTab::Content);
    repository.resumes.answer(Error{makeFailure<StorageException>(u"offline"_qs)});

    // The same address shows that the panel was kept and not rebuilt for the old record.
    EXPECT_EQ(host->panel(), first);
    EXPECT_EQ(host->current().id, QString::number(kResume));
    EXPECT_FALSE(first->busy());
    EXPECT_EQ(notifications.shown.size(), 1);
    // Checks the start of the message and leaves its wording free to change.
    EXPECT_TRUE(notifications.shown.value(0).startsWith(u"bar: "_qs));
}

} // namespace
} // namespace vantoro::test
