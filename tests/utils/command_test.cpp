/*
 * Checks Command0 and Command1, which run a coroutine action, keep its result and signal each
 * change of state. ScriptedAction holds a run open until the test completes `pending`, so the
 * state in mid-run can be examined, and Notifications records what a listener sees at each signal.
 * Most tests call execute, look at the command, complete the action and then finish the returned
 * task with runTask.
 */
#include "support/run_task.h"
#include "utils/command.h"
#include "utils/completer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vantoro {
namespace {

using Kind = CommandBase::ResultKind;

class Refused final : public Exception {
public:
    [[nodiscard]] QString toString() const override { return u"Refused"_qs; }
};

// Every notification of a command, as (running, result kind) at that moment.
struct Notifications {
    explicit Notifications(CommandBase& command)
    {
        // The slot holds `this`, and the connection ends with the command, not with this object.
        // It must therefore stay in place and outlive the last signal of the command.
        QObject::connect(&command, &CommandBase::changed, &command, [this, &command] {
            seen.push_back({command.running(), command.resultKind()});
        });
    }
    std::vector<std::pair<bool, Kind>> seen;
};

// An action whose outcome the test decides, one pending run at a time.
struct ScriptedAction {
    std::vector<int> arguments;
    // Empty until the first run; each run replaces it.
    std::optional<Completer<Result<int>>> pending;

    QCoro::Task<Result<int>> operator()(int argument)
    {
        // The coroutine runs as far as its co_await when it is called, so the argument and
        // `pending` are set by the time execute returns.
        arguments.push_back(argument);
        pending.emplace();
        co_return co_await pending->future();
    }
};

TEST(CommandTest, ExecutionNotifiesTwiceAndStoresResult)
{
    QObject owner;
    ScriptedAction action;
    // The lambda refers to the action instead of copying it, so the test completes the same
    // `pending` that the command waits for.
    Command1<int, int> command([&action](int a) { return action(a); }, &owner);
    Notifications notifications(command);

    auto run = command.execute(5);
    EXPECT_TRUE(command.running());
    EXPECT_FALSE(command.result().has_value());

    action.pending->complete(Ok{10});
    test::runTask(std::move(run));

    EXPECT_FALSE(command.running());
    ASSERT_TRUE(command.result().has_value());
    EXPECT_EQ(command.result()->value(), 10);
    // The end is a single signal: the listener must see running already false and the result
    // already stored.
    const std::vector<std::pair<bool, Kind>> expected{{true, Kind::None}, {false, Kind::Ok}};
    EXPECT_EQ(notifications.seen, expected);
}

TEST(CommandTest, ExecuteWhileRunningIsIgnoredAndFirstResultWins)
{
    QObject owner;
    ScriptedAction action;
    Command1<int, int> command([&action](int a) { return action(a); }, &owner);
    Notifications notifications(command);

    auto first = command.execute(1);
    auto second = command.execute(2);
    EXPECT_TRUE(second.isReady()); // returned at once, nothing queued

    action.pending->complete(Ok{100});
    test::runTask(std::move(first));

    // Only the argument of the first call reached the action, and both signals counted below
    // belong to that run.
    EXPECT_EQ(action.arguments, std::vector<int>{1});
    EXPECT_EQ(command.result()->value(), 100);
    EXPECT_EQ(notifications.seen.size(), 2U);
}

TEST(CommandTest, ClearResultWhileRunningKeepsRunningAndLaterResultIsStored)
{
    QObject owner;
    ScriptedAction action;
    Command0<int> command([&action] { return action(0); }, &owner);
    Notifications notifications(command);

    auto run = command.execute();
    command.clearResult();
    EXPECT_TRUE(command.running());

    action.pending->complete(Error{makeFailure<Refused>()});
    test::runTask(std::move(run));

    ASSERT_TRUE(command.result().has_value());
    EXPECT_NE(command.result()->error(), nullptr);
    EXPECT_EQ(command.resultKind(), Kind::Error);
    // Start, clear and end. Clearing in mid-run signals even though no result was stored yet, and
    // does not stop the run.
    EXPECT_EQ(notifications.seen.size(), 3U);

    command.clearResult();
    EXPECT_FALSE(command.result().has_value());
    EXPECT_EQ(notifications.seen.back(), std::make_pair(false, Kind::None));
}

TEST(CommandTest, RaisingActionLeavesNoResultAndReachesTheCaller)
{
    QObject owner;
    Command0<int> command(
        []() -> QCoro::Task<Result<int>> {
            // The co_return after this line is never reached but makes the lambda a coroutine.
            // Without it the exception would leave the call itself instead of being kept in the
            // task.
            throw std::logic_error("broken");
            co_return Ok{0};
        },
        &owner);
    Notifications notifications(command);

    EXPECT_THROW(test::runTask(command.execute()), std::logic_error);

    EXPECT_FALSE(command.running());
    EXPECT_FALSE(command.result().has_value());
    // A run that throws still signals its end, or a listener would go on showing it as running.
    const std::vector<std::pair<bool, Kind>> expected{{true, Kind::None}, {false, Kind::None}};
    EXPECT_EQ(notifications.seen, expected);
}

TEST(CommandTest, QmlExecuteConvertsTheArgument)
{
    QObject owner;
    ScriptedAction action;
    Command1<int, int> command([&action](int a) { return action(a); }, &owner);

    // Calls execute by name with a QVariant, as QML does; the command has to turn it into the int
    // that the action takes.
    QMetaObject::invokeMethod(&command, "execute", Q_ARG(QVariant, QVariant(41)));
    ASSERT_TRUE(action.pending.has_value());
    // No task is at hand to wait for here: completing the action resumes the run and stores the
    // result before the next line.
    action.pending->complete(Ok{42});

    EXPECT_EQ(action.arguments, std::vector<int>{41});
    EXPECT_FALSE(command.running());
    EXPECT_EQ(command.result()->value(), 42);
}

TEST(CommandTest, CommandDestroyedMidRunIsNotTouched)
{
    ScriptedAction action;
    auto command = std::make_unique<Command0<int>>([&action] { return action(0); }, nullptr);
    auto run = command->execute();
    // With no parent, the unique_ptr is the sole owner, so the command is destroyed while its
    // action still waits. The run must then finish without it.
    command.reset();

    action.pending->complete(Ok{1});
    // Under the address sanitizer a touch of the destroyed command would fail here.
    EXPECT_NO_THROW(test::runTask(std::move(run)));
}

} // namespace
} // namespace vantoro
