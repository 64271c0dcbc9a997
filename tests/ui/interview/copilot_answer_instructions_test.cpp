// The answer prompts: their rules, the neighbour chosen on removal, writes in order that
// can be held, the rollback of a failed write, and the message only the newest change sends.

#include "copilot_fixture.h"
#include "support/pending.h"
#include "support/run_task.h"
#include "ui/interview/answer_instruction_storage.h"
#include "ui/interview/copilot_answer_instructions.h"
#include "ui/interview/copilot_settings.h"
#include "utils/general_exception.h"

#include <gtest/gtest.h>

#include <deque>

namespace vantoro {
namespace {

using Instruction = InterviewAnswerInstruction;
using Rule = InterviewAnswerInstructionValidationFailure;

// Stored prompts whose writes wait until the test lets them through, and can be refused.
class HeldStorage final : public AnswerInstructionStorage {
public:
    QCoro::Task<Result<QList<Instruction>>> readInstructions() override
    {
        // Waits only when asked to, so a test can act while a load is halfway through.
        if (holdRead)
            static_cast<void>(co_await heldRead.future());
        co_return Ok{list};
    }
    QCoro::Task<Result<std::optional<QString>>> readCurrentId() override
    {
        // Counted so that a test can tell whether a load went on after the list was read.
        ++currentIdReads;
        co_return Ok{currentId};
    }

    // The list is taken by value: the coroutine keeps its own copy, which outlives the caller's
    // while the write is held.
    QCoro::Task<Result<void>> writeInstructions(QList<Instruction> value) override
    {
        // Refusal is looked up after the gate, so the flag's value at release counts, not its
        // value when the write was asked for.
        co_await gate(u"list"_qs);
        if (refuseList)
            co_return Error{makeFailure<GeneralException>(u"Failed to save interview answer instructions"_qs)};
        list = value;
        co_return Ok{};
    }
    QCoro::Task<Result<void>> writeCurrentId(std::optional<QString> id) override
    {
        co_await gate(u"id"_qs);
        if (refuseId)
            co_return Error{
                makeFailure<GeneralException>(u"Failed to save current interview answer instruction id"_qs)};
        // No id is stored as an empty one, so a chosen default differs from an id that was never
        // written.
        currentId = id.value_or(QString());
        co_return Ok{};
    }

    // Lets the oldest held write go on.
    void releaseOne()
    {
        // Taken out of the queue before it is completed, because completing resumes the writer at
        // once and it may queue its next write here. The queue must not be empty.
        Completer<bool> next = held.front();
        held.pop_front();
        next.complete(true);
    }

    QList<Instruction> list;
    std::optional<QString> currentId;
    // The list's read waits for `heldRead`.
    bool holdRead = false;
    Completer<bool> heldRead;
    int currentIdReads = 0;
    bool hold = false;
    bool refuseList = false;
    bool refuseId = false;
    // Names each write in the order it began, refused and held ones included.
    QStringList writes;
    std::deque<Completer<bool>> held;

private:
    // Notes the write, then lets it pass or parks it. The note comes before the wait, so a held
    // write already shows in the record.
    QCoro::Task<void> gate(QString what)
    {
        writes << what;
        if (!hold)
            co_return;
        Completer<bool> wait;
        // The queue gets a copy that shares its state with this one: completing the copy wakes the
        // wait below.
        held.push_back(wait);
        static_cast<void>(co_await wait.future());
    }
};

// Prompts made without a description share the same text, so two of them differ only in id and
// name.
Instruction prompt(const QString& id, const QString& description = u"Be brief"_qs)
{
    return Instruction(u"Prompt "_qs + id, description, id);
}

// Flattens a result into one comparable word: "true" or "false" for a success, the broken rule's
// name for a validation failure, and the failure's own text for anything else.
QString failureOf(const Result<bool>& result)
{
    if (!result.error())
        return result.value() ? u"true"_qs : u"false"_qs;
    const auto* rule = dynamic_cast<const InterviewAnswerInstructionValidationException*>(result.failure().get());
    return rule ? name(rule->failure()) : result.failure()->toString();
}

// Runs the prompts against real settings, a held storage and a link that records what is sent. The
// prompts come last because they are built from the three members before them.
class CopilotAnswerInstructionsTest : public ::testing::Test {
protected:
    QStringList ids() const
    {
        QStringList ids;
        for (const Instruction& item : prompts.interviewAnswerInstructions())
            ids << item.id();
        return ids;
    }
    // No current prompt reads as "default".
    QString currentId() const
    {
        const auto& current = settings.record().currentInterviewAnswerInstruction;
        return current ? current->id() : u"default"_qs;
    }
    // Fills the storage and loads it as a start would. The record of writes is cleared afterwards
    // because loading may itself store a corrected id; messages are not cleared, so tests that
    // count them do that themselves.
    void seed(const QStringList& seeded, const QString& current)
    {
        for (const QString& id : seeded)
            storage.list << prompt(id);
        storage.currentId = current;
        ASSERT_TRUE(test::runTask(prompts.load()).ok());
        storage.writes.clear();
    }

    test::CopilotServicesFixture services;
    HeldStorage storage;
    QList<InterviewCopilotInSessionSettings> sent;
    bool connected = true;
    // While disconnected, a message is neither recorded nor reported as sent.
    CopilotSessionLink link{
        .isConnected = [this] { return connected; },
        .send =
            [this](const InterviewCopilotInSessionSettings& message) {
                if (connected)
                    sent << message;
                return connected;
            },
    };
    CopilotSettings settings{{.appSettings = services.appSettings,
                              .preferences = services.interviewPreferences,
                              .catalogs = services.interviews},
                             link,
                             true};
    CopilotAnswerInstructions prompts{storage, settings, link};
};

TEST_F(CopilotAnswerInstructionsTest, NamesAndDescriptionsKeepTheirLimitsInCodePoints)
{
    // One code point but two UTF-16 units: 31 letters and this make 33 units, yet 32 characters,
    // and are accepted.
    const QString astral = QString::fromUcs4(U"\U0001F600");
    struct Case {
        QString name;
        QString description;
        const char16_t* expected;
    };
    const Case cases[] = {
        {QString(32, u'n'), QString(500, u'd'), u"true"},
        {QString(31, u'n') + astral, QString(499, u'd') + astral, u"true"},
        {QString(33, u'n'), u"d"_qs, u"nameTooLong"},
        {u"n"_qs, QString(501, u'd'), u"descriptionTooLong"},
        {u"   "_qs, u"d"_qs, u"emptyName"},
        {u"n"_qs, u" \t"_qs, u"emptyDescription"},
    };
    // All rows add to the same prompts, so what the accepted ones leave behind is counted after
    // the loop.
    for (const Case& c : cases) {
        EXPECT_EQ(failureOf(test::runTask(prompts.addInterviewAnswerInstruction(Instruction(c.name, c.description)))),
                  QString::fromUtf16(c.expected))
            << c.name.size() << " / " << c.description.size();
    }
    // Only the two accepted rows stayed. They were made without an id and did not clash, so each
    // was given its own.
    EXPECT_EQ(prompts.interviewAnswerInstructions().size(), 2);
    // Adding a stored prompt again brings its id along, which is refused without changing the
    // list.
    EXPECT_EQ(
        failureOf(test::runTask(prompts.addInterviewAnswerInstruction(prompts.interviewAnswerInstructions().first()))),
        u"duplicateId"_qs);
    EXPECT_EQ(prompts.interviewAnswerInstructions().size(), 2);
}

TEST_F(CopilotAnswerInstructionsTest, TheFirstPromptBecomesCurrentAndIsSent)
{
    EXPECT_EQ(failureOf(test::runTask(prompts.addInterviewAnswerInstruction(prompt(u"a"_qs, u" Use STAR "_qs)))),
              u"true"_qs);
    EXPECT_EQ(currentId(), u"a"_qs);
    ASSERT_EQ(sent.size(), 1);
    // The stored description was " Use STAR "; the message carries it without the outer spaces.
    EXPECT_EQ(sent.last(), InterviewCopilotInSessionSettings{.answerInstruction = u"Use STAR"_qs});
    // With a current prompt in place, a further one is stored but neither chosen nor sent.
    EXPECT_EQ(failureOf(test::runTask(prompts.addInterviewAnswerInstruction(prompt(u"b"_qs)))), u"true"_qs);
    EXPECT_EQ(currentId(), u"a"_qs);
    EXPECT_EQ(sent.size(), 1);
    EXPECT_EQ(storage.currentId, u"a"_qs);
    EXPECT_EQ(storage.list.size(), 2);
}

TEST_F(CopilotAnswerInstructionsTest, RemovingTheCurrentPromptChoosesItsNeighbour)
{
    struct Case {
        QStringList listed;
        QString current;
        QString removed;
        QString nextCurrent;
        QString sentText;
    };
    // The prompt after the removed one takes over: removing b from a, b, c gives c. Removing the
    // last, c, falls back to the one before, b, and an emptied list falls back to the default.
    const Case cases[] = {
        {{u"a"_qs, u"b"_qs, u"c"_qs}, u"b"_qs, u"b"_qs, u"c"_qs, u"Be brief"_qs},
        {{u"a"_qs, u"b"_qs, u"c"_qs}, u"c"_qs, u"c"_qs, u"b"_qs, u"Be brief"_qs},
        {{u"a"_qs}, u"a"_qs, u"a"_qs, u"default"_qs, QString()},
    };
    for (const Case& c : cases) {
        // The prompts are new for each row, but settings, storage and link are shared, so loading
        // has to replace the choice the row before left.
        CopilotAnswerInstructions fresh{storage, settings, link};
        storage.list.clear();
        for (const QString& id : c.listed)
            storage.list << prompt(id);
        storage.currentId = c.current;
        ASSERT_TRUE(test::runTask(fresh.load()).ok());
        // Cleared after loading, so that only the removal's own message is counted.
        sent.clear();
        EXPECT_EQ(failureOf(test::runTask(fresh.removeInterviewAnswerInstruction(prompt(c.removed)))), u"true"_qs);
        EXPECT_EQ(currentId(), c.nextCurrent) << c.removed.toStdString();
        ASSERT_EQ(sent.size(), 1);
        // Falling back to the default still sends a message, with an empty text.
        EXPECT_EQ(sent.last().answerInstruction, c.sentText);
    }
}

TEST_F(CopilotAnswerInstructionsTest, EditsSendOnlyANewDescriptionOfTheCurrentPrompt)
{
    seed({u"a"_qs, u"b"_qs}, u"a"_qs);
    sent.clear();
    // Only the name changes here, and the name is not part of what is sent.
    ASSERT_TRUE(test::runTask(prompts.updateInterviewAnswerInstruction(prompt(u"a"_qs),
                                                                       Instruction(u"Renamed"_qs, u"Be brief"_qs)))
                    .ok());
    EXPECT_TRUE(sent.isEmpty());
    // The description is new, but b is not the current prompt.
    ASSERT_TRUE(
        test::runTask(prompts.updateInterviewAnswerInstruction(prompt(u"b"_qs), Instruction(u"b"_qs, u"Other"_qs)))
            .ok());
    EXPECT_TRUE(sent.isEmpty());
    // The prompt passed in still has its old name, so the stored one is found by id.
    ASSERT_TRUE(test::runTask(prompts.updateInterviewAnswerInstruction(prompt(u"a"_qs),
                                                                       Instruction(u"Renamed"_qs, u"Be bold"_qs)))
                    .ok());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.last().answerInstruction, u"Be bold"_qs);
    // The replacement was made without an id; the edited prompt keeps its own.
    EXPECT_EQ(prompts.interviewAnswerInstructions().first().id(), u"a"_qs);
    // An unknown prompt, or choosing the one already current, gives false: nothing changed, but
    // nothing failed either.
    EXPECT_EQ(failureOf(test::runTask(prompts.updateInterviewAnswerInstruction(prompt(u"zz"_qs), prompt(u"zz"_qs)))),
              u"false"_qs);
    EXPECT_EQ(failureOf(test::runTask(prompts.selectInterviewAnswerInstruction(prompt(u"a"_qs)))), u"false"_qs);
}

TEST_F(CopilotAnswerInstructionsTest, LoadingReplacesAStaleIdAndKeepsAChosenDefault)
{
    // The stored id matches no listed prompt, so the first one is taken and its id written back.
    seed({u"a"_qs, u"b"_qs}, u"gone"_qs);
    EXPECT_EQ(currentId(), u"a"_qs);
    EXPECT_EQ(storage.currentId, u"a"_qs);

    CopilotAnswerInstructions again{storage, settings, link};
    // An empty id is a deliberate choice of the default and must not be replaced like a stale one.
    // The shared settings still hold a from the first load, so reading "default" shows that this
    // load set it.
    storage.currentId = QString();
    ASSERT_TRUE(test::runTask(again.load()).ok());
    EXPECT_EQ(currentId(), u"default"_qs);
    EXPECT_EQ(storage.currentId, QString());
}

TEST_F(CopilotAnswerInstructionsTest, PromptsThatGoWhileTheirListIsReadReadNothingMore)
{
    storage.list << prompt(u"a"_qs);
    storage.holdRead = true;
    // Held by pointer so that the object can be destroyed while its load is still suspended in the
    // list read.
    auto gone = std::make_unique<CopilotAnswerInstructions>(storage, settings, link);
    test::Pending<Result<void>> loading(gone->load());
    ASSERT_FALSE(loading.done());

    // The object goes before the read is completed, so the load resumes with its owner already
    // gone. It must end without touching that owner, and still report success.
    gone.reset();
    storage.heldRead.complete(true);

    ASSERT_TRUE(loading.done());
    EXPECT_TRUE(loading.value().ok());
    EXPECT_EQ(storage.currentIdReads, 0);
}

TEST_F(CopilotAnswerInstructionsTest, AFailedListWriteRollsTheListBack)
{
    seed({u"a"_qs}, u"a"_qs);
    storage.refuseList = true;
    EXPECT_EQ(failureOf(test::runTask(prompts.addInterviewAnswerInstruction(prompt(u"b"_qs)))),
              u"Exception: Failed to save interview answer instructions"_qs);
    EXPECT_EQ(ids(), QStringList{u"a"_qs});

    // A refused id after a stored list stores the previous pair again.
    storage.refuseList = false;
    storage.refuseId = true;
    EXPECT_TRUE(test::runTask(prompts.removeInterviewAnswerInstruction(prompt(u"a"_qs))).error());
    EXPECT_EQ(ids(), QStringList{u"a"_qs});
    EXPECT_EQ(currentId(), u"a"_qs);
    // The removal had already stored an empty list, so one entry here means the old list was
    // written again.
    EXPECT_EQ(storage.list.size(), 1);
    // The first "list" is the refused add. The removal then writes list and id, and the undo
    // writes both once more. That last id is refused as well, but the stored one had never
    // changed.
    EXPECT_EQ(storage.writes, (QStringList{u"list"_qs, u"list"_qs, u"id"_qs, u"list"_qs, u"id"_qs}));
}

TEST_F(CopilotAnswerInstructionsTest, HeldWritesRunInOrderAndOnlyTheNewestChangeSendsOrRollsBack)
{
    seed({u"a"_qs, u"b"_qs, u"c"_qs}, u"a"_qs);
    sent.clear();
    storage.hold = true;
    storage.refuseId = true;
    // Both choices start while writes are held. The current prompt changes at once, ahead of any
    // stored write.
    test::Pending<Result<bool>> first(prompts.selectInterviewAnswerInstruction(prompt(u"b"_qs)));
    test::Pending<Result<bool>> second(prompts.selectInterviewAnswerInstruction(prompt(u"c"_qs)));
    EXPECT_EQ(currentId(), u"c"_qs);
    // The second write waits for the first.
    EXPECT_EQ(storage.writes, QStringList{u"list"_qs});

    // The first release finishes the list write, which queues the id write of the same change; the
    // second lets that one run into the refusal.
    storage.releaseOne();
    storage.releaseOne();
    ASSERT_TRUE(first.done());
    EXPECT_TRUE(first.value().error());
    // The older change failed but a newer one came: the screen keeps the newer choice.
    EXPECT_EQ(currentId(), u"c"_qs);
    EXPECT_TRUE(sent.isEmpty());

    // The second change's id write has not passed its gate yet, so it will see this new value.
    storage.refuseId = false;
    // Two releases are enough to finish the second change, so the failed first one queued no
    // writes to undo itself.
    storage.releaseOne();
    storage.releaseOne();
    ASSERT_TRUE(second.done());
    EXPECT_EQ(failureOf(second.value()), u"true"_qs);
    EXPECT_EQ(storage.currentId, u"c"_qs);
    // Both prompts share one description, so it is the count that shows the older choice was never
    // sent.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.last().answerInstruction, u"Be brief"_qs);
}

} // namespace
} // namespace vantoro
