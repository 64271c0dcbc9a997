/*
 * Starts resume imports, follows them on the upload page and reports the finished ones that were
 * on screen. importFile and openImport lead to followImport, which awaits the pushed page and
 * hands its result to presentImported. Apart from that, importsChanged refreshes the strip,
 * reloads the records after a success and schedules a check that acknowledges finished rows while
 * the list is on top. The model may be gone after an await, so the coroutines test a guarded
 * pointer before using members.
 */
#include "application/resume_analysis/resume_analysis_summary_coordinator.h"
#include "application/resume_import/resume_import_coordinator.h"
#include "domain/models/file_intake/file_intake_rule.h"
#include "ui/resume/import_screen/uploaded_resume_result.h"
#include "ui/resume/list/resume_detail_presenter.h"
#include "ui/resume/list/resume_list_screen_model.h"
#include "ui/resume/resume_view_model.h"
#include "utils/detached.h"
#include "utils/file_chooser.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"

#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

// The list's side of resume imports: starting one, following it on its screen, and telling
// the service which finished imports the user has seen.

namespace vantoro {

namespace {

// Upper limit for the doubling wait between acknowledgement retries.
constexpr std::chrono::milliseconds kLastAcknowledgementRetry{30'000};

} // namespace

void ResumeListScreenModel::importResumeFile()
{
    runDetached(this, importFile());
}

QCoro::Task<void> ResumeListScreenModel::importFile()
{
    const QPointer<ResumeListScreenModel> self(this);
    co_await m_services.imports.activate();
    if (!self)
        co_return;
    // An import that is already active is followed instead of starting another, and no file
    // chooser opens.
    if (const auto active = m_services.imports.activeSession()) {
        co_await followImport(active->requestId());
        co_return;
    }
    const FileIntakeRule& rule = FileIntakeRule::resumeFile();
    //% "Import resume file"
    QString title = qtTrId("resume_list_add_import");
    const std::optional<QString> path = co_await m_services.files.chooseFile(std::move(title), rule.extensions());
    if (!self || !path)
        co_return;
    // Only the size is looked at here; the coordinator reads the file itself, and an empty
    // or unreadable one fails its import.
    if (rule.check(*path) == FileIntake::tooLarge) {
        m_services.notifications.showErrorToast(fileTooLargeText());
        co_return;
    }
    const QString requestId = m_services.imports.beginImport(*path);
    // An empty id is how beginImport says that nothing was started, so there is no import page to
    // follow.
    if (requestId.isEmpty()) {
        showError();
        co_return;
    }
    co_await followImport(requestId);
}

void ResumeListScreenModel::openImport(const QString& requestId)
{
    runDetached(this, followImport(requestId));
}

void ResumeListScreenModel::openImportRow(const QString& requestId)
{
    const auto session = m_services.imports.sessionForRequest(requestId);
    if (!session || !canOpenResumeImport(*session))
        return;
    if (session->thread()) {
        openResume(session->thread()->id);
        return;
    }
    openImport(requestId);
}

QCoro::Task<void> ResumeListScreenModel::followImport(QString requestId)
{
    const QPointer<ResumeListScreenModel> self(this);
    QUrlQuery query;
    query.addQueryItem(u"request_id"_qs, requestId);
    const QString location = u"/resumes/upload?"_qs + query.toString(QUrl::FullyEncoded);
    // Raised before the push, so the list already counts as covered if the navigator reports the
    // new location during the call.
    coveredChanged(1);
    const QVariant result = co_await m_services.navigator.pushLocation(location);
    if (!self)
        co_return;
    coveredChanged(-1);
    co_await presentImported(result);
}

QCoro::Task<void> ResumeListScreenModel::presentImported(QVariant result)
{
    // A result of another type, an invalid QVariant included, ends the flow without opening a
    // record.
    if (result.metaType() != QMetaType::fromType<UploadedResumeResult>())
        co_return;
    const auto uploaded = result.value<UploadedResumeResult>();
    const QPointer<ResumeListScreenModel> self(this);
    coveredChanged(1);
    co_await m_presenter.present(uploaded.thread.copyWithResume(uploaded.resume), false, m_expanded);
    if (!self)
        co_return;
    coveredChanged(-1);
    m_services.imports.acknowledgeLater(uploaded.requestId);
    m_summaries->refresh(false);
}

void ResumeListScreenModel::dismissImport(const QString& requestId)
{
    m_services.imports.dismiss(requestId);
}

// Watching the imports.

void ResumeListScreenModel::importsChanged()
{
    m_importStrip.show(m_services.imports.sessions());
    for (const ResumeImportSession& session : m_services.imports.sessions()) {
        if (session.status() != ResumeImportJobStatus::succeeded || !session.thread())
            continue;
        if (m_reloadedImports.contains(session.requestId()))
            continue;
        // Sessions stay in the list across many changes; remembering the id makes each successful
        // import reload the records once, not at every change.
        m_reloadedImports.insert(session.requestId());
        m_resumes->resetThreads();
    }
    scheduleImportCheck();
}

void ResumeListScreenModel::scheduleImportCheck()
{
    if (m_importCheckScheduled)
        return;
    m_importCheckScheduled = true;
    // The check waits for the event loop because the list can be uncovered for just a moment.
    // followImport lowers the count and presentImported may raise it again at once; by the time
    // this runs the count is 1 and nothing is acknowledged.
    QTimer::singleShot(0, this, [this] {
        m_importCheckScheduled = false;
        if (isTopmost())
            acknowledgeVisibleImports();
    });
}

void ResumeListScreenModel::acknowledgeVisibleImports()
{
    for (const ResumeImportSession& session : m_importStrip.sessions()) {
        // A success without its thread is not acknowledged yet; a later change that brings the
        // thread makes it count.
        const bool seenWhenDone = session.status() == ResumeImportJobStatus::failed
            || (session.status() == ResumeImportJobStatus::succeeded && session.thread());
        if (seenWhenDone && !m_acknowledgedImports.contains(session.requestId()))
            runDetached(this, acknowledge(session.requestId()));
    }
}

QCoro::Task<void> ResumeListScreenModel::acknowledge(QString requestId)
{
    if (m_acknowledgingImports.contains(requestId))
        co_return;
    m_acknowledgingImports.insert(requestId);
    const QPointer<ResumeListScreenModel> self(this);
    co_await m_services.imports.acknowledge(requestId);
    if (!self)
        co_return;
    m_acknowledgingImports.remove(requestId);
    // The session's own state decides whether the call worked, so a session that is gone or still
    // unacknowledged leads to a retry.
    const auto session = m_services.imports.sessionForRequest(requestId);
    if (session && session->acknowledged()) {
        m_acknowledgedImports.insert(requestId);
        m_acknowledgementDelay = kFirstAcknowledgementRetry;
        co_return;
    }
    retryAcknowledgementsLater();
}

// Retries back off while they keep failing, and run only while the list is on top.
void ResumeListScreenModel::retryAcknowledgementsLater()
{
    if (m_acknowledgementRetry)
        return;
    const std::chrono::milliseconds delay = m_acknowledgementDelay;
    // The current delay is used first and doubled for next time: a delay of 20 seconds is waited
    // in full, then min(40, 30) makes the next one 30.
    m_acknowledgementDelay = std::min(delay * 2, kLastAcknowledgementRetry);
    m_acknowledgementRetry = m_services.clock.startTimer(delay, false, [this] {
        m_acknowledgementRetry.reset();
        if (isTopmost())
            importsChanged();
    });
}

} // namespace vantoro
