/*
 * Job states from polls, stream events and acknowledgements all go through mergeJob, which stores
 * the newer ones and then either keeps polling and streaming going or ends them and reads the
 * resume. Polls are one-shot timers, so each outcome that should go on must start the next one
 * itself. The event stream runs beside the polls and may be given up without ending the import.
 * Sessions and timers are keyed by request id, streams by job id. After each awaited request a
 * coroutine first checks that the coordinator still exists, then that its generation is still
 * current, and looks its session up again, because the list may have changed meanwhile.
 */
#include "data/services/api/api_error.h"
#include "data/services/api/api_request_cancellation.h"
#include "ui/resume/resume_import_coordinator.h"
#include "ui/resume/resume_import_failure_category.h"
#include "utils/detached.h"
#include "utils/logging.h"
#include "utils/sse_client/sse_response_exception.h"

#include <QPointer>

#include <algorithm>
#include <array>

// Following a known import job: merging its states by version, polling at the service's
// pace, its event stream with previews, reading the imported resume, acknowledging.
namespace vantoro {

Q_DECLARE_LOGGING_CATEGORY(lcResumeImportCoordinator)

namespace {

constexpr std::chrono::milliseconds kMinJobDelay{500};

// Shown as it is, whatever the language, like the coordinator's other client texts.
const QString kJobLost = u"导入任务已失效，请重新导入"_qs;

// The service names the pace, but within limits: a pollAfterMs of 0 waits 500 ms and one of 60000
// waits 30 seconds.
std::chrono::milliseconds jobDelay(const ResumeImportJob& job)
{
    return std::chrono::milliseconds(
        std::clamp<qint64>(job.pollAfterMs, kMinJobDelay.count(), ResumeImportCoordinator::kMaxRetryDelay.count()));
}

// Whether a stream that failed this way is worth opening again.
bool isRetryableStreamFailure(const Failure& failure)
{
    std::optional<int> status;
    if (const auto* api = dynamic_cast<const ApiError*>(failure.get()))
        status = api->httpStatusCode();
    else if (const auto* sse = dynamic_cast<const SseResponseException*>(failure.get()))
        status = sse->statusCode();
    // A failure of neither type carries no HTTP status, a timeout for instance, and says nothing
    // against another try.
    if (!status)
        return true;
    // These three 4xx codes stand for passing conditions: request timeout, too early, too many
    // requests. Other 4xx codes would fail the same way again, so 404 gives false.
    if (*status == 408 || *status == 425 || *status == 429)
        return true;
    // 501 means the server does not implement the request, so unlike 500 or 503 it will not pass
    // with time.
    return *status >= 500 && *status != 501;
}

// The service answers "not found" for a job it no longer holds, e.g. after it lost its jobs.
bool isUnknownJob(const Failure& failure)
{
    // Only an API answer counts; a timeout gives a null pointer here and so never passes for a
    // lost job.
    const auto* api = dynamic_cast<const ApiError*>(failure.get());
    return api && api->httpStatusCode() == 404;
}

// A service that lost its jobs hands their ids out again; an import given up keeps its old
// job, which must not take the new one's polls.
bool followsJob(const ResumeImportSession& session, qint64 jobId)
{
    return session.holdsJob(jobId) && !session.isTerminal();
}

std::chrono::milliseconds streamReconnectDelay(int counter)
{
    // Indexed by the reconnect counter: 0, after a healthy stream, and 1, after the first bad one,
    // both wait 750 ms, 5 waits 8 seconds. The clamp keeps at() from throwing for other values.
    static constexpr std::array<int, 6> delays{750, 750, 1'500, 3'000, 6'000, 8'000};
    return std::chrono::milliseconds(delays.at(static_cast<size_t>(std::clamp(counter, 0, 5))));
}

} // namespace

// Takes in one job state, whatever its source. Calling it again with a state already held leaves
// the session as it is but makes sure the follow-up work is running, so callers need not compare
// versions themselves.
void ResumeImportCoordinator::mergeJob(const ResumeImportJob& job, quint64 generation)
{
    if (!isGenerationCurrent(generation))
        return;
    const qsizetype index = indexOf(job.requestId);
    // A request id without a session gets a new one, already past its upload. This is a copy; the
    // list changes only at putSession.
    const ResumeImportSession session
        = index < 0 ? ResumeImportSession(job.requestId, ResumeImportClientPhase::queued, 1) : m_sessions[index];
    const std::optional<ResumeImportJob> known = session.job();
    // An unchanged version is the usual answer to a poll. The timer that led to it is used up, so
    // without a new one here polling would stop at the first poll that brings no news.
    if (known && known->version >= job.version) {
        // The job is done but its resume has not been read into the session yet. If a read is
        // already running, m_fetching makes this one return at once.
        if (known->status == ResumeImportJobStatus::succeeded && !session.thread()) {
            runDetached(this, fetchImportedResume(*known, generation));
        } else if (!known->isTerminal()) {
            schedulePoll(*known, generation);
            ensureEventStream(*known, generation);
        }
        return;
    }
    // A finished job stays finished, even if a higher version claims it is running again.
    if (known && known->isTerminal() && !job.isTerminal())
        return;
    putSession(session.withJob(job));
    safeNotify();
    if (job.isTerminal()) {
        // Polls, reconnects and the stream end before the resume read starts, as a finished job
        // has no further states to wait for.
        cancelJobObservation(job);
        // The record serves to find an unfinished job after a restart, so it goes once the job has
        // ended, failed or not.
        runDetached(this, clearPendingIfMatching(*m_accountScope, job.requestId));
        if (job.status == ResumeImportJobStatus::succeeded)
            runDetached(this, fetchImportedResume(job, generation));
        return;
    }
    schedulePoll(job, generation);
    ensureEventStream(job, generation);
}

// Doubles the wait from the second failure in a row on. With a base of 2000 ms, one failure waits
// 2 seconds, two wait 4, three wait 8, and five would be 32 but are cut to 30.
std::chrono::milliseconds ResumeImportCoordinator::retryDelay(const QString& requestId,
                                                              std::chrono::milliseconds base) const
{
    // Capping the count keeps the shift at 15 or less, so the product cannot overflow before the
    // upper limit applies.
    const int failures = std::min(m_failuresInARow.value(requestId), 16);
    if (failures <= 1)
        return std::min(base, kMaxRetryDelay);
    return std::min(std::chrono::milliseconds(base.count() << (failures - 1)), kMaxRetryDelay);
}

// Must run before the next wait is worked out, because retryDelay reads the count changed here.
void ResumeImportCoordinator::noteAttempt(const QString& requestId, bool succeeded)
{
    if (succeeded)
        m_failuresInARow.remove(requestId);
    else
        m_failuresInARow[requestId] += 1;
    const qsizetype index = indexOf(requestId);
    // Listeners hear only of a flip of the retrying mark: the first failure and the first success
    // after it notify, a second failure just raises the count.
    if (index < 0 || m_sessions[index].retrying() == !succeeded)
        return;
    m_sessions[index] = m_sessions[index].withRetrying(!succeeded);
    safeNotify();
}

// Each map holds one timer per request id, so starting another of the same kind replaces the
// waiting one. The callback keeps a reference to the map, which therefore has to be one of the
// coordinator's members.
void ResumeImportCoordinator::startTimer(TimerMap& timers, const QString& requestId, std::chrono::milliseconds delay,
                                         std::function<void()> fire)
{
    // The timer goes before it fires its work, so the work may start another of its kind.
    timers[requestId] = m_clock.startTimer(delay, false, [this, &timers, requestId, fire = std::move(fire)] {
        // The handle is moved out instead of being destroyed by the erase, so it lives until the
        // callback, whose captures are still in use, has returned.
        const auto running = std::move(timers[requestId]);
        timers.erase(requestId);
        fire();
    });
}

// Only the job id goes into the timer; the poll looks up the state held at that time. A job asking
// for 2000 ms is polled after 8 seconds once three polls in a row have failed.
void ResumeImportCoordinator::schedulePoll(const ResumeImportJob& job, quint64 generation)
{
    const qint64 jobId = job.jobId;
    startTimer(m_followUpTimers, job.requestId, retryDelay(job.requestId, jobDelay(job)),
               [this, jobId, generation] { runDetached(this, pollJob(jobId, generation, std::nullopt)); });
}

// Asks for the job once. unresolvedRequestId is set by scheduleAcceptedRecovery for a job whose id
// is known but whose state has never arrived; it then names the import that failures are counted
// for, as no session can be found by the job.
QCoro::Task<void> ResumeImportCoordinator::pollJob(qint64 jobId, quint64 generation,
                                                   std::optional<QString> unresolvedRequestId)
{
    // The poll already running will start the next timer, so this one can be dropped.
    if (m_polling.contains(jobId))
        co_return;
    m_polling.insert(jobId);
    const auto holder = std::find_if(m_sessions.begin(), m_sessions.end(),
                                     [jobId](const auto& session) { return followsJob(session, jobId); });
    // Without either source there is nothing to compare with, and the request id of the answer is
    // taken as it comes.
    const std::optional<QString> expected = unresolvedRequestId
        ? unresolvedRequestId
        : (holder != m_sessions.end() ? std::optional(holder->requestId()) : std::nullopt);
    QPointer<ResumeImportCoordinator> self(this);
    const auto polled = co_await request(m_repository->getJob(jobId));
    if (!self)
        co_return;
    m_polling.remove(jobId);
    if (!isGenerationCurrent(generation))
        co_return;
    // Both ids have to fit, since a reused job id may now belong to another request. A mismatch is
    // handled below like a failed poll.
    if (polled.ok() && polled.value().jobId == jobId && (!expected || polled.value().requestId == *expected)) {
        // Clearing the failures first lets the poll that mergeJob schedules go back to the job's
        // normal pace.
        noteAttempt(polled.value().requestId, true);
        mergeJob(polled.value(), generation);
        co_return;
    }
    if (polled.ok())
        qCWarning(lcResumeImportCoordinator) << "Resume import poll returned a mismatched job";
    else
        qCDebug(lcResumeImportCoordinator).noquote()
            << u"Resume import poll failed; failure="_qs + resumeImportSafeFailureCategory(polled.failure());

    // Searched again because the import may have ended during the request. Then no owner is left,
    // unless the caller named one, and polling stops.
    const auto session = std::find_if(m_sessions.cbegin(), m_sessions.cend(),
                                      [jobId](const auto& candidate) { return followsJob(candidate, jobId); });
    const std::optional<ResumeImportJob> known = session != m_sessions.cend() ? session->job() : std::nullopt;
    const std::optional<QString> owner = known ? std::optional(known->requestId) : unresolvedRequestId;
    if (!owner)
        co_return;
    // Polling on is worth it only while the service still knows the job.
    if (polled.error() && isUnknownJob(polled.failure())) {
        qCWarning(lcResumeImportCoordinator) << "Resume import job is no longer known";
        giveUpJob(*owner, jobId, true);
        co_return;
    }
    noteAttempt(*owner, false);
    // A job seen at least once is polled on however often that fails, with growing waits; only one
    // that never answered runs into the limit.
    if (known) {
        schedulePoll(*known, generation);
    } else if (m_failuresInARow.value(*owner) >= kUnresolvedJobAttempts) {
        // The job might still exist, so its record stays for the next start to try again.
        qCWarning(lcResumeImportCoordinator) << "Resume import job could not be resolved";
        giveUpJob(*owner, jobId, false);
    } else {
        scheduleAcceptedRecovery(jobId, *owner, generation);
    }
}

// The stream and the request's counts go before the session is failed. The caller decides about
// the pending record: dropping it keeps a restart from looking for this job again.
void ResumeImportCoordinator::giveUpJob(const QString& requestId, qint64 jobId, bool forgotten)
{
    closeStream(jobId);
    m_reconnectCounters.remove(requestId);
    m_givenUp.remove(requestId);
    m_failuresInARow.remove(requestId);
    failLocally(requestId, kJobLost);
    if (forgotten)
        runDetached(this, clearPendingIfMatching(*m_accountScope, requestId));
}

// Shares the follow-up map with schedulePoll, so a request has one of the two waiting at a time.
// Counting from zero, failures wait 2, 4, 8, 16 and 30 seconds, and the sixth makes pollJob give
// up.
void ResumeImportCoordinator::scheduleAcceptedRecovery(qint64 jobId, const QString& requestId, quint64 generation)
{
    startTimer(m_followUpTimers, requestId, retryDelay(requestId, kUnknownCreateRetry),
               [this, jobId, requestId, generation] { runDetached(this, pollJob(jobId, generation, requestId)); });
}

// May be called on every merge: it does nothing while a stream is open, a reconnect is waiting or
// streaming was given up for this request.
void ResumeImportCoordinator::ensureEventStream(const ResumeImportJob& job, quint64 generation)
{
    if (job.isTerminal() || !isGenerationCurrent(generation) || m_streams.contains(job.jobId)
        || m_reconnectTimers.contains(job.requestId) || m_givenUp.contains(job.requestId))
        return;
    const qsizetype index = indexOf(job.requestId);
    // Continuing after the last event is of use only if nothing before it is missing, so a preview
    // with a gap asks without an id.
    std::optional<QString> lastEventId;
    if (index >= 0 && !m_sessions[index].preview()->hasGap())
        lastEventId = m_sessions[index].preview()->lastEventId();

    auto events = m_repository->streamJobEvents(job.jobId, lastEventId);
    // Callbacks compare this number with the entry in m_streams, so a late event of a closed
    // stream cannot act on its successor for the same job. It has to be stored before listen is
    // called.
    const quint64 streamId = ++m_nextStreamId;
    OpenStream& open = m_streams[job.jobId];
    open.id = streamId;
    open.requestId = job.requestId;
    open.startedAtMs = m_clock.elapsedMs();
    open.cancel = events.cancel;
    open.subscription = events.stream.listen({
        .onData = [this, job, streamId, generation](
                      const ResumeImportStreamEvent& event) { onStreamEvent(job, streamId, generation, event); },
        .onError =
            [this, job, streamId, generation](const Failure& failure) {
                qCDebug(lcResumeImportCoordinator).noquote() << u"Resume import event stream unavailable; failure="_qs
                        + resumeImportSafeFailureCategory(failure);
                finishEventStream(job, streamId, generation, isRetryableStreamFailure(failure));
            },
        .onDone = [this, job, streamId, generation] { finishEventStream(job, streamId, generation, true); },
    });
}

// Takes events of the currently open stream only. A job state goes the same way as a polled one, a
// preview goes to the session alone.
void ResumeImportCoordinator::onStreamEvent(const ResumeImportJob& job, quint64 streamId, quint64 generation,
                                            const ResumeImportStreamEvent& event)
{
    const auto open = m_streams.find(job.jobId);
    if (!isGenerationCurrent(generation) || open == m_streams.end() || open->second.id != streamId)
        return;
    if (const auto* state = std::get_if<ResumeImportJobStreamEvent>(&event)) {
        if (state->job.jobId == job.jobId && state->job.requestId == job.requestId)
            mergeJob(state->job, generation);
        return;
    }
    // Tells finishEventStream that the stream was of use; job states do not set it.
    open->second.previewArrived = true;
    mergePreview(job, std::get<ResumeImportPreviewStreamEvent>(event), generation);
}

// Both an error and a normal end arrive here. A normal end counts as retryable, because a stream
// may close while its job is still running.
void ResumeImportCoordinator::finishEventStream(const ResumeImportJob& job, quint64 streamId, quint64 generation,
                                                bool retryable)
{
    const auto open = m_streams.find(job.jobId);
    if (open == m_streams.end() || open->second.id != streamId)
        return;
    // Read before closeStream, which erases the entry.
    const bool previewArrived = open->second.previewArrived;
    const qint64 lived = m_clock.elapsedMs() - open->second.startedAtMs;
    closeStream(job.jobId);
    if (!isGenerationCurrent(generation))
        return;
    if (!retryable) {
        // The import itself goes on; polling alone follows the job from here.
        m_givenUp.insert(job.requestId);
        return;
    }
    const qsizetype index = indexOf(job.requestId);
    if (index < 0 || m_sessions[index].isTerminal() || !m_sessions[index].holdsJob(job.jobId))
        return;
    // A preview or ten seconds of life starts the count afresh. Streams that break at once count 1
    // to 5 and wait 750, 1500, 3000, 6000 and 8000 ms; the sixth ends streaming for this job.
    const int counter = previewArrived || lived >= kHealthyStreamMs ? 0 : m_reconnectCounters.value(job.requestId) + 1;
    m_reconnectCounters.insert(job.requestId, counter);
    if (counter >= kStreamGiveUpCount) {
        m_givenUp.insert(job.requestId);
        return;
    }
    const QString requestId = job.requestId;
    startTimer(m_reconnectTimers, requestId, streamReconnectDelay(counter), [this, requestId, generation] {
        // The session is looked up when the timer fires, so the stream opens with the newest job
        // state, and not at all if the session has gone or the job has finished.
        const qsizetype at = indexOf(requestId);
        if (at >= 0 && m_sessions[at].job())
            ensureEventStream(*m_sessions[at].job(), generation);
    });
}

void ResumeImportCoordinator::closeStream(qint64 jobId)
{
    const auto open = m_streams.find(jobId);
    if (open == m_streams.end())
        return;
    // The entry leaves the map before anything is cancelled, so a callback set off by the
    // cancelling finds no stream and cannot schedule a reconnect.
    OpenStream closing = std::move(open->second);
    m_streams.erase(open);
    closing.subscription.cancel();
    if (closing.cancel)
        runDetached(this, closing.cancel());
}

void ResumeImportCoordinator::mergePreview(const ResumeImportJob& job, const ResumeImportPreviewStreamEvent& event,
                                           quint64 generation)
{
    const qsizetype index = indexOf(job.requestId);
    if (!isGenerationCurrent(generation) || index < 0 || !m_sessions[index].holdsJob(job.jobId)
        || m_sessions[index].isTerminal())
        return;
    const ResumeImportPreviewState::Ptr folded = ResumeImportPreviewState::reduce(m_sessions[index].preview(), event);
    // The same pointer back means the event changed nothing.
    if (folded == m_sessions[index].preview())
        return;
    // The preview is stored at once, only the notification waits: events arriving within the same
    // 120 ms share one.
    m_sessions[index] = m_sessions[index].withPreview(folded);
    if (m_previewTimers.contains(job.requestId))
        return;
    startTimer(m_previewTimers, job.requestId, kPreviewNotifyDelay, [this] { safeNotify(); });
}

// Reads the resume a succeeded job points to and puts it into the session, trying again later if
// that fails. A job without a resume id has nothing to read and is not retried.
QCoro::Task<void> ResumeImportCoordinator::fetchImportedResume(ResumeImportJob job, quint64 generation)
{
    if (m_fetching.contains(job.requestId) || !job.resumeId)
        co_return;
    m_fetching.insert(job.requestId);
    QPointer<ResumeImportCoordinator> self(this);
    const auto read = co_await request(m_readResume(QString::number(*job.resumeId)));
    if (!self)
        co_return;
    m_fetching.remove(job.requestId);
    if (!isGenerationCurrent(generation))
        co_return;
    // An answer without a resume in it counts as a failure too and leads to another try.
    if (read.ok() && read.value().resume) {
        noteAttempt(job.requestId, true);
        const qsizetype index = indexOf(job.requestId);
        if (index >= 0 && m_sessions[index].holdsJob(job.jobId)) {
            m_sessions[index] = m_sessions[index].withThread(read.value());
            safeNotify();
        }
        co_return;
    }
    if (const Error* error = read.error())
        qCDebug(lcResumeImportCoordinator).noquote()
            << u"Imported resume is not readable yet; failure="_qs + resumeImportSafeFailureCategory(error->error);
    noteAttempt(job.requestId, false);
    scheduleResumeFetch(job, generation);
}

// Has a timer map of its own, so ending the job's observation does not cancel a waiting read.
void ResumeImportCoordinator::scheduleResumeFetch(const ResumeImportJob& job, quint64 generation)
{
    startTimer(m_resumeFetchTimers, job.requestId, retryDelay(job.requestId, jobDelay(job)),
               [this, job, generation] { runDetached(this, fetchImportedResume(job, generation)); });
}

QCoro::Task<void> ResumeImportCoordinator::acknowledge(QString requestId)
{
    const qsizetype index = indexOf(requestId);
    if (m_disposed || index < 0 || !m_sessions[index].isTerminal() || m_sessions[index].acknowledged())
        co_return;
    // An import the client ended has nothing the service could be told about.
    if (!m_sessions[index].job() || !m_sessions[index].job()->isTerminal()) {
        m_sessions[index] = m_sessions[index].withAcknowledged();
        safeNotify();
        co_return;
    }
    // A copy, because the list may change while the request is under way.
    const ResumeImportJob job = *m_sessions[index].job();
    if (m_acknowledging.contains(job.jobId))
        co_return;
    m_acknowledging.insert(job.jobId);
    const quint64 generation = m_generation;
    QPointer<ResumeImportCoordinator> self(this);
    const auto answered = co_await request(m_repository->acknowledgeJob(job.jobId));
    if (!self)
        co_return;
    m_acknowledging.remove(job.jobId);
    // After a failure the session stays unacknowledged, so a later call can try again.
    if (!isGenerationCurrent(generation) || answered.error())
        co_return;
    if (answered.value().jobId != job.jobId || answered.value().requestId != job.requestId) {
        qCWarning(lcResumeImportCoordinator) << "Resume import acknowledgement returned a mismatch";
        co_return;
    }
    mergeJob(answered.value(), generation);
    // The old index may be out of date after the wait and after the listeners mergeJob may have
    // notified.
    const qsizetype at = indexOf(requestId);
    if (at >= 0 && m_sessions[at].holdsJob(job.jobId)) {
        m_sessions[at] = m_sessions[at].withAcknowledged();
        safeNotify();
    }
}

// For callers that cannot await; the outcome shows only through the session.
void ResumeImportCoordinator::acknowledgeLater(const QString& requestId)
{
    runDetached(this, acknowledge(requestId));
}

// Does nothing for an import still running or not yet acknowledged, so acknowledge has to have
// completed first.
void ResumeImportCoordinator::dismiss(const QString& requestId)
{
    const qsizetype index = indexOf(requestId);
    if (m_disposed || index < 0 || !m_sessions[index].isTerminal() || !m_sessions[index].acknowledged())
        return;
    cancelSessionTimers(requestId);
    m_reconnectCounters.remove(requestId);
    m_failuresInARow.remove(requestId);
    m_sessions.removeAt(index);
    safeNotify();
}

// Leaves the resume timer alone, unlike cancelSessionTimers, since a succeeded job still needs its
// resume read.
void ResumeImportCoordinator::cancelJobObservation(const ResumeImportJob& job)
{
    m_followUpTimers.erase(job.requestId);
    m_reconnectTimers.erase(job.requestId);
    m_previewTimers.erase(job.requestId);
    closeStream(job.jobId);
    m_reconnectCounters.remove(job.requestId);
    m_givenUp.remove(job.requestId);
}

void ResumeImportCoordinator::cancelSessionTimers(const QString& requestId)
{
    m_followUpTimers.erase(requestId);
    m_resumeFetchTimers.erase(requestId);
    m_reconnectTimers.erase(requestId);
    m_previewTimers.erase(requestId);
}

// Stops timers, streams and uploads of every import at once. Requests already awaited are not
// stopped here; the checks after their co_await deal with the answers.
void ResumeImportCoordinator::cancelAsyncWork()
{
    m_followUpTimers.clear();
    m_resumeFetchTimers.clear();
    m_reconnectTimers.clear();
    m_previewTimers.clear();
    // closeStream erases the entry it is given, which is what brings this loop to its end.
    while (!m_streams.empty())
        closeStream(m_streams.begin()->first);
    m_reconnectCounters.clear();
    m_givenUp.clear();
    m_failuresInARow.clear();
    for (const auto& upload : std::as_const(m_uploads))
        upload->cancel();
    m_uploads.clear();
}

// A mark left over from an earlier account would make pollJob, fetchImportedResume or acknowledge
// return at once for the same id.
void ResumeImportCoordinator::clearInFlight()
{
    m_polling.clear();
    m_fetching.clear();
    m_acknowledging.clear();
}

} // namespace vantoro
