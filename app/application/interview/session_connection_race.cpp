/*
 * Applies the generic start race to sockets by supplying what to do with a channel that opens
 * after the race is lost. The race itself, with its limit and its cancel, is in the template this
 * calls.
 */
#include "application/interview/session_connection_race.h"

namespace vantoro {

namespace {

// The coroutine owns the channel, which therefore lives until its message stream is done and not
// just until `close` returns.
QCoro::Task<void> closeLateChannel(std::unique_ptr<WebSocketChannel> channel)
{
    Completer<bool> closed;
    // Listens before closing, so that an end reported during `close` is not missed.
    const StreamSubscription ending = channel->messages().listen(
        {.onData = {}, .onError = {}, .onDone = [closed]() mutable { closed.complete(true); }});
    channel->close();
    co_await closed.future();
}

} // namespace

QCoro::Task<SessionChannelResult> awaitStartConnection(QCoro::Task<SessionChannelResult> connection,
                                                       std::shared_ptr<StartCancelSignal> cancel, QString label,
                                                       Clock& clock, OwnedCleanups cleanups,
                                                       std::chrono::milliseconds limit)
{
    return awaitStartRace<std::unique_ptr<WebSocketChannel>>(std::move(connection), std::move(cancel),
                                                             std::move(label), clock, std::move(cleanups), limit,
                                                             closeLateChannel);
}

} // namespace vantoro
