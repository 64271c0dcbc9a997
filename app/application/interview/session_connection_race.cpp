#include "application/interview/session_connection_race.h"

#include "utils/completer.h"
#include "utils/general_exception.h"
#include "utils/timeout_exception.h"

#include <exception>
#include <optional>

namespace vantoro {

namespace {

struct Race {
    Completer<bool> decided;
    std::optional<QString> interruption;
    std::optional<SessionChannelResult> outcome;

    void interrupt(const QString& word)
    {
        if (decided.isCompleted())
            return;
        interruption = word;
        decided.complete(false);
    }
};

QCoro::Task<void> closeLateChannel(std::unique_ptr<WebSocketChannel> channel)
{
    Completer<bool> closed;
    const StreamSubscription ending = channel->messages().listen(
        {.onData = {}, .onError = {}, .onDone = [closed]() mutable { closed.complete(true); }});
    channel->close();
    co_await closed.future();
}

QCoro::Task<SessionChannelResult> caught(QCoro::Task<SessionChannelResult> connection, QString label)
{
    try {
        co_return co_await std::move(connection);
    } catch (const std::exception& failure) {
        const QString message = label + u" connection failed: "_qs + QString::fromUtf8(failure.what());
        co_return Error{makeFailure<GeneralException>(message)};
    }
}

QCoro::Task<void> settle(QCoro::Task<SessionChannelResult> connection, std::shared_ptr<Race> race, QString label,
                         OwnedCleanups cleanups)
{
    SessionChannelResult result = co_await caught(std::move(connection), std::move(label));
    if (race->decided.isCompleted()) {
        if (result.ok())
            cleanups.start(closeLateChannel(std::move(result).takeValue()));
        co_return;
    }
    race->outcome.emplace(std::move(result));
    race->decided.complete(true);
}

} // namespace

QCoro::Task<SessionChannelResult> awaitStartConnection(QCoro::Task<SessionChannelResult> connection,
                                                       std::shared_ptr<StartCancelSignal> cancel, QString label,
                                                       Clock& clock, OwnedCleanups cleanups,
                                                       std::chrono::milliseconds limit)
{
    auto race = std::make_shared<Race>();
    cancel->setListener([race] { race->interrupt(u"cancelled"_qs); });
    auto timer = clock.startTimer(limit, false, [race] { race->interrupt(u"timed out"_qs); });
    static_cast<void>(settle(std::move(connection), race, label, std::move(cleanups)));

    co_await race->decided.future();
    timer.reset();
    cancel->clearListener();
    if (!race->interruption)
        co_return std::move(*race->outcome);
    const QString message = label + u" connection "_qs + *race->interruption;
    if (*race->interruption == u"timed out"_qs)
        co_return Error{makeFailure<TimeoutException>(message, limit)};
    co_return Error{makeFailure<TimeoutException>(message)};
}

} // namespace vantoro
