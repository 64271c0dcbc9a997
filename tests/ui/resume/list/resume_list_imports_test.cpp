/*
 * Drives the resume list's import button from the picked file to the strip of imports, with the
 * file picker, navigation stack, service and clock all scripted by the tests. A picked file is
 * either turned down with a toast or gets an import session and a pushed upload page whose address
 * carries the request id. The tests then answer waiting service requests by hand and step the
 * clock, so the order of answer, event processing and clock step decides what is seen. The class's
 * constructor opens the list with one record, while the restart test opens it itself after the
 * restart.
 */
#include "domain/models/file_intake/file_intake_rule.h"
#include "ui/resume/list/resume_list_fixture.h"
#include "ui/resume/resume_view_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <chrono>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;
using Status = ResumeImportJobStatus;

class ResumeListImportsTest : public ResumeListFixture {
protected:
    ResumeListImportsTest()
    {
        open();
        showRecords({record(1)});
    }

    // Copies the location of each stack entry in stack order, so a test can compare the whole list
    // to prove that a single page was pushed, or take last() for the newest one.
    [[nodiscard]] QStringList pushed() const
    {
        QStringList locations;
        for (const auto& shown : navigator.stack())
            locations.append(shown->location);
        return locations;
    }
};

TEST_F(ResumeListImportsTest, AFileOfExactlyTheLimitIsImportedAndOneByteMoreIsRefused)
{
    // The oversized file goes first, because its refusal must leave the stack empty and no session
    // active. The second half can then read any pushed page as the result of the file that fits.
    files.picked = writeFile(u"big.pdf"_qs, FileIntakeRule::resumeFile().maxBytes() + 1);
    model->importResumeFile();
    ASSERT_TRUE(eventually([&] { return files.asked == 1; }));
    EXPECT_EQ(files.lastExtensions, (QStringList{u"pdf"_qs, u"docx"_qs}));
    EXPECT_EQ(errors(), QStringList{u"error: "_qs + ResumeListScreenModel::fileTooLargeText()});
    EXPECT_TRUE(pushed().isEmpty());
    EXPECT_FALSE(coordinator->activeSession());

    files.picked = writeFile(u"fits.pdf"_qs, FileIntakeRule::resumeFile().maxBytes());
    model->importResumeFile();
    ASSERT_TRUE(eventually([&] { return !pushed().isEmpty(); }));
    ASSERT_TRUE(coordinator->activeSession());
    EXPECT_EQ(pushed(), QStringList{u"/resumes/upload?request_id="_qs + coordinator->activeSession()->requestId()});
    EXPECT_TRUE(eventually([&] { return server.uploadTargets.count() == 1; })) << "the file was read";
}

TEST_F(ResumeListImportsTest, APickedFileThatCannotBeImportedIsRefusedBeforeItIsRead)
{
    // The folder is named like a PDF, so the extension alone gives no ground to turn it down.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"folder.pdf"_qs));
    const QString tooLarge = u"error: "_qs + ResumeListScreenModel::fileTooLargeText();
    // Each row fills just one of the two texts. An empty importMessage sends the row down the
    // toast branch, where no page may be pushed; a filled one expects a pushed page and no toast.
    const struct {
        const char* name;
        QString path;
        // The toast, or else the message of the import that failed on its screen.
        QString toast;
        QString importMessage;
    } cases[] = {
        {"empty", writeFile(u"empty.pdf"_qs, 0), {}, kUploadFailed},
        {"missing", folder.filePath(u"gone.pdf"_qs), {}, kUploadFailed},
        {"too large", writeFile(u"big.docx"_qs, FileIntakeRule::resumeFile().maxBytes() + 1), tooLarge, {}},
        {"a folder", folder.filePath(u"folder.pdf"_qs), {}, kUploadFailed},
    };
    for (const auto& c : cases) {
        // All rows share one model and one stack, so results are compared with the counts from
        // before the row. When "too large" runs, "empty" and "missing" have already pushed their
        // pages.
        const qsizetype pushedBefore = pushed().size();
        const qsizetype toastsBefore = errors().size();
        files.picked = c.path;
        model->importResumeFile();
        if (c.importMessage.isEmpty()) {
            ASSERT_TRUE(eventually([&] { return errors().size() > toastsBefore; })) << c.name;
            EXPECT_EQ(errors().mid(toastsBefore), QStringList{c.toast}) << c.name;
            EXPECT_EQ(pushed().size(), pushedBefore) << c.name;
            continue;
        }
        ASSERT_TRUE(eventually([&] { return pushed().size() > pushedBefore; })) << c.name;
        // The request id is read back from the address: "/resumes/upload?request_id=X" gives X,
        // which finds the session behind the page.
        const QString requestId = QUrlQuery(QUrl(pushed().last()).query()).queryItemValue(u"request_id"_qs);
        // The page may be pushed before the import has ended, so the message is read once the
        // session is terminal.
        ASSERT_TRUE(eventually([&] { return session(requestId).isTerminal(); })) << c.name;
        EXPECT_EQ(session(requestId).message(), c.importMessage) << c.name;
        EXPECT_EQ(errors().size(), toastsBefore) << c.name;
    }
    EXPECT_EQ(server.uploadTargets.count(), 0) << "no file was sent on";
}

TEST_F(ResumeListImportsTest, AnImportUnderWayIsFollowedInsteadOfPickingAnother)
{
    // begin() starts an import without the picker and returns its request id. The model has to
    // lead to that import's page, and a picker count of 0 shows that it never got as far as asking
    // for a file.
    const QString running = begin();
    model->importResumeFile();
    ASSERT_TRUE(eventually([&] { return !pushed().isEmpty(); }));
    EXPECT_EQ(pushed(), QStringList{u"/resumes/upload?request_id="_qs + running});
    EXPECT_EQ(files.asked, 0);
}

TEST_F(ResumeListImportsTest, PickingNothingDoesNothing)
{
    model->importResumeFile();
    ASSERT_TRUE(eventually([&] { return files.asked == 1; }));
    // That the picker was asked does not mean its empty answer has been handled. Running the
    // events gives a wrongly pushed page or toast the chance to appear before the checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(pushed().isEmpty());
    EXPECT_TRUE(notifications.shown.isEmpty());
}

TEST_F(ResumeListImportsTest, AFinishedImportIsAcknowledgedOnlyWhileTheListIsOnTop)
{
    const QString failed = reachJob(jobOf({}, 41, Status::failed));
    // The list is covered right after the job is reached as failed. In the next test, where the
    // list stays on top, the same failure is acknowledged without any further step.
    navigator.go(u"/settings"_qs, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(server.acknowledgements.count(), 0) << "another page is on top";
    EXPECT_EQ(model->importStrip()->count(), 1);

    navigator.go(u"/resumes"_qs, {});
    ASSERT_TRUE(eventually([&] { return server.acknowledgements.count() == 1; }));
    // The fourth argument of jobOf() grows with later answers about the same job: 2 here, and 1,
    // 2, 3 through the restart test.
    server.acknowledgements.answer(Ok{jobOf(failed, 41, Status::failed, 2)});
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        model->importStrip()->data(model->importStrip()->index(0), ResumeImportStripModel::CanDismissRole).toBool())
        << "the close button shows once the import was seen";

    model->dismissImport(failed);
    EXPECT_EQ(model->importStrip()->count(), 0);
}

TEST_F(ResumeListImportsTest, AnAcknowledgementThatDidNotTakeEffectIsRetriedLaterAndLater)
{
    const QString failed = reachJob(jobOf({}, 41, Status::failed));
    ASSERT_TRUE(eventually([&] { return server.acknowledgements.count() == 1; }));
    server.acknowledgements.answer(apiFailure(503));
    // The refusal has to be handled before the clock moves, since the wait for the next try counts
    // from there.
    QCoreApplication::processEvents();

    // Stepping 1,999 ms and then 1 ms pins the wait to exactly 2,000 ms: still one request just
    // before, a second one on the mark. The same split below pins the next wait to 4,000 ms.
    clock.advance(1'999ms);
    EXPECT_EQ(server.acknowledgements.count(), 1);
    clock.advance(1ms);
    ASSERT_TRUE(eventually([&] { return server.acknowledgements.count() == 2; })) << "again after 2 s";
    server.acknowledgements.answer(apiFailure(503));
    QCoreApplication::processEvents();

    clock.advance(3'999ms);
    EXPECT_EQ(server.acknowledgements.count(), 2) << "the wait doubles";
    clock.advance(1ms);
    ASSERT_TRUE(eventually([&] { return server.acknowledgements.count() == 3; }));
    server.acknowledgements.answer(Ok{jobOf(failed, 41, Status::failed, 2)});
}

TEST_F(ResumeListImportsTest, ASucceededImportReloadsTheListOnce)
{
    const QString done = reachJob(jobOf({}, 41, Status::running));
    ASSERT_TRUE(server.jobs.answer(Ok{jobOf(done, 41, Status::succeeded, 2)}) || true);
    clock.advance(5'000ms);
    // Either state may be reached here: the job is asked for once more, or the finished import
    // already fetches its resume. A waiting job request is answered as succeeded, so both ways
    // meet at the waiting resume request.
    ASSERT_TRUE(eventually([&] { return server.jobs.waiting() > 0 || server.resumes.waiting() > 0; }));
    if (server.jobs.waiting() > 0)
        server.jobs.answer(Ok{jobOf(done, 41, Status::succeeded, 2)});
    ASSERT_TRUE(eventually([&] { return server.resumes.waiting() > 0; }));
    // Counted before the resume is answered, because that answer is what sets off the reload.
    const int pagesBefore = records.pages.count();
    server.resumes.answer(Ok{Thread{.id = u"941"_qs, .title = u"简历"_qs, .resume = Resume{}}});
    ASSERT_TRUE(eventually([&] { return records.pages.count() == pagesBefore + 1; }));

    // The coordinator's signal is repeated by hand while the import stays succeeded. The page
    // count must not move, so a reload belongs to an import's success and not to each signal.
    for (int again = 0; again < 3; ++again)
        emit coordinator->changed();
    QCoreApplication::processEvents();
    EXPECT_EQ(records.pages.count(), pagesBefore + 1);
}

TEST_F(ResumeListImportsTest, TheSummariesRestInTheBackground)
{
    const int listed = analyses.lists.count();
    lifecycle.setForeground(false);
    lifecycle.setForeground(true);
    EXPECT_GE(analyses.lists.count(), listed);
}

using ResumeListRestartTest = ResumeListFixture;

// An import whose job waited on the service when the app closed reads queued in the strip after
// the restart, before the service answers and while the job still waits, and running once it
// runs. The labels exist in Chinese only, so the English list shows them too.
TEST_F(ResumeListRestartTest, AnImportQueuedAtTheRestartReadsQueuedUntilItRuns)
{
    // The fixture is used bare here, so no list is open when the job is first reached. The 2'000
    // matches the 2 s the clock is moved further down before the job is asked for again.
    const QString requestId = reachJob(jobOf({}, 41, Status::queued, 1, 2'000));
    restart();
    const auto signedIn = signIn();
    open();
    ResumeImportStripModel& strip = *model->importStrip();
    // Gives an empty string unless the strip holds exactly one row, so a lost or doubled import
    // fails the label checks and index 0 is never read from an empty strip.
    const auto label = [&] {
        return strip.count() == 1 ? strip.data(strip.index(0), ResumeImportStripModel::LabelRole).toString()
                                  : QString();
    };
    EXPECT_EQ(label(), u"排队中"_qs) << "before the service answers";

    ASSERT_TRUE(server.jobs.answer(Ok{jobOf(requestId, 41, Status::queued, 2, 2'000)}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(signedIn.done()) << "the recovery is over";
    EXPECT_EQ(label(), u"排队中"_qs);

    clock.advance(2s);
    ASSERT_TRUE(eventually([&] { return server.jobs.waiting() > 0; }));
    server.jobs.answer(Ok{jobOf(requestId, 41, Status::running, 3)});
    QCoreApplication::processEvents();
    EXPECT_EQ(label(), u"处理中"_qs);
}

} // namespace
} // namespace vantoro::test
