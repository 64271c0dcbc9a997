/*
 * Drives the screen model through picking a screenshot and through handing a finished analysis on.
 * The file chooser's answer is released by the test: a pick starts, the answer is completed with a
 * path or with nothing, and the task runs to its end. The outcome then shows in the repository's
 * uploads, the draft in the view model and the signal for read failures. Picked files are real
 * ones in a temporary directory.
 */
#include "domain/models/file_intake/file_intake_rule.h"
#include "held_file_chooser.h"
#include "scripted_jd_analysis_repository.h"
#include "support/eventually.h"
#include "support/png_bytes.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"
#include "ui/jd_analysis/jd_analysis_screen_model.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

// Returns the full path. The local file closes on return, which flushes the bytes before the path
// reaches the chooser.
QString screenshotFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

// Config and list requests are answered at once, while uploads have no handler here and stay open
// until the fixture ends them.
class JdAnalysisScreenModelTest : public testing::Test {
protected:
    JdAnalysisScreenModelTest()
    {
        repository.configs.respond = [](const auto&) {
            return std::optional<Result<JdAnalysisConfig>>(Ok{JdAnalysisConfig{.maxImages = 4, .maxImageBytes = 1000}});
        };
        repository.lists.respond
            = [](const int&) { return std::optional<Result<JdAnalysisAttemptList>>(Ok{JdAnalysisAttemptList{}}); };
    }
    // Screens made in a test are already gone here, while the repository is still alive, so the
    // requests left waiting can be ended.
    ~JdAnalysisScreenModelTest() override { repository.failWaiting(); }

    // Gives back a screen that has already started. By default it has no actions and is in create
    // mode.
    std::unique_ptr<JdAnalysisScreenModel> make(JdAnalysisScreenModel::Actions actions = {},
                                                JdAnalysisCompactMode mode = JdAnalysisCompactMode::create)
    {
        auto screen
            = std::make_unique<JdAnalysisScreenModel>(repository, clock, files, std::nullopt, mode, std::move(actions));
        screen->start();
        return screen;
    }

    // Declared first and so destroyed last; the files in it are removed with it.
    QTemporaryDir dir;
    ScriptedJdAnalysisRepository repository;
    VirtualClock clock;
    // Keeps a pick open until its answer is completed and counts how often it was opened.
    HeldFileChooser files;
};

TEST_F(JdAnalysisScreenModelTest, OnePickAtATimeAndThePickedScreenshotGoesToTheViewModel)
{
    const auto screen = make();
    screen->requestPickImage();
    // This request comes while the first pick is still open, so it must not open a second chooser.
    screen->requestPickImage();
    EXPECT_EQ(files.opened, 1);
    EXPECT_TRUE(screen->picking());

    files.answer->complete(screenshotFile(dir, u"Screen Shot.PNG"_qs, test::plainPng({4, 4}, Qt::gray)));
    // The test holds no task for this pick, so it polls until the upload reaches the repository.
    ASSERT_TRUE(eventually([this] { return repository.uploads.count() == 1; }));
    EXPECT_FALSE(screen->picking());
    EXPECT_EQ(repository.uploads.last().input.contentType, u"image/png"_qs);
    // The capital extension of the picked file is normalized: Screen Shot.PNG is kept as Screen
    // Shot.png.
    EXPECT_EQ(screen->viewModel()->images().front().name, u"Screen Shot.png"_qs);
}

TEST_F(JdAnalysisScreenModelTest, AnUnreadableFileIsToldOnceAndAHugeOneByTheDraftsMessage)
{
    const auto screen = make();
    int readFailures = 0;
    QObject::connect(screen.get(), &JdAnalysisScreenModel::imageReadFailed, [&readFailures] { ++readFailures; });

    auto unreadable = screen->pickImage();
    // The name says PNG but the content is no image, so the name alone does not carry the file
    // through.
    files.answer->complete(screenshotFile(dir, u"x.png"_qs, QByteArray("not an image")));
    runTask(std::move(unreadable));
    EXPECT_EQ(readFailures, 1);

    QFile huge(dir.filePath(u"huge.jpg"_qs));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // Resizing gives a file one byte over the intake rule's maximum without the test having to
    // build that content.
    ASSERT_TRUE(huge.resize(FileIntakeRule::jdImage().maxBytes() + 1));
    auto tooLarge = screen->pickImage();
    files.answer->complete(huge.fileName());
    runTask(std::move(tooLarge));
    // The count stays at 1 because an oversized file is told through the draft's message, not
    // through the signal.
    EXPECT_EQ(readFailures, 1);
    EXPECT_EQ(screen->viewModel()->lastError(), u"Screenshot file is too large."_qs);

    auto dismissed = screen->pickImage();
    // No path means the user closed the chooser, which is neither a failure nor an upload.
    files.answer->complete(std::nullopt);
    runTask(std::move(dismissed));
    EXPECT_EQ(readFailures, 1);
    EXPECT_EQ(repository.uploads.count(), 0);
}

TEST_F(JdAnalysisScreenModelTest, APickedFileThatIsNoScreenshotIsToldAndNothingIsRead)
{
    const QString tooLarge = u"Screenshot file is too large."_qs;
    QFile huge(dir.filePath(u"huge.png"_qs));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(FileIntakeRule::jdImage().maxBytes() + 1));
    // The folder has a name like a screenshot's, so only looking at the entry itself can tell the
    // difference.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.png"_qs));
    // Each row is reported in exactly one way: either the signal fires, or the draft gets a
    // message.
    const struct {
        const char* name;
        QString path;
        bool readError;
        QString draftMessage;
    } cases[] = {
        {"empty", screenshotFile(dir, u"empty.png"_qs, {}), true, {}},
        {"missing", dir.filePath(u"gone.png"_qs), true, {}},
        {"too large", huge.fileName(), false, tooLarge},
        {"a folder", dir.filePath(u"folder.png"_qs), true, {}},
    };
    for (const auto& c : cases) {
        // A new screen for each row keeps the message and the count of one row out of the next.
        const auto screen = make();
        int readFailures = 0;
        QObject::connect(screen.get(), &JdAnalysisScreenModel::imageReadFailed, [&readFailures] { ++readFailures; });
        auto pick = screen->pickImage();
        files.answer->complete(c.path);
        runTask(std::move(pick));
        EXPECT_EQ(readFailures, c.readError ? 1 : 0) << c.name;
        EXPECT_EQ(screen->viewModel()->lastErrorText(), c.draftMessage) << c.name;
        EXPECT_TRUE(screen->viewModel()->images().isEmpty()) << c.name;
        EXPECT_FALSE(screen->picking()) << c.name;
    }
    EXPECT_EQ(repository.uploads.count(), 0);
}

TEST_F(JdAnalysisScreenModelTest, AScreenshotPickedAfterTheScreenWentIsDropped)
{
    const auto screen = make();
    auto pick = screen->pickImage();
    // The screen goes while the chooser is still open, and the valid file arrives afterwards. The
    // pick must still run to its end and clear the picking state, but start no upload.
    screen->leave();
    files.answer->complete(screenshotFile(dir, u"a.png"_qs, test::plainPng({4, 4}, Qt::gray)));
    runTask(std::move(pick));

    EXPECT_EQ(repository.uploads.count(), 0);
    EXPECT_TRUE(screen->viewModel()->isDisposed());
    EXPECT_FALSE(screen->picking());
}

TEST_F(JdAnalysisScreenModelTest, AFinishedAnalysisGoesBackToThePickerOrIntoANewInterview)
{
    const InterviewJdAttachment attachment{.attemptId = 7, .title = u"Data"_qs};
    std::vector<QString> done;
    // Builds an action that notes its label and the attempt's id, such as picked:7.
    const auto record = [&done](const char* what) {
        return [&done, what](const InterviewJdAttachment& used) {
            done.push_back(QString::fromLatin1(what) + u':' + QString::number(used.attemptId));
        };
    };

    // This screen has both actions, and picking must win: one call records picked:7 and no
    // interview. The screen below has only the interview action and records interview:7.
    const auto picker = make({.pickAttachment = record("picked"), .startInterview = record("interview")});
    picker->useForInterview(attachment);
    const auto home = make({.startInterview = record("interview")});
    home->useForInterview(attachment);
    EXPECT_EQ(done, (std::vector<QString>{u"picked:7"_qs, u"interview:7"_qs}));
    EXPECT_TRUE(picker->picksForInterview());
    EXPECT_FALSE(home->picksForInterview());

    // The dashboard's app bar hands nothing on, whatever is shown.
    const auto dashboard = make({.startInterview = record("interview")}, JdAnalysisCompactMode::dashboard);
    dashboard->useCompactAttachment();
    EXPECT_EQ(done.size(), 2U);
}

} // namespace
} // namespace vantoro::test
