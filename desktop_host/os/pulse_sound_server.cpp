/*
 * Runs libpulse on a threaded loop of its own and turns its callbacks into results and signals on
 * the main thread. State changes and finished queries are posted as small closures. Samples take
 * another path: the loop's thread joins them in m_coalescer and queues full or overdue frames in
 * m_frames, which a posted delivery empties. devices() and openRecordStream() first await
 * connected(), then start a request and suspend on a Completer that a posted handler completes.
 * Main-thread code holds LoopLock around its calls on the context and the streams, while
 * m_framesMutex guards just the frame queue.
 */
#include "pulse_sound_server.h"

#include "os/sound_server_exception.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

namespace vantoro::host {

namespace {

// onStreamRead casts raw bytes to float on the strength of this format, so the two must change
// together.
constexpr pa_sample_spec kSampleSpec{.format = PA_SAMPLE_FLOAT32LE, .rate = 16000, .channels = 1};
// About 20 ms of samples a read; the frames the main thread gets hold at least that. Sound
// comes in real time, so a frame takes a period to fill; it goes at most one period late.
constexpr std::uint32_t kFrameSamples = kSampleSpec.rate / 50;
// 16000 / 50 = 320 samples of 4 bytes, so 1280 bytes for 20 ms.
constexpr std::uint32_t kFragmentBytes = kFrameSamples * sizeof(float);
constexpr FragmentCoalescer::Time kLongestFrameWait = 2 * std::chrono::milliseconds(20);

// libpulse's clock counts microseconds and doesn't follow changes of the wall clock where the
// system has a monotonic one. Every time given to the coalescer comes from here, so they can be
// compared.
FragmentCoalescer::Time monotonicNow()
{
    return FragmentCoalescer::Time(pa_rtclock_now());
}

// Holds the loop's lock for one block of calls from the main thread.
class LoopLock {
public:
    // Not for use in a libpulse callback: the loop's thread already holds the lock there, and
    // libpulse refuses the call.
    explicit LoopLock(pa_threaded_mainloop* loop)
        : m_loop(loop)
    {
        pa_threaded_mainloop_lock(m_loop);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(m_loop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* m_loop;
};

Error serverError(const QString& reason)
{
    return Error{makeFailure<SoundServerException>(reason)};
}

// Reads the context's latest error, so call it before the context is released and before another
// call can replace the error.
QString errorText(pa_context* context)
{
    return QString::fromUtf8(pa_strerror(pa_context_errno(context)));
}

// Gives up our reference only; the request goes on and its callback still comes. Null means that
// no request was made.
void release(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

// One look at the server's defaults, made on the loop's thread.
struct PulseSoundServer::Query {
    PulseSoundServer* server;
    // devices() awaits a copy of this, since the query itself is destroyed before the result is
    // given out.
    Completer<Result<SoundDevices>> done{};
    SoundDevices devices{};
    // Requests that have not ended yet, the server info request included. It is changed on the
    // loop's thread.
    int outstanding = 0;
    // Set when the server info itself could not be read. A failed look at one device just leaves
    // its name empty.
    std::optional<QString> failure{};
};

struct PulseSoundServer::StreamTag {
    // Callbacks get the stream's id instead of its map entry, so work posted for a stream that has
    // since gone finds nothing and stops.
    PulseSoundServer* server;
    StreamId id;
};

namespace {

using Query = PulseSoundServer::Query;
using StreamTag = PulseSoundServer::StreamTag;

// Marks one request as ended; the last one hands the query to the main thread. With a default sink
// and a default source the count goes from 1 to 3, then falls with the end of onServerInfo, of the
// sink request and of the source request.
void settle(Query* query)
{
    if (--query->outstanding == 0)
        query->server->post([server = query->server, query] { server->queryFinished(query); });
}

// libpulse calls this with the sink and then once more without info, at the end of the list or on
// an error. That last call is the one that settles, so each request counts down once.
void onSinkInfo(pa_context*, const pa_sink_info* info, int, void* userdata)
{
    auto* query = static_cast<Query*>(userdata);
    if (info)
        query->devices.outputMonitor = QString::fromUtf8(info->monitor_source_name);
    else
        settle(query);
}

void onSourceInfo(pa_context*, const pa_source_info* info, int, void* userdata)
{
    auto* query = static_cast<Query*>(userdata);
    // A monitor is the sound of an output: the server's fallback when no input exists.
    if (info && info->monitor_of_sink == PA_INVALID_INDEX)
        query->devices.input = QString::fromUtf8(info->name);
    // The closing call has no info, also when the request failed, so the count falls once either
    // way.
    if (!info)
        settle(query);
}

void onServerInfo(pa_context* context, const pa_server_info* info, void* userdata)
{
    auto* query = static_cast<Query*>(userdata);
    // This 1 stands for the present callback. It keeps the count above zero until both device
    // requests have been started.
    query->outstanding = 1;
    if (!info) {
        query->failure = errorText(context);
    } else {
        if (info->default_sink_name) {
            // Counted before the request and taken back if it could not be made, since no callback
            // would come then and the query would wait forever.
            ++query->outstanding;
            if (pa_operation* operation
                = pa_context_get_sink_info_by_name(context, info->default_sink_name, onSinkInfo, query))
                release(operation);
            else
                --query->outstanding;
        }
        if (info->default_source_name) {
            ++query->outstanding;
            if (pa_operation* operation
                = pa_context_get_source_info_by_name(context, info->default_source_name, onSourceInfo, query))
                release(operation);
            else
                --query->outstanding;
        }
    }
    // Drops the callback's own 1. With no default devices, or after a failure, the count reaches 0
    // here and the query ends at once.
    settle(query);
}

void onContextState(pa_context*, void* userdata)
{
    auto* server = static_cast<PulseSoundServer*>(userdata);
    // The state is not passed along: contextStateChanged() reads it afresh, so a late notice acts
    // on what holds by then.
    server->post([server] { server->contextStateChanged(); });
}

void onSubscription(pa_context*, pa_subscription_event_type_t type, std::uint32_t, void* userdata)
{
    const int facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const int kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    // Defaults change as server events; devices come and go as new and remove events (a
    // device's change events are volume and state, which move nothing).
    const bool device = facility == PA_SUBSCRIPTION_EVENT_SINK || facility == PA_SUBSCRIPTION_EVENT_SOURCE;
    // A new sink passes and so does any server event, but a sink's volume change (facility sink,
    // kind change) is dropped.
    if (facility != PA_SUBSCRIPTION_EVENT_SERVER && !(device && kind != PA_SUBSCRIPTION_EVENT_CHANGE))
        return;
    auto* server = static_cast<PulseSoundServer*>(userdata);
    server->post([server] { Q_EMIT server->devicesChanged(); });
}

void onStreamState(pa_stream* stream, void* userdata)
{
    const auto* tag = static_cast<const StreamTag*>(userdata);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    // A stream still being created has nothing to report yet.
    if (state != PA_STREAM_READY && state != PA_STREAM_FAILED && state != PA_STREAM_TERMINATED)
        return;
    // Read now, on the loop's thread, because the context's error may be another one by the time
    // the posted work runs.
    const QString reason = state == PA_STREAM_FAILED ? errorText(pa_stream_get_context(stream)) : QString();
    // The server converts to the asked format unless it cannot; samples of another would be misread.
    const pa_sample_spec* spec = state == PA_STREAM_READY ? pa_stream_get_sample_spec(stream) : nullptr;
    const bool asked = spec && pa_sample_spec_equal(spec, &kSampleSpec) != 0;
    // Captures plain values and neither the tag nor the stream, as endStream() may have freed both
    // before this runs.
    tag->server->post([server = tag->server, id = tag->id, ready = state == PA_STREAM_READY, asked, reason] {
        server->streamStateChanged(id, ready, asked, reason);
    });
}

void onStreamRead(pa_stream* stream, std::size_t, void* userdata)
{
    const auto* tag = static_cast<const StreamTag*>(userdata);
    const void* data = nullptr;
    std::size_t bytes = 0;
    // Reads until the buffer is empty. A hole gives null data with a size and must still be
    // dropped; an empty buffer gives size 0 and must not be, so the loop ends before the drop.
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
        // A hole (no data) is skipped; a real buffer is copied before the server reuses it.
        if (data)
            tag->server->fragmentRead(tag->id, std::span(static_cast<const float*>(data), bytes / sizeof(float)));
        pa_stream_drop(stream);
    }
}

void onFrameTimer(pa_mainloop_api*, pa_time_event*, const timeval*, void* userdata)
{
    // Timer callbacks run with the loop's lock held, as framesFallDue() needs.
    static_cast<PulseSoundServer*>(userdata)->framesFallDue();
}

} // namespace

PulseSoundServer::PulseSoundServer(QObject* parent)
    : SoundServer(parent)
    , m_loop(pa_threaded_mainloop_new(), pa_threaded_mainloop_free)
    , m_coalescer(kFrameSamples, kLongestFrameWait)
{
    // The loop idles until connected() makes the first context on it.
    pa_threaded_mainloop_start(m_loop.get());
}

PulseSoundServer::~PulseSoundServer()
{
    {
        // With the callbacks cleared under the lock, none can start later with a pointer to this
        // object or to a tag that is gone.
        const LoopLock lock(m_loop.get());
        for (auto& [id, stream] : m_streams) {
            pa_stream_set_state_callback(stream.handle, nullptr, nullptr);
            pa_stream_set_read_callback(stream.handle, nullptr, nullptr);
            pa_stream_disconnect(stream.handle);
            pa_stream_unref(stream.handle);
        }
        releaseContext();
        if (m_frameTimer) {
            pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop.get());
            api->time_free(m_frameTimer);
        }
    }
    // The lock must be free by now: stopping waits for the loop's thread, which needs the lock to
    // finish its round.
    pa_threaded_mainloop_stop(m_loop.get());
}

void PulseSoundServer::post(std::function<void()> work)
{
    // Queued even when called on the main thread, so the work doesn't run inside the caller. Qt
    // drops queued calls whose receiver was destroyed, which is why the closures may hold a plain
    // pointer to the server.
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

// Returns at once if the context is ready, joins an attempt under way, or else starts a new one.
// The outcome of an attempt comes through contextStateChanged().
QCoro::Task<Result<void>> PulseSoundServer::connected()
{
    if (m_context) {
        const LoopLock lock(m_loop.get());
        if (pa_context_get_state(m_context) == PA_CONTEXT_READY)
            co_return Ok{};
    }
    // While m_connecting is set, further callers skip the setup and wait for the same outcome, so
    // they share one context.
    if (!m_connecting) {
        const LoopLock lock(m_loop.get());
        // A connection that failed a moment ago, before the main thread heard of it, goes first.
        releaseContext();
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop.get()), "Vantoro");
        pa_context_set_state_callback(m_context, onContextState, this);
        pa_context_set_subscribe_callback(m_context, onSubscription, this);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            // The reason goes first, since the error is read from the context that the next line
            // releases.
            const QString reason = contextError();
            releaseContext();
            co_return serverError(reason);
        }
        m_connecting.emplace();
    }
    // A copy, because contextStateChanged() moves m_connecting out before it completes it.
    const Completer<Result<void>> connecting = *m_connecting;
    co_return co_await connecting.future();
}

void PulseSoundServer::contextStateChanged()
{
    // The context may have been released after this call was posted.
    if (!m_context)
        return;
    pa_context_state_t state = PA_CONTEXT_UNCONNECTED;
    QString reason;
    std::map<Query*, std::unique_ptr<Query>> queries;
    {
        const LoopLock lock(m_loop.get());
        state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY) {
            const auto watched = static_cast<pa_subscription_mask_t>(
                PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
            release(pa_context_subscribe(m_context, watched, nullptr, nullptr));
        } else if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
            reason = contextError();
            // Taken out in the same locked block that releases the context, so no callback is left
            // that could use a query once this function owns them all.
            queries = std::exchange(m_queries, {});
            releaseContext();
        }
    }
    if (state == PA_CONTEXT_READY) {
        // Several posted notices may find the context ready. The exchange leaves the completer to
        // the first, so it is completed once.
        if (auto connecting = std::exchange(m_connecting, std::nullopt))
            connecting->complete(Ok{});
        return;
    }
    if (state != PA_CONTEXT_FAILED && state != PA_CONTEXT_TERMINATED)
        return;
    // Everything that waited on the server learns that it went.
    if (auto connecting = std::exchange(m_connecting, std::nullopt))
        connecting->complete(serverError(reason));
    for (auto& [key, query] : queries)
        query->done.complete(serverError(reason));
    // Starts again from the front each time: endStream() erases the entry, and handlers it calls
    // may change the map too.
    while (!m_streams.empty())
        endStream(m_streams.begin(), makeFailure<SoundServerException>(reason), true);
}

QCoro::Task<Result<SoundDevices>> PulseSoundServer::devices()
{
    const Result<void> connection = co_await connected();
    if (connection.error())
        co_return Error{connection.error()->error};
    auto query = std::make_unique<Query>(Query{.server = this});
    const Completer<Result<SoundDevices>> done = query->done;
    {
        const LoopLock lock(m_loop.get());
        // The connection may have gone between the wait above and this lock.
        if (!m_context)
            co_return serverError(QString::fromUtf8(pa_strerror(PA_ERR_CONNECTIONTERMINATED)));
        pa_operation* operation = pa_context_get_server_info(m_context, onServerInfo, query.get());
        if (!operation)
            co_return serverError(contextError());
        release(operation);
        Query* key = query.get();
        // Still under the lock, so the callbacks can't run before the map owns the query. The key
        // is taken beforehand, as the move empties the pointer.
        m_queries.emplace(key, std::move(query));
    }
    co_return co_await done.future();
}

void PulseSoundServer::queryFinished(Query* query)
{
    std::unique_ptr<Query> finished;
    {
        const LoopLock lock(m_loop.get());
        // Compares addresses without touching the query, which contextStateChanged() may already
        // have failed and destroyed.
        auto found = m_queries.find(query);
        if (found == m_queries.end())
            return;
        finished = std::move(found->second);
        m_queries.erase(found);
    }
    if (finished->failure)
        finished->done.complete(serverError(*finished->failure));
    else
        finished->done.complete(Ok{finished->devices});
}

QCoro::Task<Result<SoundServer::StreamId>> PulseSoundServer::openRecordStream(QString device)
{
    const Result<void> connection = co_await connected();
    if (connection.error())
        co_return Error{connection.error()->error};
    const StreamId id = m_nextStream++;
    // On the heap, so the address given to the callbacks stays valid when the pointer moves into
    // m_streams.
    auto tag = std::make_unique<StreamTag>(StreamTag{.server = this, .id = id});
    pa_stream* handle = nullptr;
    {
        const LoopLock lock(m_loop.get());
        if (!m_context)
            co_return serverError(QString::fromUtf8(pa_strerror(PA_ERR_CONNECTIONTERMINATED)));
        handle = pa_stream_new(m_context, "Vantoro capture", &kSampleSpec, nullptr);
        if (!handle)
            co_return serverError(contextError());
        pa_stream_set_state_callback(handle, onStreamState, tag.get());
        pa_stream_set_read_callback(handle, onStreamRead, tag.get());
        // UINT32_MAX leaves a value to the server. For recording, the fragment size is the one
        // that sets how often sound arrives.
        const pa_buffer_attr buffering{.maxlength = UINT32_MAX,
                                       .tlength = UINT32_MAX,
                                       .prebuf = UINT32_MAX,
                                       .minreq = UINT32_MAX,
                                       .fragsize = kFragmentBytes};
        // The server converts to 16 kHz mono with its own resampler, whose state runs on between
        // buffers. A stream that followed a new default would carry the wrong device's sound
        // unannounced (onto an output's monitor, even), so it stays where it was put.
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_DONT_MOVE | PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_record(handle, device.toUtf8().constData(), &buffering, flags) < 0) {
            const QString reason = contextError();
            // The tag dies with this return, so the callbacks that point to it go first.
            pa_stream_set_state_callback(handle, nullptr, nullptr);
            pa_stream_set_read_callback(handle, nullptr, nullptr);
            pa_stream_unref(handle);
            co_return serverError(reason);
        }
    }
    const Completer<Result<StreamId>> opening;
    // A state change may come before this insertion, but it is only posted, and the main thread is
    // busy here. Its handler therefore finds the entry.
    m_streams.emplace(id, Stream{.handle = handle, .tag = std::move(tag), .opening = opening});
    co_return co_await opening.future();
}

void PulseSoundServer::streamStateChanged(StreamId stream, bool ready, bool formatAsAsked, const QString& reason)
{
    const auto found = m_streams.find(stream);
    // Notices posted before the stream was closed still arrive and are ignored.
    if (found == m_streams.end())
        return;
    if (!ready) {
        endStream(found, makeFailure<SoundServerException>(reason), true);
        return;
    }
    if (!formatAsAsked) {
        endStream(found, makeFailure<SoundFormatException>(), true);
        return;
    }
    // An empty opening marks the stream as open; from then on samplesArrived() lets its sound
    // through.
    if (auto opening = std::exchange(found->second.opening, std::nullopt))
        opening->complete(Ok{stream});
}

void PulseSoundServer::fragmentRead(StreamId stream, std::span<const float> samples)
{
    if (std::optional<QList<float>> frame = m_coalescer.add(stream, samples, monotonicNow()))
        queueFrame(stream, std::move(*frame));
    // Needed with or without a finished frame: either can change which partial frame falls due
    // next.
    armFrameTimer();
}

void PulseSoundServer::framesFallDue()
{
    // The loop disarms a timer that went off.
    m_frameTimerDue.reset();
    for (FragmentCoalescer::Frame& frame : m_coalescer.takeDue(monotonicNow()))
        queueFrame(frame.stream, std::move(frame.samples));
    // With the stored time reset, the timer is set again for whatever still waits.
    armFrameTimer();
}

void PulseSoundServer::queueFrame(StreamId stream, QList<float> samples)
{
    const std::scoped_lock lock(m_framesMutex);
    m_frames.push_back({.stream = stream, .samples = std::move(samples)});
    // One post serves a burst: three frames queued before the main thread gets to them cost one
    // event. deliverFrames() clears the flag under the same mutex when it finds the queue empty,
    // so a later frame posts again.
    if (!std::exchange(m_deliveryPosted, true))
        post([this] { deliverFrames(); });
}

void PulseSoundServer::armFrameTimer()
{
    // Set again only when the time changes: each setting wakes the loop.
    const std::optional<FragmentCoalescer::Time> due = m_coalescer.nextDue();
    // Two empty values are equal as well, so an idle timer is left alone.
    if (due == m_frameTimerDue)
        return;
    m_frameTimerDue = due;
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop.get());
    if (!due) {
        // A null time disarms the timer but keeps it for the next use.
        if (m_frameTimer)
            api->time_restart(m_frameTimer, nullptr);
        return;
    }
    // The due time is monotonic but the timer takes wall-clock time, so the remaining wait is
    // added to the present: 15 ms left gives now plus 15000 µs. An overdue frame gives 0, as a
    // negative wait would wrap round in the unsigned type.
    timeval at{};
    pa_gettimeofday(&at);
    pa_timeval_add(&at, static_cast<pa_usec_t>(std::max<qint64>(0, (*due - monotonicNow()).count())));
    if (m_frameTimer)
        api->time_restart(m_frameTimer, &at);
    else
        m_frameTimer = api->time_new(api, &at, onFrameTimer, this);
}

void PulseSoundServer::deliverFrames()
{
    // A handler may destroy the server.
    const QPointer<PulseSoundServer> self(this);
    while (self) {
        std::optional<FragmentCoalescer::Frame> next;
        {
            // Held just to take one frame; the handlers run without it, and the loop's thread can
            // go on queueing.
            const std::scoped_lock lock(m_framesMutex);
            if (m_frames.empty()) {
                m_deliveryPosted = false;
                return;
            }
            next = std::move(m_frames.front());
            m_frames.pop_front();
        }
        samplesArrived(next->stream, next->samples);
    }
}

void PulseSoundServer::samplesArrived(StreamId stream, const QList<float>& samples)
{
    // Drops sound of a stream that has gone or whose opener has no id yet.
    const auto found = m_streams.find(stream);
    if (found != m_streams.end() && !found->second.opening)
        Q_EMIT samplesRead(stream, samples);
}

void PulseSoundServer::closeRecordStream(StreamId stream)
{
    const auto found = m_streams.find(stream);
    // The error text reaches only an opener that still waits; an open stream ends without
    // streamEnded.
    if (found != m_streams.end())
        endStream(found, makeFailure<SoundServerException>(QString::fromUtf8(pa_strerror(PA_ERR_KILLED))), false);
}

void PulseSoundServer::endStream(std::map<StreamId, Stream>::iterator stream, const Failure& failure, bool announce)
{
    const StreamId id = stream->first;
    std::optional<QList<float>> rest;
    {
        const LoopLock lock(m_loop.get());
        pa_stream* handle = stream->second.handle;
        // Once the callbacks are cleared under the lock, the loop's thread adds nothing for this
        // stream, so the rest taken below is its last.
        pa_stream_set_state_callback(handle, nullptr, nullptr);
        pa_stream_set_read_callback(handle, nullptr, nullptr);
        // A failed or terminated stream has no connection to end and is just released.
        if (pa_stream_get_state(handle) == PA_STREAM_READY || pa_stream_get_state(handle) == PA_STREAM_CREATING)
            pa_stream_disconnect(handle);
        pa_stream_unref(handle);
        rest = m_coalescer.take(id);
    }
    // Whatever the stream read arrives before it goes, its partial frame last.
    deliverFrames();
    if (rest)
        samplesArrived(id, *rest);
    // Looked up again, because a handler called during the delivery may have closed this stream
    // and made the iterator invalid.
    const auto ending = m_streams.find(id);
    if (ending == m_streams.end())
        return;
    // Taken out before the entry is erased, so whoever learns of the end finds the stream already
    // gone.
    std::optional<Completer<Result<StreamId>>> opening = std::move(ending->second.opening);
    m_streams.erase(ending);
    if (opening)
        opening->complete(Error{failure});
    else if (announce)
        Q_EMIT streamEnded(id);
}

// Call it under the loop's lock. The callbacks are cleared first, so the disconnection isn't
// reported as a state change.
void PulseSoundServer::releaseContext()
{
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

// Needs a context that has not been released.
QString PulseSoundServer::contextError() const
{
    return errorText(m_context);
}

} // namespace vantoro::host
