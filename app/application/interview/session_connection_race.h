/*
 * Races a connection attempt against a cancel signal and a timer. The three sides share one
 * heap-held state, and the first to complete its completer decides; the others then find it
 * completed and leave the result alone. The attempt runs detached and is not stopped when it
 * loses, so its late value goes to a release step instead of the caller.
 */
#pragma once

#include "application/interview/owned_cleanups.h"
#include "application/interview/start_cancel_signal.h"
#include "utils/clock.h"
#include "utils/completer.h"
#include "utils/general_exception.h"
#include "utils/result.h"
#include "utils/timeout_exception.h"
#include "utils/web_socket_channel.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

using SessionChannelResult = Result<std::unique_ptr<WebSocketChannel>>;

namespace detail {

// Shared by the waiter, the timer, the cancel listener and the attempt, so it outlives whichever
// of them ends first. Once decided, exactly one of `interruption` and `outcome` is set.
template<typename T>
struct StartRace {
    Completer<bool> decided;
    std::optional<QString> interruption;
    std::optional<Result<T>> outcome;

    void interrupt(const QString& word)
    {
        if (decided.isCompleted())
            return;
        // Set before completing, as the waiter may resume inside `complete` and reads this to tell
        // who won.
        interruption = word;
        decided.complete(false);
    }
};

// Turns a thrown exception into an `Error`, so the attempt still decides the race; otherwise the
// waiter would sit until the limit or a cancel. With label "Relay" and the exception text
// "refused", the message is "Relay connection failed: refused".
template<typename T>
QCoro::Task<Result<T>> caughtStartAttempt(QCoro::Task<Result<T>> attempt, QString label)
{
    try {
        co_return co_await std::move(attempt);
    } catch (const std::exception& failure) {
        const QString message = label + u" connection failed: "_qs + QString::fromUtf8(failure.what());
        co_return Error{makeFailure<GeneralException>(message)};
    }
}

template<typename T>
QCoro::Task<void> settleStartAttempt(QCoro::Task<Result<T>> attempt, std::shared_ptr<StartRace<T>> race,
                                     QString label, OwnedCleanups cleanups,
                                     std::function<QCoro::Task<void>(T)> releaseLate)
{
    Result<T> result = co_await caughtStartAttempt(std::move(attempt), std::move(label));
    // The race was lost while the attempt ran. A value is handed to the cleanups, which count its
    // release until it ends; a late error has nothing to release and is dropped.
    if (race->decided.isCompleted()) {
        if (result.ok())
            cleanups.start(releaseLate(std::move(result).takeValue()));
        co_return;
    }
    // Stored before completing, since the resumed waiter dereferences `outcome` without a check.
    race->outcome.emplace(std::move(result));
    race->decided.complete(true);
}

} // namespace detail

// The outcome of `attempt`, unless `cancel` is raised or `limit` passes first; then an
// `Error` holding a `TimeoutException` ("<label> connection cancelled" or "... timed out").
// The attempt goes on after losing, and what it yields late is released in `cleanups`.
template<typename T>
[[nodiscard]] QCoro::Task<Result<T>> awaitStartRace(QCoro::Task<Result<T>> attempt,
                                                    std::shared_ptr<StartCancelSignal> cancel, QString label,
                                                    Clock& clock, OwnedCleanups cleanups,
                                                    std::chrono::milliseconds limit,
                                                    std::function<QCoro::Task<void>(T)> releaseLate)
{
    auto race = std::make_shared<detail::StartRace<T>>();
    // A signal raised earlier runs this at once and decides the race here. The attempt is still
    // awaited below, so that a value it yields is released.
    cancel->setListener([race] { race->interrupt(u"cancelled"_qs); });
    auto timer = clock.startTimer(limit, false, [race] { race->interrupt(u"timed out"_qs); });
    // The task is dropped but its coroutine runs on, keeping `race` alive. `label` is copied, as
    // the message below needs it too.
    static_cast<void>(
        detail::settleStartAttempt(std::move(attempt), race, label, std::move(cleanups), std::move(releaseLate)));

    co_await race->decided.future();
    // Stops the timer and empties the signal's single listener slot, so neither keeps the decided
    // race alive and the signal is free for the next wait.
    timer.reset();
    cancel->clearListener();
    if (!race->interruption)
        co_return std::move(*race->outcome);
    const QString message = label + u" connection "_qs + *race->interruption;
    // The interruption's text is also what tells the two cases apart: only a time-out carries
    // `limit` in its exception. Change the word here and in the timer together.
    if (*race->interruption == u"timed out"_qs)
        co_return Error{makeFailure<TimeoutException>(message, limit)};
    co_return Error{makeFailure<TimeoutException>(message)};
}

// `awaitStartRace` for a socket, which is closed when it opens late.
[[nodiscard]] QCoro::Task<SessionChannelResult>
awaitStartConnection(QCoro::Task<SessionChannelResult> connection, std::shared_ptr<StartCancelSignal> cancel,
                     QString label, Clock& clock, OwnedCleanups cleanups, std::chrono::milliseconds limit);

} // namespace vantoro
