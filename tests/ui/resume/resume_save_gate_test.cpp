/*
 * Checks the gate that holds back a handoff, such as leaving a resume or starting an interview,
 * until the latest edit is saved. The gate passes at once when nothing was edited, waits for a
 * running save, and after a failed save asks the user whether to retry. Each confirmed retry sends
 * the newest edit again, and another failure brings the question back until the user declines or a
 * save succeeds. The first suite plays these paths from a table against a scripted repository and
 * dialog presenter; the second checks the wording for each language and handoff.
 */
#include "support/pending.h"
#include "support/scripted_dialog_presenter.h"
#include "ui/core/ui/confirm_dialog_model.h"
#include "ui/resume/resume_save_gate.h"
#include "ui/resume/view_model_fixture.h"
#include "ui/scoped_language.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantoro {
namespace {

using test::Pending;

using test::kResume;

// The state of the resume's saves at the moment the gate is called.
enum class Before { nothingEdited, saveRunning, saveFailed };

// A row holds one answer per dialog expected and one retry result per confirming answer. The last
// number counts every save sent, the first one included.
struct GateCase {
    const char* name;
    Before before;
    bool screenGone;
    // How the user closes each dialog, and how each retried save ends.
    std::vector<QVariant> answers;
    std::vector<bool> retriesSucceed;
    bool handedOff;
    int saves;
};

class ResumeSaveGateTest : public test::ViewModelFixture, public ::testing::WithParamInterface<GateCase> {
protected:
    const Error refused{makeFailure<StorageException>(u"the service refused the save"_qs)};
    test::ScriptedDialogPresenter dialogs;
};

TEST_P(ResumeSaveGateTest, HandsOffOnlyWhatIsSaved)
{
    const GateCase& row = GetParam();
    // A bare object stands for the screen, since what varies is whether it still exists. It is
    // declared before the gate and so outlives it in the rows that keep it.
    auto screen = std::make_unique<QObject>();
    std::vector<Pending<Result<void>>> edits;
    if (row.before != Before::nothingEdited)
        edits.emplace_back(viewModel->updateResume().execute(kResume, draft(u"一"_qs)));
    // The edit made after the refusal sends no request of its own: the Cancel row still counts one
    // save. It becomes the newest edit, which a retry has to send in place of the refused one.
    if (row.before == Before::saveFailed) {
        repository.saves.answer(refused);
        edits.emplace_back(viewModel->updateResume().execute(kResume, draft(u"二"_qs)));
    }
    // Destroyed before the gate is called, so the gate is handed a null screen.
    if (row.screenGone)
        screen.reset();

    const Pending<bool> gate(
        ensureResumeSavedBeforeHandoff(screen.get(), kResume, viewModel.get(), &dialogs, ResumeHandoff::leaving));
    // With a save still on its way the gate must neither pass nor ask. No dialog is expected in
    // this row, and the gate ends once the save is answered.
    if (row.before == Before::saveRunning) {
        EXPECT_FALSE(gate.done());
        repository.saves.answer(Ok{});
    }
    size_t retry = 0;
    for (const QVariant& answer : row.answers) {
        ASSERT_TRUE(dialogs.isOpen());
        EXPECT_TRUE(qobject_cast<ConfirmDialogModel*>(dialogs.viewModel()));
        dialogs.close(answer);
        // Both a plain false and the empty value of a tap outside count as declining. They use up
        // no retry result, and no save is sent for them.
        if (!ConfirmDialogModel::confirmed(answer))
            continue;
        ASSERT_EQ(repository.saves.waiting(), 1);
        EXPECT_EQ(repository.saves.last(), std::pair(kResume, draft(u"二"_qs))) << "the newest edit is retried";
        ASSERT_LT(retry, row.retriesSucceed.size());
        repository.saves.answer(row.retriesSucceed[retry++] ? Result<void>(Ok{}) : Result<void>(refused));
    }

    EXPECT_FALSE(dialogs.isOpen());
    // One dialog per scripted answer, so a question asked once too often fails here even if it was
    // closed again.
    EXPECT_EQ(static_cast<size_t>(dialogs.shown().size()), row.answers.size());
    ASSERT_TRUE(gate.done());
    EXPECT_EQ(gate.value(), row.handedOff);
    EXPECT_EQ(repository.saves.count(), row.saves);
}

// In RetryFailsThenSucceeds the first save is refused, the first retry is refused and asks again,
// and the second retry goes through: two dialogs, 1 + 2 = 3 saves, handed off. In ScreenGone the
// save failed too, but with no screen nothing is asked and the handoff is refused.
INSTANTIATE_TEST_SUITE_P(
    Gates, ResumeSaveGateTest,
    ::testing::Values(
        GateCase{"NothingEdited", Before::nothingEdited, false, {}, {}, true, 0},
        GateCase{"SaveRunning", Before::saveRunning, false, {}, {}, true, 1},
        GateCase{"Cancel", Before::saveFailed, false, {QVariant(false)}, {}, false, 1},
        GateCase{"TapOutside", Before::saveFailed, false, {QVariant()}, {}, false, 1},
        GateCase{"RetrySucceeds", Before::saveFailed, false, {QVariant(true)}, {true}, true, 2},
        GateCase{
            "RetryFailsThenCancel", Before::saveFailed, false, {QVariant(true), QVariant(false)}, {false}, false, 2},
        GateCase{"RetryFailsThenSucceeds",
                 Before::saveFailed,
                 false,
                 {QVariant(true), QVariant(true)},
                 {false, true},
                 true,
                 3},
        GateCase{"ScreenGone", Before::saveFailed, true, {}, {}, false, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct GateTextCase {
    const char* name;
    QString language;
    ResumeHandoff handoff;
    QString title;
    QString message;
    QString retry;
};

class ResumeSaveGateTextTest : public test::ViewModelFixture, public ::testing::WithParamInterface<GateTextCase> {
protected:
    // Held as a member, the language is in force before the test body makes the gate build its
    // dialog, and it stays so for the whole test.
    test::ScopedLanguage language{GetParam().language};
    test::ScriptedDialogPresenter dialogs;
};

TEST_P(ResumeSaveGateTextTest, DialogSaysWhatIsUnsavedInTheUsersLanguage)
{
    const GateTextCase& row = GetParam();
    // One refused save is enough to make the gate ask.
    const Pending<Result<void>> failed(viewModel->updateResume().execute(kResume, draft(u"一"_qs)));
    repository.saves.answer(Error{makeFailure<StorageException>(u"refused"_qs)});
    auto screen = std::make_unique<QObject>();

    const Pending<bool> gate(
        ensureResumeSavedBeforeHandoff(screen.get(), kResume, viewModel.get(), &dialogs, row.handoff));

    ASSERT_TRUE(dialogs.isOpen());
    // The texts are read as Qt properties by name, so a renamed property gives an empty string and
    // fails the comparison.
    const QObject* question = dialogs.viewModel();
    EXPECT_EQ(question->property("title").toString(), row.title);
    EXPECT_EQ(question->property("message").toString(), row.message);
    EXPECT_EQ(question->property("confirmText").toString(), row.retry);
    // Declining ends the gate, which would otherwise still be waiting for an answer when the test
    // finishes.
    dialogs.close(QVariant(false));
    EXPECT_TRUE(gate.done());
}

// Two languages times two handoffs. The title and the retry label change with the language alone,
// while the message also names what the user was about to do.
INSTANTIATE_TEST_SUITE_P(
    Languages, ResumeSaveGateTextTest,
    ::testing::Values(
        GateTextCase{"ChineseInterview", u"zh"_qs, ResumeHandoff::interview, u"最新修改还没有保存"_qs,
                     u"请先重试保存，再开始面试，让面试用上刚才的修改。"_qs, u"重试保存"_qs},
        GateTextCase{"ChineseLeaving", u"zh"_qs, ResumeHandoff::leaving, u"最新修改还没有保存"_qs,
                     u"请先重试保存，再离开这份简历，避免刚才的修改丢失。"_qs, u"重试保存"_qs},
        GateTextCase{"EnglishInterview", u"en"_qs, ResumeHandoff::interview, u"Your latest changes are not saved"_qs,
                     u"Retry saving before the interview so it uses your latest edits."_qs, u"Retry save"_qs},
        GateTextCase{"EnglishLeaving", u"en"_qs, ResumeHandoff::leaving, u"Your latest changes are not saved"_qs,
                     u"Retry saving before you leave this resume so your latest edits are not lost."_qs,
                     u"Retry save"_qs}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace vantoro
