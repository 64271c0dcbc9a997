/*
 * Follows the analysis view model through loading, attaching screenshots, submitting and choosing
 * attempts. Calls that can finish are run to their end, while an attach or a slow load is held in
 * a local task until the test answers its request. Where rows need a clean draft, each builds its
 * own model over the shared repository, disposes it and ends its uploads before the next. Late
 * answers and answers out of order are given on purpose, to show which of them may still change
 * the state.
 */
#include "data/services/api/api_failure_message.h"
#include "jd_analysis_view_model_fixture.h"

namespace vantoro::test {
namespace {

using JdAnalysisViewModelTest = JdAnalysisViewModelFixture;

TEST_F(JdAnalysisViewModelTest, LoadTakesTheOptionsThenPageOneThenTheInitialAttempt)
{
    // Set before loading, because a detail without an entry would leave the request open and the
    // load unfinished.
    setDetail(4, Status::failed);
    // Attempt 4 is the second in the list, so showing it proves that the given id was used and not
    // the first entry.
    JdAnalysisViewModel opened(repository, clock, 4);
    runTask(opened.load());

    EXPECT_EQ(opened.config(), kConfig);
    EXPECT_EQ(opened.selectedTierId(), u"standard"_qs);
    EXPECT_EQ(opened.attempts(), listed);
    ASSERT_TRUE(opened.selectedAttempt());
    EXPECT_EQ(opened.selectedAttempt()->attemptId, 4);
    // The argument of a list request is the page number.
    EXPECT_EQ(repository.lists.last(), 1);
    EXPECT_FALSE(opened.isLoadingConfig() || opened.isLoadingAttempts() || opened.isLoadingAttempt());
    EXPECT_EQ(opened.lastError(), std::nullopt);

    // A tier the new options still offer stays chosen; one they dropped gives way to the first.
    opened.setSelectedTierId(u"deep"_qs);
    runTask(opened.load());
    EXPECT_EQ(opened.selectedTierId(), u"deep"_qs);
    opened.setSelectedTierId(u"gone"_qs);
    runTask(opened.load());
    EXPECT_EQ(opened.selectedTierId(), u"standard"_qs);
}

// One model serves every row, so each failure also has to replace the message of the one before.
TEST_F(JdAnalysisViewModelTest, AFailureShowsTheServicesMessageOrAFixedSentenceNeverTheReplyBody)
{
    struct Case {
        const char* name;
        Failure failure;
        QString shown;
    };
    // The first reply has status 200 but carries an error code and a message of its own, and only
    // that message is shown. The 502 page holds text that must not reach the user, so a fixed
    // sentence stands in for it, as it does for the network failure and the unreadable reply.
    const std::vector<Case> cases{
        {"message of the envelope", makeFailure<ApiError>(200, 40010, uR"({"code":40010,"msg":"额度已用完"})"_qs),
         u"额度已用完"_qs},
        {"server page", makeFailure<ApiError>(502, 0, u"<html>Bad gateway secret-trace</html>"_qs),
         QString::fromUtf16(kServiceFailureMessage)},
        {"network", ScriptedJdAnalysisRepository::offline(), QString::fromUtf16(kNetworkFailureMessage)},
        {"unreadable reply", makeFailure<FormatException>(u"Expected text at \"status\""_qs, u"x"_qs),
         QString::fromUtf16(kUnreadableReplyMessage)},
    };
    for (const Case& c : cases) {
        // Takes the place of the fixture's handler. The reference to the row stays valid because
        // the refresh runs to its end within this pass.
        repository.lists.respond
            = [&c](const int&) { return std::optional<Result<JdAnalysisAttemptList>>(Error{c.failure}); };
        runTask(model.refreshAttempts());
        EXPECT_EQ(model.lastError(), c.shown) << c.name;
        // This model has not loaded a list before, so a failed refresh leaves it empty.
        EXPECT_EQ(model.attempts(), QList<JdAnalysisAttemptSummary>()) << c.name;
    }
}

TEST_F(JdAnalysisViewModelTest, AFailedConfigLoadLeavesNoOptionsAndNoLimits)
{
    // The config handler reads this member on request, so it has to be changed before the load.
    config = Result<JdAnalysisConfig>(Error{ScriptedJdAnalysisRepository::offline()});
    runTask(model.load());

    EXPECT_EQ(model.config(), std::nullopt);
    EXPECT_TRUE(model.selectableTiers().isEmpty());
    EXPECT_EQ(model.selectedTierId(), std::nullopt);
    // Page 1 still loaded, and its success cleared the config's message.
    EXPECT_EQ(model.attempts(), listed);
    EXPECT_EQ(model.lastError(), std::nullopt);

    // The usual config allows two images of 100 bytes. Three of 1000 bytes each are accepted here
    // only because no config was loaded.
    for (int i = 0; i < 3; ++i)
        auto pending = attach(1'000);
    EXPECT_EQ(model.images().size(), 3);
}

TEST_F(JdAnalysisViewModelTest, AttachChecksTypeThenCountThenSize)
{
    runTask(model.load());
    struct Case {
        const char* name;
        int alreadyAttached;
        qsizetype size;
        QString type;
        std::optional<QString> message;
    };
    // A size of 100 meets the limit and passes, while 101 is refused. The type is compared with
    // its case, so image/PNG is not accepted. The last row breaks both the count and the size rule
    // and expects the count's message, which shows that the count is checked first.
    const std::vector<Case> cases{
        {"webp", 0, 10, u"image/webp"_qs, QString::fromUtf16(JdAnalysisViewModel::kUnsupportedImageMessage)},
        {"PNG in capitals", 0, 10, u"image/PNG"_qs, QString::fromUtf16(JdAnalysisViewModel::kUnsupportedImageMessage)},
        {"exactly the limit", 0, 100, u"image/jpeg"_qs, std::nullopt},
        {"a byte more", 0, 101, u"image/png"_qs, QString::fromUtf16(JdAnalysisViewModel::kScreenshotTooLargeMessage)},
        {"third image", 2, 10, u"image/png"_qs, QString::fromUtf16(JdAnalysisViewModel::kScreenshotLimitMessage)},
        {"too large and third", 2, 500, u"image/png"_qs,
         QString::fromUtf16(JdAnalysisViewModel::kScreenshotLimitMessage)},
    };
    for (const Case& c : cases) {
        // Each row needs a draft without images, since images left from an earlier row would count
        // against the limit.
        JdAnalysisViewModel draft(repository, clock);
        runTask(draft.load());
        for (int i = 0; i < c.alreadyAttached; ++i) {
            auto pending = draft.attachImage(QByteArray(5, 'x'), u"image/png"_qs, u"earlier.png"_qs);
            // A failed upload still counts against the limit.
            repository.uploads.answer(Error{ScriptedJdAnalysisRepository::offline()});
        }
        // The repository counts uploads over all rows, so only the difference belongs to this one.
        const int uploadsBefore = repository.uploads.count();
        auto attached = draft.attachImage(QByteArray(c.size, 'x'), c.type, u"shot"_qs);

        EXPECT_EQ(draft.lastError(), c.message) << c.name;
        EXPECT_EQ(repository.uploads.count() - uploadsBefore, c.message ? 0 : 1) << c.name;
        // A refused image is not added to the draft, while an accepted one appears at once, before
        // its upload has ended.
        EXPECT_EQ(draft.images().size(), c.alreadyAttached + (c.message ? 0 : 1)) << c.name;
        // Disposed before its upload fails, so the failure ends the open task without touching the
        // draft.
        draft.dispose();
        repository.uploads.failWaiting(ScriptedJdAnalysisRepository::offline());
    }
}

TEST_F(JdAnalysisViewModelTest, AnUploadEndsWithItsKeyOrItsFailureAndKeepsTheImage)
{
    runTask(model.load());
    // Both uploads stay open side by side. The answers below reach them in the order they were
    // started: the key goes to one.png, the failure to two.jpg.
    auto first = attach(10, u"image/png"_qs, u"one.png"_qs);
    auto second = attach(20, u"image/jpeg"_qs, u"two.jpg"_qs);
    ASSERT_EQ(model.images().size(), 2);
    EXPECT_TRUE(model.hasUploadingImages());
    EXPECT_NE(model.images()[0].localId, model.images()[1].localId);
    EXPECT_EQ(repository.uploads.argument(1).input.contentType, u"image/jpeg"_qs);
    EXPECT_EQ(repository.uploads.argument(1).input.bytes.size(), 20);

    repository.uploads.answer(Ok{u"key-1"_qs});
    EXPECT_EQ(model.images()[0].key, u"key-1"_qs);
    EXPECT_EQ(model.uploadProgress(), 1.0);
    // One upload has ended, but the second still counts as running.
    EXPECT_TRUE(model.hasUploadingImages());

    repository.uploads.answer(Error{makeFailure<JdAnalysisUploadHttpException>(403)});
    const JdAnalysisAttachedImage& failed = model.images()[1];
    EXPECT_FALSE(failed.uploading);
    EXPECT_EQ(failed.errorMessage, u"HttpException: JD image upload failed: 403"_qs);
    EXPECT_EQ(model.lastError(), failed.errorMessage);
    // An ended upload drops its cancellation handle, since nothing is left to cancel.
    EXPECT_EQ(failed.cancellation, nullptr);
    EXPECT_FALSE(model.hasUploadingImages());

    // The finished copy of a failed upload keeps an earlier key.
    const JdAnalysisAttachedImage uploaded = model.images()[0];
    EXPECT_EQ(uploaded.copyWith(u"later"_qs, std::nullopt).key, u"key-1"_qs);
}

TEST_F(JdAnalysisViewModelTest, RemovingAnUploadingImageCancelsItAndItsLateAnswerChangesNothing)
{
    runTask(model.load());
    auto kept = attach();
    auto removed = attach();
    const QString removedId = model.images()[1].localId;
    // Taken before the removal, because afterwards the image can no longer be reached through the
    // model.
    const auto handle = repository.uploads.argument(1).cancellation;

    model.removeImage(removedId);
    EXPECT_TRUE(handle->isCancelled());
    ASSERT_EQ(model.images().size(), 1);

    // Counted after the removal, so that only the late answer is measured.
    const int before = notifications;
    // Answers the second request while the first is still open, so it cannot be mistaken for the
    // kept image's answer.
    repository.uploads.answerAt(1, Ok{u"late-key"_qs});
    EXPECT_EQ(notifications, before);
    EXPECT_EQ(model.images().size(), 1);
    // The kept image is still uploading, so the late key did not land on the neighbor that
    // remained.
    EXPECT_TRUE(model.images()[0].uploading);

    repository.uploads.answerAt(0, Ok{u"key"_qs});
    model.removeImage(model.images()[0].localId);
    EXPECT_EQ(model.uploadProgress(), 0.0);
}

TEST_F(JdAnalysisViewModelTest, DisposingMidUploadCancelsItAndNothingIsToldAfterwards)
{
    runTask(model.load());
    auto pending = attach();
    const auto handle = repository.uploads.last().cancellation;

    model.dispose();
    EXPECT_TRUE(handle->isCancelled());
    // Counted after disposing. Three things then try to change the model: the late upload answer,
    // a refresh and an edit of the draft.
    const int before = notifications;
    const QList<JdAnalysisAttachedImage> images = model.images();
    repository.uploads.answer(Ok{u"key"_qs});
    runTask(model.refreshAttempts());
    model.setDraftText(u"later"_qs);

    EXPECT_EQ(notifications, before);
    // The flag stays as it was at disposal, because the late answer is no longer written into the
    // image.
    EXPECT_TRUE(model.images()[0].uploading);
    EXPECT_EQ(model.images()[0].key, images[0].key);
    EXPECT_EQ(model.draftText(), QString());
}

// Whitespace alone counts as no text, and an image still uploading has no key to send. The second
// row therefore gets the message for an empty draft, even though an upload is running. Once there
// is text, the running upload becomes the reason to refuse.
TEST_F(JdAnalysisViewModelTest, ASubmissionNeedsTextOrAnUploadedImageAndNoUploadRunning)
{
    runTask(model.load());
    struct Case {
        const char* name;
        QString text;
        bool uploadingImage;
        QString message;
    };
    const std::vector<Case> cases{
        {"blank", u"  \n\t"_qs, false, QString::fromUtf16(JdAnalysisViewModel::kEmptyDraftMessage)},
        {"only an uploading image", u" "_qs, true, QString::fromUtf16(JdAnalysisViewModel::kEmptyDraftMessage)},
        {"text and an uploading image", u"JD"_qs, true,
         QString::fromUtf16(JdAnalysisViewModel::kUploadsPendingMessage)},
    };
    for (const Case& c : cases) {
        JdAnalysisViewModel draft(repository, clock);
        draft.setDraftText(c.text);
        // Held outside the condition, so that the upload's task is kept until the end of the pass.
        std::optional<QCoro::Task<void>> upload;
        if (c.uploadingImage)
            upload.emplace(draft.attachImage(QByteArray(3, 'x'), u"image/png"_qs, u"a.png"_qs));
        runTask(draft.createAnalysis());
        EXPECT_EQ(draft.lastError(), c.message) << c.name;
        EXPECT_EQ(repository.creates.count(), 0) << c.name;
        draft.dispose();
        repository.uploads.failWaiting(ScriptedJdAnalysisRepository::offline());
    }
}

TEST_F(JdAnalysisViewModelTest, ASubmissionSendsTrimmedTextUploadedKeysAndTheTierAndKeepsTheDraft)
{
    runTask(model.load());
    model.setSelectedTierId(u"deep"_qs);
    model.setDraftText(u"  Data engineer\n"_qs);
    // One upload gets the key k1 and the next one fails. Only k1 may be sent, though both images
    // remain in the draft.
    auto uploaded = attach();
    repository.uploads.answer(Ok{u"k1"_qs});
    auto failed = attach();
    repository.uploads.answer(Error{ScriptedJdAnalysisRepository::offline()});
    // The model loads the attempt it has just created, so the detail of 9 must be ready for the
    // submission to finish.
    setDetail(9, Status::succeeded);
    // Two answers are scripted for two submissions in turn: the first succeeds and the second
    // fails as offline.
    repository.creates.script(Ok{JdAnalysisCreateResult{.attemptId = 9, .status = Status::queued}});
    repository.creates.script(Error{ScriptedJdAnalysisRepository::offline()});

    runTask(model.createAnalysis());
    const auto sent = repository.creates.argument(0);
    EXPECT_EQ(sent.jdText, u"Data engineer"_qs);
    EXPECT_EQ(sent.imageKeys, QStringList{u"k1"_qs});
    EXPECT_EQ(sent.tierId, u"deep"_qs);
    EXPECT_EQ(shownId(), 9);
    EXPECT_FALSE(model.isSubmitting());
    // Seen ended on its first load: not followed.
    EXPECT_FALSE(model.isFollowing());
    EXPECT_EQ(model.draftText(), u"  Data engineer\n"_qs);
    EXPECT_EQ(model.images().size(), 2);

    // The same instant again: still a new, larger request id.
    runTask(model.createAnalysis());
    const QString first = sent.requestId;
    const QString second = repository.creates.argument(1).requestId;
    // The id is the clock's milliseconds times 1000, which leaves room for further ids within the
    // same millisecond. At 5 ms the first would be 5000, and the next must be larger although the
    // clock has not moved.
    EXPECT_EQ(first, QString::number(clock.now().toMSecsSinceEpoch() * 1000));
    // Compared as numbers, because text order would rank 9 above 10.
    EXPECT_GT(second.toLongLong(), first.toLongLong());
    EXPECT_EQ(model.lastError(), QString::fromUtf16(kNetworkFailureMessage));
}

TEST_F(JdAnalysisViewModelTest, ANewAnalysisClearsTheShownAttemptAndKeepsTheDraft)
{
    setDetail(5, Status::succeeded);
    runTask(model.load());
    model.setDraftText(u"draft"_qs);
    // Finishes without waiting, since the detail of 5 was set beforehand; something must be shown
    // before it can be cleared.
    runTask(model.selectAttempt(5));
    ASSERT_EQ(shownId(), 5);

    model.startNewAnalysis();
    EXPECT_EQ(model.selectedAttempt(), std::nullopt);
    EXPECT_EQ(model.shownAttemptId(), std::nullopt);
    EXPECT_EQ(model.draftText(), u"draft"_qs);
}

TEST_F(JdAnalysisViewModelTest, ALaterChoiceWinsOverAnEarlierSlowerLoad)
{
    runTask(model.load());
    // Attempt 7 has no detail set, so this load stays open while the choice of 5 below finishes.
    auto slow = model.selectAttempt(7);
    setDetail(5, Status::succeeded);
    runTask(model.selectAttempt(5));
    // The answer for 7 arrives after 5 is already shown and must be dropped, or the screen would
    // jump back to the older choice.
    repository.details.answer(Ok{ScriptedJdAnalysisRepository::detail(7, Status::failed)});

    EXPECT_EQ(shownId(), 5);
    // The overtaken load must not leave the loading state on either.
    EXPECT_FALSE(model.isLoadingAttempt());
}

} // namespace
} // namespace vantoro::test
