/*
 * Follows one import's job on two paths: a timer that polls for the job and an event stream that
 * pushes job states and previews. Both report through m_callbacks, and the session is read from
 * there afresh when a decision depends on it. follow starts both paths, stop ends them, and giveUp
 * tells the owner that the job is lost. The stream may be given up while polling goes on. Polls
 * and resume reads share m_backoff, but each has its own timer.
 */
#include "application/resume_import/resume_import_job_follower.h"

#include "application/resume_import/resume_import_log.h"
#include "application/resume_import/resume_import_request.h"
#include "application/resume_import/resume_import_timer.h"
#include "data/services/api/api_error.h"
#include "utils/detached.h"
#include "utils/sse_client/sse_response_exception.h"

#include <QPointer>

#include <algorithm>
#include <array>

namespace vantoro {

namespace {

// The service's advice, held to a sane range.
std::chrono::milliseconds jobDelay(const ResumeImportJob& job)
{
    return std::chrono::milliseconds(std::clamp<qint64>(job.pollAfterMs, ResumeImportJobFollower::kMinJobDelay.count(),
                                                        ResumeImportBackoff::kMaxDelay.count()));
}

// Whether a stream that failed this way is worth opening again.
bool isRetryableStreamFailure(const Failure& failure)
{
    // A failure without an HTTP status counts as retryable. With one, only 408, 425, 429 and codes
    // from 500 up except 501 do, so 503 reconnects while 404 or 501 leaves the stream closed.
    std::optional<int> status;
    if (const auto* api = dynamic_cast<const ApiError*>(failure.get()))
        status = api->httpStatusCode();
    else if (const auto* sse = dynamic_cast<const SseResponseException*>(failure.get()))
        status = sse->statusCode();
    if (!status)
        return true;
    if (*status == 408 || *status == 425 || *status == 429)
        return true;
    return *status >= 500 && *status != 501;
}

// The service answers "not found" for a job it no longer holds, e.g. after it lost its jobs.
bool isUnknownJob(const Failure& failure)
{
    const auto* api = dynamic_cast<const ApiError*>(failure.get());
    return api && api->httpStatusCode() == 404;
}

// A service that lost its jobs hands their ids out again; an import given up keeps its old
// job, which must not take the new one's polls.
bool followsJob(const std::optional<ResumeImportSession>& session, qint64 jobId)
{
    return session && session->holdsJob(jobId) && !session->isTerminal();
}

std::chrono::milliseconds streamReconnectDelay(int counter)
{
    // Counters 0 and 1 both wait 750 ms, 2 waits 1500 ms, and 5 or more stay at 8000 ms.
    static constexpr std::array<int, 6> delays{750, 750, 1'500, 3'000, 6'000, 8'000};
    return std::chrono::milliseconds(delays.at(static_cast<size_t>(std::clamp(counter, 0, 5))));
}

} // namespace

// The failure count given here seeds the backoff, so a run of failures counted elsewhere continues
// instead of starting at zero.
ResumeImportJobFollower::ResumeImportJobFollower(QString requestId, ResumeImportRepository& repository,
                                                 ResumeReader readResume, Clock& clock,
                                                 ResumeImportJobFollowerCallbacks callbacks, int failuresInARow,
                                                 QObject* parent)
    : QObject(parent)
    , m_requestId(std::move(requestId))
    , m_repository(repository)
    , m_readResume(std::move(readResume))
    , m_clock(clock)
    , m_callbacks(std::move(callbacks))
    , m_backoff(failuresInARow)
{
}

ResumeImportJobFollower::~ResumeImportJobFollower()
{
    closeStream();
}

void ResumeImportJobFollower::follow(const ResumeImportJob& job)
{
    schedulePoll(job);
    ensureEventStream(job);
}

void ResumeImportJobFollower::stop()
{
    // m_resumeFetchTimer is left alone, so a pending retry of the resume read goes on;
    // cancelTimers stops that one as well but keeps the stream open. Clearing m_givenUp below lets
    // a later follow open a stream again.
    m_followUpTimer.reset();
    m_reconnectTimer.reset();
    m_previewTimer.reset();
    closeStream();
    m_reconnectCounter = 0;
    m_givenUp = false;
}

void ResumeImportJobFollower::cancelTimers()
{
    m_followUpTimer.reset();
    m_resumeFetchTimer.reset();
    m_reconnectTimer.reset();
    m_previewTimer.reset();
}

void ResumeImportJobFollower::noteAttempt(bool succeeded)
{
    m_backoff.record(succeeded);
    m_callbacks.retrying(!succeeded);
}

void ResumeImportJobFollower::schedulePoll(const ResumeImportJob& job)
{
    const qint64 jobId = job.jobId;
    startResumeImportTimer(m_clock, m_followUpTimer, m_backoff.delay(jobDelay(job)),
                           [this, jobId] { runDetached(this, poll(jobId, std::nullopt)); });
}

void ResumeImportJobFollower::scheduleAcceptedRecovery(qint64 jobId)
{
    // Passing the request id marks the job as unresolved: poll then demands that id in the answer
    // even if the session holds no job yet, and keeps trying after a failure.
    startResumeImportTimer(m_clock, m_followUpTimer, m_backoff.delay(kAcceptedRetry),
                           [this, jobId] { runDetached(this, poll(jobId, m_requestId)); });
}

QCoro::Task<void> ResumeImportJobFollower::poll(qint64 jobId, std::optional<QString> unresolvedRequestId)
{
    // The timer can fire while an earlier request is open; the open one decides what is scheduled
    // next.
    if (m_polling)
        co_return;
    m_polling = true;
    // An unresolved job must answer with the given request id, and a followed job with this
    // import's own. For a job the session does not follow nothing is expected, and the answer is
    // merged whatever request it names.
    const std::optional<QString> expected = unresolvedRequestId
        ? unresolvedRequestId
        : (followsJob(m_callbacks.session(), jobId) ? std::optional(m_requestId) : std::nullopt);
    QPointer<ResumeImportJobFollower> self(this);
    const auto polled = co_await resumeImportRequest(m_repository.getJob(jobId), m_clock);
    if (!self)
        co_return;
    m_polling = false;
    if (polled.ok() && polled.value().jobId == jobId && (!expected || polled.value().requestId == *expected)) {
        // Recorded before the merge, so a poll scheduled from there starts from the reset backoff.
        if (polled.value().requestId == m_requestId)
            noteAttempt(true);
        m_callbacks.merge(polled.value());
        co_return;
    }
    if (polled.ok())
        qCWarning(lcResumeImportCoordinator) << "Resume import poll returned a mismatched job";
    else
        logResumeImportFailure(u"Resume import poll failed"_qs, polled.failure(), QtDebugMsg);

    // Read again because the session may have changed during the request. A job that is neither
    // followed nor unresolved gets no further polls.
    const std::optional<ResumeImportSession> session = m_callbacks.session();
    const std::optional<ResumeImportJob> known = followsJob(session, jobId) ? session->job() : std::nullopt;
    if (!known && !unresolvedRequestId)
        co_return;
    // Polling on is worth it only while the service still knows the job.
    if (polled.error() && isUnknownJob(polled.failure())) {
        qCWarning(lcResumeImportCoordinator) << "Resume import job is no longer known";
        giveUp(true);
        co_return;
    }
    // Counted before the branches, so the next delay and the attempt limit include this failure. A
    // known job is polled on without a limit; an unresolved one only until kUnresolvedJobAttempts
    // is reached.
    noteAttempt(false);
    if (known) {
        schedulePoll(*known);
    } else if (m_backoff.failuresInARow() >= kUnresolvedJobAttempts) {
        // The job might still exist, so its record stays for the next start to try again.
        qCWarning(lcResumeImportCoordinator) << "Resume import job could not be resolved";
        giveUp(false);
    } else {
        scheduleAcceptedRecovery(jobId);
    }
}

void ResumeImportJobFollower::giveUp(bool forgotten)
{
    closeStream();
    m_reconnectCounter = 0;
    m_givenUp = false;
    m_backoff = ResumeImportBackoff();
    // Comes last because it hands control to the owner; the stream and the backoff are back at
    // their starting state by then.
    m_callbacks.lose(forgotten);
}

void ResumeImportJobFollower::ensureEventStream(const ResumeImportJob& job)
{
    if (job.isTerminal() || m_stream || m_reconnectTimer || m_givenUp)
        return;
    // A preview with a hole in it starts over from the beginning.
    std::optional<QString> lastEventId;
    if (const auto session = m_callbacks.session(); session && !session->preview()->hasGap())
        lastEventId = session->preview()->lastEventId();

    auto events = m_repository.streamJobEvents(job.jobId, lastEventId);
    // The callbacks carry this id to tell streams apart: if stream 1 is closed and 2 opened, a
    // late end of stream 1 finds id 2 and is ignored.
    const quint64 streamId = ++m_nextStreamId;
    OpenStream& open = m_stream.emplace();
    open.id = streamId;
    open.startedAtMs = m_clock.elapsedMs();
    open.cancel = events.cancel;
    open.subscription = events.stream.listen({
        .onData = [this, job, streamId](const ResumeImportStreamEvent& event) { onStreamEvent(job, streamId, event); },
        .onError =
            [this, job, streamId](const Failure& failure) {
                logResumeImportFailure(u"Resume import event stream unavailable"_qs, failure, QtDebugMsg);
                finishEventStream(job, streamId, isRetryableStreamFailure(failure));
            },
        .onDone = [this, job, streamId] { finishEventStream(job, streamId, true); },
    });
}

void ResumeImportJobFollower::onStreamEvent(const ResumeImportJob& job, quint64 streamId,
                                            const ResumeImportStreamEvent& event)
{
    if (!m_stream || m_stream->id != streamId)
        return;
    if (const auto* state = std::get_if<ResumeImportJobStreamEvent>(&event)) {
        if (state->job.jobId == job.jobId && state->job.requestId == job.requestId)
            m_callbacks.merge(state->job);
        return;
    }
    // Set even for a preview that changes nothing, as it shows the stream was delivering;
    // finishEventStream then resets the reconnect count.
    m_stream->previewArrived = true;
    mergePreview(job, std::get<ResumeImportPreviewStreamEvent>(event));
}

void ResumeImportJobFollower::finishEventStream(const ResumeImportJob& job, quint64 streamId, bool retryable)
{
    if (!m_stream || m_stream->id != streamId)
        return;
    const bool previewArrived = m_stream->previewArrived;
    const qint64 lived = m_clock.elapsedMs() - m_stream->startedAtMs;
    closeStream();
    if (!retryable) {
        m_givenUp = true;
        return;
    }
    const std::optional<ResumeImportSession> session = m_callbacks.session();
    if (!session || session->isTerminal() || !session->holdsJob(job.jobId))
        return;
    // A stream that was healthy starts a fresh count; one that keeps failing fast is given up.
    m_reconnectCounter = previewArrived || lived >= kHealthyStreamMs ? 0 : m_reconnectCounter + 1;
    // After a healthy stream the counter is 0; a first quick failure makes it 1 and a second makes
    // it 2, until a stream delivers a preview or lives for kHealthyStreamMs.
    if (m_reconnectCounter >= kStreamGiveUpCount) {
        m_givenUp = true;
        return;
    }
    // ensureEventStream returns while m_reconnectTimer is set, so the slot has to be empty by the
    // time this callback runs. The job comes from the session, whose state may be newer than the
    // one the ended stream was opened with.
    startResumeImportTimer(m_clock, m_reconnectTimer, streamReconnectDelay(m_reconnectCounter), [this] {
        if (const auto current = m_callbacks.session(); current && current->job())
            ensureEventStream(*current->job());
    });
}

void ResumeImportJobFollower::closeStream()
{
    if (!m_stream)
        return;
    // m_stream is emptied before anything is cancelled, so a callback set off by the cancelling
    // finds no stream and returns at its id check.
    OpenStream closing = std::move(*m_stream);
    m_stream.reset();
    closing.subscription.cancel();
    if (closing.cancel)
        runDetached(this, closing.cancel());
}

void ResumeImportJobFollower::mergePreview(const ResumeImportJob& job, const ResumeImportPreviewStreamEvent& event)
{
    const std::optional<ResumeImportSession> session = m_callbacks.session();
    if (!session || !session->holdsJob(job.jobId) || session->isTerminal())
        return;
    const ResumeImportPreviewState::Ptr folded = ResumeImportPreviewState::reduce(session->preview(), event);
    // The same pointer back means the event changed nothing, so there is nothing to store or
    // announce.
    if (folded == session->preview())
        return;
    // Previews come many times a second; listeners hear of them at a bounded rate.
    m_callbacks.replace(session->withPreview(folded), false);
    // The first preview starts the timer, and its single notification covers those that arrive
    // before it fires.
    if (m_previewTimer)
        return;
    startResumeImportTimer(m_clock, m_previewTimer, kPreviewNotifyDelay, [this] { m_callbacks.notify(); });
}

void ResumeImportJobFollower::fetchResume(const ResumeImportJob& job)
{
    runDetached(this, readResume(job));
}

QCoro::Task<void> ResumeImportJobFollower::readResume(ResumeImportJob job)
{
    if (m_fetching || !job.resumeId)
        co_return;
    m_fetching = true;
    QPointer<ResumeImportJobFollower> self(this);
    const auto read = co_await resumeImportRequest(m_readResume(QString::number(*job.resumeId)), m_clock);
    if (!self)
        co_return;
    m_fetching = false;
    // An answer without a resume counts as not readable yet and is retried like an error.
    if (read.ok() && read.value().resume) {
        noteAttempt(true);
        // The session may hold another job by now. Unlike in mergePreview, a terminal session is
        // accepted.
        if (const auto session = m_callbacks.session(); session && session->holdsJob(job.jobId))
            m_callbacks.replace(session->withThread(read.value()), true);
        co_return;
    }
    if (const Error* error = read.error())
        logResumeImportFailure(u"Imported resume is not readable yet"_qs, error->error, QtDebugMsg);
    // Counted first so that the delay includes this failure. There is no attempt limit here:
    // retries end with a readable resume or when the timer is cancelled.
    noteAttempt(false);
    startResumeImportTimer(m_clock, m_resumeFetchTimer, m_backoff.delay(jobDelay(job)),
                           [this, job] { fetchResume(job); });
}

} // namespace vantoro
