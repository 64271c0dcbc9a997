/*
 * Follows one import by its request id and turns the coordinator's session into what the screen
 * shows. A coordinator change runs `onCoordinatorChanged`, which copies the session, refreshes the
 * preview, raises the parsing bar, settles the ticker and emits `changed`, in that order because
 * the later steps read what the earlier ones set. Between changes the ticker moves the bar.
 * Leaving on its own and acknowledging a failure go through `afterFrame`, and both are dropped
 * once `shown` turns false.
 */
#include "ui/resume/import_screen/async_resume_import_screen_model.h"

#include "application/resume_import/resume_import_coordinator.h"
#include "data/services/app_settings/app_settings_provider.h"
#include "ui/resume/import_screen/uploaded_resume_result.h"
#include "utils/clock.h"
#include "utils/detached.h"
#include "utils/page_navigator.h"

#include <algorithm>

namespace vantoro {

namespace progress = resume_import_progress;

AsyncResumeImportScreenModel::AsyncResumeImportScreenModel(QString requestId, QString location, Services services,
                                                           QObject* parent)
    : QObject(parent)
    , m_requestId(std::move(requestId))
    , m_location(std::move(location))
    , m_coordinator(services.coordinator)
    , m_clock(services.clock)
    , m_navigator(services.navigator)
    , m_settings(services.settings)
{
    connect(&m_coordinator, &ResumeImportCoordinator::changed, this,
            &AsyncResumeImportScreenModel::onCoordinatorChanged);
    // The router puts the page in place only after making this model.
    runDetached(this, m_coordinator.activate(), [this] { afterFrame([this] { resolveRequest(); }); });
    // The connection reports only later changes, so a session that already exists is picked up
    // here. Called directly, this would return early, as `shown` is still false inside the
    // constructor.
    afterFrame([this] { onCoordinatorChanged(); });
}

AsyncResumeImportScreenModel::~AsyncResumeImportScreenModel() = default;

void AsyncResumeImportScreenModel::leave()
{
    leaveWith({});
}

QString AsyncResumeImportScreenModel::statusTitle() const
{
    return progress::statusTitle(m_session);
}

int AsyncResumeImportScreenModel::statusIcon() const
{
    return progress::statusIcon(m_session);
}

bool AsyncResumeImportScreenModel::working() const
{
    // Also true before a session is known, since no session counts as neither failed nor
    // completed.
    return progress::statusIcon(m_session) == ResumeImportStatusIcon::Document;
}

QString AsyncResumeImportScreenModel::detailLine() const
{
    return progress::detailLine(m_session, hasVisiblePreview());
}

bool AsyncResumeImportScreenModel::showsProgressRows() const
{
    return progress::showsProgressRows(m_session, hasVisiblePreview());
}

void AsyncResumeImportScreenModel::resolveRequest()
{
    // Asked once activation has ended: a request id still without a session then has nothing to
    // follow, so the screen closes without a result.
    if (!shown() || m_coordinator.sessionForRequest(m_requestId))
        return;
    m_ticker.reset();
    afterFrame([this] { leave(); });
}

void AsyncResumeImportScreenModel::onCoordinatorChanged()
{
    if (!shown())
        return;
    m_session = m_coordinator.sessionForRequest(m_requestId);
    // The controller is touched only when the preview changed and something is still visible. A
    // cleared preview leaves the controller with its last resume, and `hasVisiblePreview` tells
    // that it no longer counts.
    if (m_preview.refresh(m_session ? m_session->preview().get() : nullptr,
                          resumeImportPreviewTitles(m_settings.languageCode()))
        && m_preview.hasVisible())
        showPreview(*m_preview.visible());
    m_parseProgress = progress::raisedParseProgress(phase(), m_parseProgress);
    updateTicker();
    emit changed();

    if (!m_session)
        return;
    // The flag is set when the call is queued, not when it runs, so further changes in between
    // cannot queue a second acknowledgement.
    if (m_session->status() == ResumeImportJobStatus::failed && !m_failureAcknowledged) {
        m_failureAcknowledged = true;
        afterFrame([this] { m_coordinator.acknowledgeLater(m_requestId); });
    }
    const std::optional<Thread>& thread = m_session->thread();
    // Success alone is not enough: until the thread carries its resume the flag stays unset and a
    // later change tries again. The result is copied because `thread` points into `m_session`,
    // which the next change may replace before the queued call runs.
    if (m_session->status() == ResumeImportJobStatus::succeeded && thread && thread->resume && !m_completionHandled) {
        m_completionHandled = true;
        const UploadedResumeResult result{.requestId = m_requestId, .resume = *thread->resume, .thread = *thread};
        afterFrame([this, result] { leaveWith(QVariant::fromValue(result)); });
    }
}

void AsyncResumeImportScreenModel::showPreview(const Resume& resume)
{
    // An existing controller takes the new resume in place, so what is bound to it keeps the same
    // object while the text grows.
    if (m_previewController)
        m_previewController->setResume(resume);
    else
        m_previewController = new ResumeViewController(resume, nullptr, {}, this);
}

void AsyncResumeImportScreenModel::updateTicker()
{
    using Phase = ResumeImportClientPhase;
    const std::optional<Phase> current = phase();
    // Leaves submitting, queued, processing and loadingResult as the phases in which the bar
    // creeps, and only while no preview is visible.
    const bool still = !current || hasVisiblePreview() || current == Phase::completed || current == Phase::failed
        || current == Phase::preparing || current == Phase::uploading;
    // A running ticker is left alone; restarting it on each change would put off the next tick
    // whenever changes come faster than the interval.
    if (still)
        m_ticker.reset();
    else if (!m_ticker)
        m_ticker = m_clock.startTimer(kTickInterval, true, [this] { tick(); });
}

void AsyncResumeImportScreenModel::tick()
{
    using Phase = ResumeImportClientPhase;
    const std::optional<ResumeImportSession> session = m_coordinator.sessionForRequest(m_requestId);
    const progress::ParseLimits limits
        = progress::parseLimits(session ? std::optional(session->phase()) : std::nullopt, m_parseProgress);
    // Also stops at the cap. The next coordinator change goes through `updateTicker`, which starts
    // the ticker again if the phase still calls for it.
    if (!shown() || hasVisiblePreview() || !session || session->phase() == Phase::completed
        || session->phase() == Phase::failed || m_parseProgress >= limits.cap) {
        m_ticker.reset();
        return;
    }
    // While the coordinator retries, the bar waits rather than pretending progress.
    if (session->retrying())
        return;
    // The clamp cuts the last step short. In submitting, from 0.04 by 0.012, six ticks give 0.112
    // and the seventh stops at 0.12 instead of 0.124.
    m_parseProgress = std::clamp(m_parseProgress + limits.step, 0.0, limits.cap);
    emit changed();
}

void AsyncResumeImportScreenModel::afterFrame(std::function<void()> action)
{
    // With this model as the context object, Qt drops the queued call if the model is destroyed
    // first. `shown` is checked when the call runs, not when it is queued.
    QMetaObject::invokeMethod(
        this,
        [this, action = std::move(action)] {
            if (shown())
                action();
        },
        Qt::QueuedConnection);
}

bool AsyncResumeImportScreenModel::shown() const
{
    return !m_left && m_navigator.location() == m_location;
}

void AsyncResumeImportScreenModel::leaveWith(const QVariant& result)
{
    if (!shown())
        return;
    // Set before navigating, so a change or queued action that arrives during or after the pop
    // finds `shown` false.
    m_left = true;
    m_ticker.reset();
    // The result reaches an opener only by popping; the fallback route has none to take it, so the
    // result is dropped there.
    if (m_navigator.canPop())
        m_navigator.pop(result);
    else
        m_navigator.go(kFallbackLocation);
}

progress::ProgressRow AsyncResumeImportScreenModel::uploadRow() const
{
    return progress::uploadRow(m_session);
}

progress::ProgressRow AsyncResumeImportScreenModel::parseRow() const
{
    return progress::parseRow(m_session, m_parseProgress);
}

std::optional<ResumeImportClientPhase> AsyncResumeImportScreenModel::phase() const
{
    return m_session ? std::optional(m_session->phase()) : std::nullopt;
}

} // namespace vantoro
