/*
 * Checks how the view model saves candidates: it creates a save attempt under a request id, then
 * polls that attempt until it succeeds, fails or runs out of time. The clock moves only when a
 * test moves it, so the second of each poll can be compared exactly. What the view model remembers
 * between saves matters as much: the same candidates and scope may continue a known attempt,
 * repeat a request id or send nothing, depending on how the previous save ended. The last tests
 * cover saves that are refused at once and view models that go away during a wait.
 */
#include "ui/knowledge_base/knowledge_import_fixture.h"

#include <gtest/gtest.h>

#include <deque>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using SaveStatus = KnowledgeImportSaveAttemptStatus;
using test::importFailure;
using test::importOutcome;
using test::KnowledgeImportFixture;
using test::Pending;

const QList<KnowledgeImportCandidate> kCandidates{{u"What is RAII?"_qs, u"Lifetimes own resources."_qs, u"p. 1"_qs},
                                                  {u"什么是协程"_qs, u"可以暂停的函数"_qs, u"p. 2"_qs}};
const QString kScope = u"batch:31"_qs;

// The id is the same in each attempt made here, so a poll reply always belongs to the attempt that
// was created.
Result<KnowledgeImportSaveAttempt> saveAttempt(SaveStatus status, qint64 inserted = 0,
                                               std::optional<QString> code = std::nullopt,
                                               std::optional<QString> message = std::nullopt)
{
    return Ok{KnowledgeImportSaveAttempt{
        .id = 51, .status = status, .insertedCount = inserted, .errorCode = code, .errorMessage = message}};
}

// Polls answered in turn from `replies`, each noting the second of the clock it came at.
struct SaveFixture : KnowledgeImportFixture {
    std::deque<Result<KnowledgeImportSaveAttempt>> replies;
    std::vector<qint64> pollSeconds;

    SaveFixture()
    {
        // The second is noted before the replies are looked at, so a poll without a reply is
        // counted too. The lambda holds a pointer to this fixture, which must therefore stay where
        // it was built.
        repository.polls.respond = [this](const qint64&) -> std::optional<Result<KnowledgeImportSaveAttempt>> {
            pollSeconds.push_back(clock.elapsedMs() / 1000);
            if (replies.empty())
                return std::nullopt;
            Result<KnowledgeImportSaveAttempt> next = replies.front();
            replies.pop_front();
            return next;
        };
    }

    // The defaults give the same candidates and scope each time, so calling this twice without
    // arguments repeats the same save.
    Pending<Result<qint64>> save(QList<KnowledgeImportCandidate> candidates = kCandidates, QString scope = kScope)
    {
        return Pending<Result<qint64>>(model->saveCandidates(std::move(candidates), std::move(scope)));
    }

    // Moves the clock a second at a time until `pending` is done or `limit` has passed.
    void runUntilDone(const Pending<Result<qint64>>& pending, std::chrono::seconds limit = 700s)
    {
        // Small steps stop the clock at the second the save ends, which the tests on elapsed time
        // need. The limit of 700 s lies beyond the 600 s after which a save gives up, so a save
        // that never ends fails a check and does not hang the test.
        for (auto spent = 0s; !pending.done() && spent < limit; spent += 1s)
            clock.advance(1s);
    }

    // Takes the index of the creation request, counted from 0 over all saves of the test.
    [[nodiscard]] QString requestIdOf(int create) const { return repository.saves.argument(create).first; }
};

TEST(KnowledgeImportSaveTest, AnAttemptIsPolledWithBackOffUntilItEnds)
{
    struct Case {
        const char* name;
        Result<KnowledgeImportSaveAttempt> created;
        std::vector<Result<KnowledgeImportSaveAttempt>> polls;
        QString outcome;
        std::vector<qint64> pollSeconds;
    };
    const Error offline = importFailure("offline");
    // The first poll comes 3 s after the creation. With three failures in a row the polls come at
    // 3, then 3 + 6 = 9, 9 + 12 = 21 and 21 + 24 = 45. The running reply at 45 resets the wait, so
    // the last comes at 48. An attempt that has already ended when it is created is not polled at
    // all.
    const std::vector<Case> cases{
        {"succeeded at once", saveAttempt(SaveStatus::succeeded, 4), {}, u"ok 4"_qs, {}},
        {"queued, running, succeeded 3 s apart",
         saveAttempt(SaveStatus::queued),
         {saveAttempt(SaveStatus::running), saveAttempt(SaveStatus::succeeded, 2)},
         u"ok 2"_qs,
         {3, 6}},
        {"failed polls wait 6, 12 and 24 s, then 3 s again",
         saveAttempt(SaveStatus::queued),
         {offline, offline, offline, saveAttempt(SaveStatus::running), saveAttempt(SaveStatus::succeeded, 2)},
         u"ok 2"_qs,
         {3, 9, 21, 45, 48}},
        {"a failed attempt without a message",
         saveAttempt(SaveStatus::queued),
         {saveAttempt(SaveStatus::failed, 0, u"too_many"_qs)},
         u"KnowledgeImportSaveException(too_many): Knowledge candidates could not be saved"_qs,
         {3}},
        {"a failed attempt with its message",
         saveAttempt(SaveStatus::failed, 0, std::nullopt, u"存储失败"_qs),
         {},
         u"KnowledgeImportSaveException(null): 存储失败"_qs,
         {}},
        {"a failed creation", offline, {}, u"Exception: offline"_qs, {}},
    };
    for (const Case& c : cases) {
        SaveFixture f;
        f.repository.saves.script(c.created);
        f.replies.assign(c.polls.begin(), c.polls.end());
        auto saved = f.save();
        // A save whose creation reply ends it is already done here, and any other must be marked
        // as saving.
        EXPECT_TRUE(f.model->isSaving() || saved.done()) << c.name;
        f.runUntilDone(saved);
        ASSERT_TRUE(saved.done()) << c.name;
        const QString outcome
            = saved.value().ok() ? u"ok "_qs + QString::number(saved.value().value()) : importOutcome(saved.value());
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_EQ(f.pollSeconds, c.pollSeconds) << c.name;
        EXPECT_FALSE(f.model->isSaving()) << c.name;
        // An error text is present exactly when the save failed.
        EXPECT_EQ(f.model->errorText().has_value(), !saved.value().ok()) << c.name;
        ASSERT_EQ(f.repository.saves.count(), 1) << c.name;
        EXPECT_EQ(f.repository.saves.argument(0).second, kCandidates) << c.name;
    }
}

TEST(KnowledgeImportSaveTest, TheDeadlineCutsTheLastWaitAndASecondSaveResumesTheSameAttempt)
{
    SaveFixture f;
    f.repository.saves.script(saveAttempt(SaveStatus::queued));
    // Failures from 3 s on: waits of 6, 12, 24, then 48 s each, until 600 s.
    auto saved = f.save();
    // Replaces the fixture's replies after the save began, which is in time because no poll is due
    // before the clock moves.
    f.repository.polls.respond = [&f](const qint64&) -> std::optional<Result<KnowledgeImportSaveAttempt>> {
        f.pollSeconds.push_back(f.clock.elapsedMs() / 1000);
        return importFailure("offline");
    };
    f.runUntilDone(saved);

    ASSERT_TRUE(saved.done());
    EXPECT_EQ(importOutcome(saved.value()),
              u"TimeoutException after 0:10:00.000000: Knowledge import save timed out"_qs);
    EXPECT_EQ(f.clock.elapsedMs() / 1000, 600);
    // From 45 s on the polls are 48 s apart: 93, 141 and so on up to 573. The next would come at
    // 621, past the deadline, so the wait ends at 600 without another poll.
    EXPECT_EQ(f.pollSeconds.back(), 573) << "the last 48 s wait was cut to the 27 s left";
    EXPECT_EQ(f.pollSeconds.front(), 3);

    const auto polls = f.pollSeconds.size();
    f.replies = {saveAttempt(SaveStatus::succeeded, 2)};
    // The responder that keeps failing is removed, so that the reply scripted next is the one the
    // resumed save gets.
    f.repository.polls.respond = nullptr;
    f.repository.polls.script(saveAttempt(SaveStatus::succeeded, 2));
    auto again = f.save();
    f.runUntilDone(again);
    ASSERT_TRUE(again.done());
    EXPECT_EQ(importOutcome(again.value()), u"ok"_qs);
    // Running out of time says nothing about how the attempt ended, so the view model keeps it and
    // polls it again. A new creation could save the candidates twice.
    EXPECT_EQ(f.repository.saves.count(), 1) << "no second creation";
    EXPECT_EQ(f.repository.polls.count(), static_cast<int>(polls) + 1);
    EXPECT_EQ(f.clock.elapsedMs() / 1000, 603) << "the known attempt is polled after one interval";
}

TEST(KnowledgeImportSaveTest, OneRequestIdPerSnapshotOfCandidates)
{
    SaveFixture f;
    auto changed = kCandidates;
    // Changes the copy alone: the list detaches on write and kCandidates stays as it is.
    changed[1].answer += u'.';
    // Runs one save to its end and gives its outcome as text. A reply must be scripted first
    // unless no request is expected.
    const auto run = [&f](QList<KnowledgeImportCandidate> candidates, QString scope = kScope) {
        auto saved = f.save(std::move(candidates), std::move(scope));
        f.runUntilDone(saved);
        return importOutcome(saved.value());
    };

    f.repository.saves.script(importFailure("lost reply"));
    EXPECT_EQ(run(kCandidates), u"Exception: lost reply"_qs);
    f.repository.saves.script(saveAttempt(SaveStatus::succeeded, 2));
    EXPECT_EQ(run(kCandidates), u"ok"_qs);
    // No reply is scripted for this run, so a request sent by mistake would stay open. The count
    // of 2 confirms that the known success is simply returned.
    EXPECT_EQ(run(kCandidates), u"ok"_qs) << "after a success nothing is sent";
    EXPECT_EQ(f.repository.saves.count(), 2);
    // With the reply lost, the view model cannot know whether the attempt was created, so the
    // repeat carries the same id.
    EXPECT_EQ(f.requestIdOf(0), f.requestIdOf(1)) << "a failed creation keeps its request id";

    f.repository.saves.script(saveAttempt(SaveStatus::succeeded, 2));
    EXPECT_EQ(run(changed), u"ok"_qs) << "one character changed";
    f.repository.saves.script(saveAttempt(SaveStatus::succeeded, 2));
    // Only the latest snapshot is remembered. Saving the changed candidates pushed out the first
    // ones, so these count as new and get another id.
    EXPECT_EQ(run(kCandidates), u"ok"_qs) << "A, B, then A again";
    f.repository.saves.script(saveAttempt(SaveStatus::succeeded, 2));
    EXPECT_EQ(run(kCandidates, u"batch:32"_qs), u"ok"_qs) << "another scope";
    ASSERT_EQ(f.repository.saves.count(), 5);
    // Creation 0 is left out because it shares its id with creation 1. The other four must all
    // differ: first candidates, changed, first again and another scope.
    const QStringList ids{f.requestIdOf(1), f.requestIdOf(2), f.requestIdOf(3), f.requestIdOf(4)};
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 4);

    f.repository.saves.script(saveAttempt(SaveStatus::failed));
    EXPECT_EQ(run(changed), u"KnowledgeImportSaveException(null): Knowledge candidates could not be saved"_qs);
    f.repository.saves.script(saveAttempt(SaveStatus::succeeded, 2));
    EXPECT_EQ(run(changed), u"ok"_qs);
    // Creation 5 did reach the service and its attempt ended as failed, so asking again under that
    // id would not start a new one. This differs from a failed creation, whose id is kept.
    EXPECT_NE(f.requestIdOf(5), f.requestIdOf(6)) << "a failed attempt is dropped";
}

TEST(KnowledgeImportSaveTest, EmptyOrOverlappingSavesFailAtOnce)
{
    SaveFixture f;
    auto empty = f.save({});
    ASSERT_TRUE(empty.done());
    EXPECT_EQ(importOutcome(empty.value()), u"FormatException: No candidates selected"_qs);

    // No creation reply is scripted, so this save is still open when the next one comes. The
    // second is refused without a request and leaves the first untouched.
    auto running = f.save();
    auto overlapping = f.save();
    ASSERT_TRUE(overlapping.done());
    EXPECT_EQ(importOutcome(overlapping.value()), u"Exception: Knowledge candidates are already saving"_qs);
    EXPECT_EQ(f.repository.saves.count(), 1);
    EXPECT_TRUE(f.model->isSaving());
    f.repository.saves.answer(saveAttempt(SaveStatus::succeeded, 1));
    EXPECT_TRUE(running.done());
}

TEST(KnowledgeImportSaveTest, AViewModelThatGoesDuringAWaitEndsItsSaveUnreported)
{
    // Runs once with dispose, where the object lives on, and once with its destruction, where the
    // waiting save must not touch it again.
    for (const bool destroyed : {false, true}) {
        SaveFixture f;
        f.repository.saves.script(saveAttempt(SaveStatus::queued));
        auto saved = f.save();
        // The first poll is due at 3 s, so after 1 s the save is in the middle of its wait.
        f.clock.advance(1s);
        ASSERT_FALSE(saved.done());
        const int before = static_cast<int>(f.changes.size());

        if (destroyed)
            f.model.reset();
        else
            f.model->dispose();

        ASSERT_TRUE(saved.done()) << destroyed;
        EXPECT_EQ(importOutcome(saved.value()), u"Exception: Knowledge import was cancelled"_qs) << destroyed;
        // The save ends for its caller, but the view model announces no change about it any more.
        EXPECT_EQ(f.changes.size(), before) << destroyed;
        EXPECT_EQ(f.clock.pendingTimers(), 0) << destroyed;
        // 60 s is far past the poll that was due, so a wait that had survived would show as a
        // request.
        f.clock.advance(60s);
        EXPECT_EQ(f.repository.polls.count(), 0) << destroyed;
    }
}

} // namespace
} // namespace vantoro
