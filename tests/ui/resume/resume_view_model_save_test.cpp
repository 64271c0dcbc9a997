/*
 * Checks how the view model queues saves of edited resumes. Each resume id has at most one save in
 * flight; edits made meanwhile wait, and only the newest of them is sent next. A failure stops the
 * sending for that resume until a retry, which sends the newest edit held. The tests start edits,
 * answer the recorded saves by hand and compare what was sent, what each caller was told and the
 * status shown.
 */
#include "support/pending.h"
#include "ui/resume/view_model_fixture.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::Pending;
using Saved = Pending<Result<void>>;

using test::kOther;
using test::kResume;

class ResumeSaveTest : public test::ViewModelFixture {
protected:
    // Starts one edit through the update command and returns its pending result, so that a test
    // can ask whether the caller has been answered yet.
    Saved edit(const QString& id, const QString& name)
    {
        return Saved(viewModel->updateResume().execute(id, draft(name)));
    }

    // Gives the id and resume of a save by the order it was sent, from 0. Answered saves stay in
    // the list, so indexes do not shift.
    [[nodiscard]] std::pair<QString, Resume> sent(int index) const { return repository.saves.argument(index); }

    const Error refused{makeFailure<StorageException>(u"the service refused the save"_qs)};
};

TEST_F(ResumeSaveTest, EditsDuringASaveSendOnlyTheNewestNext)
{
    EXPECT_TRUE(viewModel->canAnalyzeResume(kResume));
    EXPECT_FALSE(viewModel->hasPendingResumeSave(kResume));

    const Saved first = edit(kResume, u"一"_qs);
    const Saved second = edit(kResume, u"二"_qs);
    const Saved third = edit(kResume, u"三"_qs);

    // Three edits, one request: the first went out at once, and the other two wait behind it.
    ASSERT_EQ(repository.saves.count(), 1);
    EXPECT_EQ(sent(0), std::pair(kResume, draft(u"一"_qs)));
    EXPECT_EQ(viewModel->saveStatusFor(kResume), ResumeSaveStatus::saving);
    EXPECT_FALSE(viewModel->canAnalyzeResume(kResume));

    // Answering the first save sends the next one within the same call. The third edit has
    // replaced the second, so the second is never sent.
    repository.saves.answer(Ok{});
    ASSERT_EQ(repository.saves.count(), 2);
    EXPECT_EQ(sent(1), std::pair(kResume, draft(u"三"_qs)));
    // Even the first caller waits, although its own text is stored: a caller is answered only when
    // nothing newer is left to save.
    EXPECT_FALSE(first.done() || second.done() || third.done()) << "the newest edit is not stored yet";

    repository.saves.answer(Ok{});
    for (const Saved* save : {&first, &second, &third}) {
        ASSERT_TRUE(save->done());
        EXPECT_TRUE(save->value().ok());
    }
    // Three edits took two requests, and the last answer started no further one.
    EXPECT_EQ(repository.saves.count(), 2);
    EXPECT_EQ(viewModel->saveStatusFor(kResume), ResumeSaveStatus::idle);
    EXPECT_TRUE(viewModel->canAnalyzeResume(kResume));
}

TEST_F(ResumeSaveTest, ResumesSaveIndependently)
{
    const Saved mine = edit(kResume, u"一"_qs);
    const Saved other = edit(kOther, u"甲"_qs);
    ASSERT_EQ(repository.saves.count(), 2);
    EXPECT_EQ(sent(1), std::pair(kOther, draft(u"甲"_qs)));

    // Index 1 is the save of the other resume. A plain answer would go to the oldest waiting call,
    // which belongs to the first resume.
    repository.saves.answerAt(1, Ok{});

    EXPECT_TRUE(other.done());
    EXPECT_FALSE(mine.done());
    EXPECT_EQ(viewModel->saveStatusFor(kOther), ResumeSaveStatus::idle);
    EXPECT_EQ(viewModel->saveStatusFor(kResume), ResumeSaveStatus::saving);
}

TEST_F(ResumeSaveTest, FailedSaveHoldsLaterEditsUntilRetried)
{
    const Saved first = edit(kResume, u"一"_qs);
    repository.saves.answer(refused);

    ASSERT_TRUE(first.done());
    EXPECT_EQ(first.value().failure(), refused.error);
    EXPECT_EQ(viewModel->saveStatusFor(kResume), ResumeSaveStatus::error);
    EXPECT_EQ(viewModel->saveErrorFor(kResume), refused.error);
    // The failed edit is still unsaved, so it counts as pending, and analysis stays blocked.
    EXPECT_TRUE(viewModel->hasPendingResumeSave(kResume));
    EXPECT_FALSE(viewModel->canAnalyzeResume(kResume));

    // After a failure a new edit is answered at once with the earlier error and sends nothing. Its
    // text is kept all the same, replacing the failed one.
    const Saved held = edit(kResume, u"二"_qs);
    ASSERT_TRUE(held.done());
    EXPECT_EQ(held.value().failure(), refused.error);
    // Flushing does not count as a retry: it reports the stored error and leaves the count at 1.
    const Saved flushed(viewModel->flushResumeSave(kResume));
    ASSERT_TRUE(flushed.done());
    EXPECT_EQ(flushed.value().failure(), refused.error);
    EXPECT_EQ(repository.saves.count(), 1);
    EXPECT_EQ(viewModel->saveStatusFor(kResume), ResumeSaveStatus::error);

    const Saved retried(viewModel->retryResumeSave(kResume));
    ASSERT_EQ(repository.saves.count(), 2);
    // The retry sends the edit made after the failure, not the one that failed.
    EXPECT_EQ(sent(1), std::pair(kResume, draft(u"二"_qs)));
    EXPECT_EQ(viewModel->saveStatusFor(kResume), ResumeSaveStatus::saving);
    repository.saves.answer(Ok{});

    ASSERT_TRUE(retried.done());
    EXPECT_TRUE(retried.value().ok());
    EXPECT_EQ(viewModel->saveStatusFor(kResume), ResumeSaveStatus::idle);
    // The stored error is cleared once the retry succeeds.
    EXPECT_FALSE(viewModel->saveErrorFor(kResume));
    EXPECT_TRUE(viewModel->canAnalyzeResume(kResume));
}

TEST_F(ResumeSaveTest, FailedSaveKeepsTheNewerEditThatArrivedDuringIt)
{
    const Saved first = edit(kResume, u"一"_qs);
    const Saved second = edit(kResume, u"二"_qs);

    repository.saves.answer(refused);

    // One failure answers both callers, though only the first edit was sent.
    ASSERT_TRUE(first.done() && second.done());
    EXPECT_EQ(second.value().failure(), refused.error);
    EXPECT_EQ(repository.saves.count(), 1) << "nothing more is sent after a failure";
    const Saved retried(viewModel->retryResumeSave(kResume));
    ASSERT_EQ(repository.saves.count(), 2);
    // The second edit was held rather than lost, so one retry is enough to store the newest text.
    EXPECT_EQ(sent(1), std::pair(kResume, draft(u"二"_qs)));
    repository.saves.answer(Ok{});
    EXPECT_TRUE(retried.done());
    EXPECT_FALSE(viewModel->hasPendingResumeSave(kResume));
}

} // namespace
} // namespace vantoro
