/*
 * Drives the resume list: adding, renaming, deleting, opening and importing records, and keeping
 * their analysis summaries in step. The entry points start coroutines with runDetached; these run
 * a command of m_resumes, test that this model still exists and then read the command's result.
 * m_covered counts the dialogs, records and upload pages the list is waiting for, and isTopmost
 * joins it with the route path, so finished imports are acknowledged only while the list is in
 * front. After a successful change the threads are reset, and the changed signal of the resumes
 * passes new ids to the summaries.
 */
#include "ui/resume/list/resume_list_screen_model.h"

#include "application/resume_analysis/resume_analysis_summary_coordinator.h"
#include "application/resume_import/resume_import_coordinator.h"
#include "domain/models/file_intake/file_intake_rule.h"
#include "platform/audio/app_lifecycle.h"
#include "ui/core/ui/record_action_dialog_model.h"
#include "ui/resume/import_screen/uploaded_resume_result.h"
#include "ui/resume/list/blank_resume.h"
#include "ui/resume/list/resume_detail_presenter.h"
#include "ui/resume/resume_view_model.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/file_chooser.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"

#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

namespace vantoro {

namespace {

QUrl listDialog(const QString& file)
{
    return QUrl(u"qrc:/qt/qml/Vantoro/ui/resume/list/"_qs + file);
}

constexpr std::chrono::milliseconds kLastAcknowledgementRetry{30'000};

} // namespace

ResumeListScreenModel::ResumeListScreenModel(Services services, std::unique_ptr<ResumeViewModel> resumes,
                                             std::unique_ptr<ResumeAnalysisSummaryCoordinator> summaries,
                                             ResumeDetailPresenter& presenter, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_resumes(std::move(resumes))
    , m_summaries(std::move(summaries))
    , m_presenter(presenter)
{
    connect(&m_services.lifecycle, &AppLifecycle::foregroundChanged, this, [this](bool foreground) {
        if (foreground)
            m_summaries->resume();
        else
            m_summaries->pause();
    });
    // Connected before the forwarding below: Qt calls slots in connection order, so the summaries
    // have the new ids when listeners of this model's own signal read it.
    connect(m_resumes.get(), &ResumeViewModel::changed, this, &ResumeListScreenModel::syncAnalysisResumeIds);
    connect(m_resumes.get(), &ResumeViewModel::changed, this, &ResumeListScreenModel::changed);
    connect(&m_resumes->createResume(), &CommandBase::changed, this, &ResumeListScreenModel::changed);
    connect(&m_services.imports, &ResumeImportCoordinator::changed, this, &ResumeListScreenModel::importsChanged);
    // The user can return to the list without any import having changed, so a location change that
    // puts it on top starts the import check as well.
    connect(&m_services.navigator, &PageNavigator::locationChanged, this, [this] {
        if (isTopmost())
            importsChanged();
    });
    // The connection above reports later changes only, so records that are already there are
    // passed on once by hand.
    syncAnalysisResumeIds();
    m_summaries->load();
    // Nothing here waits for the activation. importFile awaits activate() again before it asks for
    // an active session.
    runDetached(this, m_services.imports.activate());
    m_importStrip.show(m_services.imports.sessions());
    // The strip is filled at once, while the full pass, which can reset the threads, waits until
    // construction is over.
    QTimer::singleShot(0, this, &ResumeListScreenModel::importsChanged);
}

ResumeListScreenModel::~ResumeListScreenModel()
{
    // A destructor body runs before the members are destroyed, so the coordinator is disposed of
    // while the resumes and the services reference are still there.
    m_summaries->dispose();
}

bool ResumeListScreenModel::creating() const
{
    return m_resumes->createResume().running();
}

void ResumeListScreenModel::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    // Read at the moment a dialog or record is opened; one that is already open keeps the form it
    // was given.
    m_expanded = expanded;
    emit changed();
}

QString ResumeListScreenModel::updatedLine(const QDateTime& updatedAt)
{
    //% "Updated at %1"
    return qtTrId("resume_list_updated_at").arg(updatedAt.toString(u"yyyy-MM-dd"_qs));
}

QString ResumeListScreenModel::fileTooLargeText()
{
    //% "Only PDF or Docx files are supported, and the file size must be less than 8MB"
    return qtTrId("resume_list_file_too_large");
}

void ResumeListScreenModel::showError()
{
    //% "An error occurred, please try again later."
    m_services.notifications.showErrorToast(qtTrId("resume_list_error"));
}

void ResumeListScreenModel::coveredChanged(int delta)
{
    // A count and not a flag, because flows can overlap: with two open it goes 1, 2, 1, 0 and the
    // list stays covered until both end. Each +1 needs its -1, or isTopmost stays false and
    // acknowledging stops.
    m_covered += delta;
    if (isTopmost())
        importsChanged();
}

bool ResumeListScreenModel::isTopmost() const
{
    // The path alone could miss a dialog shown over the list, and the count alone misses pages
    // that were pushed without coveredChanged.
    return m_covered == 0 && m_services.navigator.path() == u"/resumes";
}

// Analysis summaries.

void ResumeListScreenModel::syncAnalysisResumeIds()
{
    QSet<QString> ids;
    for (const Thread& record : m_resumes->threads()->threads())
        ids.insert(record.id);
    // The resumes signal for other reasons too, such as a new title. As a set the ids are then
    // equal, and the summaries are not refreshed for nothing.
    if (ids == m_lastResumeIds)
        return;
    m_lastResumeIds = ids;
    m_summaries->setResumeIds(ids.values());
    // Runs after setResumeIds so that it works on the new ids. The argument is true until the
    // summaries have loaded once.
    if (!ids.isEmpty())
        m_summaries->refresh(!m_summaries->hasLoaded());
}

// Adding, renaming and deleting.

void ResumeListScreenModel::addResume()
{
    runDetached(this, addFlow());
}

QCoro::Task<void> ResumeListScreenModel::addFlow()
{
    const QPointer<ResumeListScreenModel> self(this);
    coveredChanged(1);
    DialogRoute choices{.dialog = listDialog(m_expanded ? u"AddResumeDialog.qml"_qs : u"AddResumeSheet.qml"_qs)};
    const QVariant choice = co_await m_services.dialogs.showDialog(std::move(choices));
    if (!self)
        co_return;
    // Lowered before the chosen step starts, because opening a record or an upload page raises the
    // count for itself.
    coveredChanged(-1);
    // A dialog closed without a choice gives an empty string, which matches neither branch.
    if (choice.toString() == u"blank")
        co_await createBlank();
    else if (choice.toString() == u"import")
        co_await importFile();
}

void ResumeListScreenModel::createBlankResume()
{
    runDetached(this, createBlank());
}

QCoro::Task<void> ResumeListScreenModel::createBlank()
{
    auto& create = m_resumes->createResume();
    // The command and its result are shared, so a second call ends here instead of reading the
    // outcome of the first.
    if (create.running())
        co_return;
    const QPointer<ResumeListScreenModel> self(this);
    //% "Untitled resume"
    ResumeViewModel::TitleAndResume draft{qtTrId("resume_list_untitled"), blankResume()};
    co_await create.execute(std::move(draft));
    if (!self)
        co_return;
    const auto& outcome = create.result();
    if (!outcome || !outcome->ok()) {
        showError();
        co_return;
    }
    // Copied out, since the outcome may refer to the command's own storage and the threads are
    // reset before the id is used.
    const QString id = outcome->value().id;
    m_resumes->resetThreads();
    co_await openRecord(id, false);
}

void ResumeListScreenModel::renameResume(const QString& resumeId, const QString& currentTitle)
{
    const QString id = resumeId;
    // The action runs from the dialog, after this call may have returned, so it holds its own copy
    // of the id and not the caller's reference.
    runDetached(this,
                showRecordDialog(listDialog(u"RenameResumeDialog.qml"_qs), currentTitle,
                                 [this, id](QString title) { return changeTitle(id, std::move(title)); }));
}

void ResumeListScreenModel::deleteResume(const QString& resumeId)
{
    const QString id = resumeId;
    runDetached(this, showRecordDialog(listDialog(u"DeleteResumeDialog.qml"_qs), QString(), [this, id](QString) {
                    return removeRecord(id);
                }));
}

QCoro::Task<void> ResumeListScreenModel::showRecordDialog(QUrl dialog, QString title,
                                                          std::function<QCoro::Task<bool>(QString)> action)
{
    const QPointer<ResumeListScreenModel> self(this);
    // Lives in the coroutine frame, which stays until showDialog completes. The route holds only
    // its address, so the await must not be dropped or the dialog would be left with a dead model.
    RecordActionDialogModel model(std::move(title), std::move(action));
    coveredChanged(1);
    DialogRoute route{.dialog = std::move(dialog), .viewModel = &model};
    co_await m_services.dialogs.showDialog(std::move(route));
    if (self)
        coveredChanged(-1);
}

QCoro::Task<bool> ResumeListScreenModel::changeTitle(QString resumeId, QString title)
{
    auto& update = m_resumes->updateResumeTitle();
    // False without a message: another rename is running and this one was not started.
    if (update.running())
        co_return false;
    const QPointer<ResumeListScreenModel> self(this);
    ResumeViewModel::IdAndTitle renamed{std::move(resumeId), std::move(title)};
    co_await update.execute(std::move(renamed));
    // The command belongs to m_resumes, which goes with this model, so its result may be read only
    // after this test.
    if (!self)
        co_return false;
    if (!update.result() || !update.result()->ok()) {
        showError();
        co_return false;
    }
    m_resumes->resetThreads();
    co_return true;
}

QCoro::Task<bool> ResumeListScreenModel::removeRecord(QString resumeId)
{
    auto& remove = m_resumes->deleteResume();
    if (remove.running())
        co_return false;
    const QPointer<ResumeListScreenModel> self(this);
    co_await remove.execute(std::move(resumeId));
    if (!self)
        co_return false;
    // A missing result is treated like a failed one: the error is shown, the threads are not reset
    // and the dialog's action gets false.
    if (!remove.result() || !remove.result()->ok()) {
        showError();
        co_return false;
    }
    m_resumes->resetThreads();
    co_return true;
}

// Opening a record.

void ResumeListScreenModel::openResume(const QString& resumeId, bool onAnalysis)
{
    // A second tap while a record is fetched waits for nothing and reports nothing.
    if (m_resumes->getResume().running())
        return;
    runDetached(this, openRecord(resumeId, onAnalysis));
}

QCoro::Task<void> ResumeListScreenModel::openRecord(QString resumeId, bool onAnalysis)
{
    auto& fetch = m_resumes->getResume();
    const QPointer<ResumeListScreenModel> self(this);
    co_await fetch.execute(std::move(resumeId));
    if (!self)
        co_return;
    const auto& outcome = fetch.result();
    // A record that arrives without its resume cannot be shown and counts as an error.
    if (!outcome || !outcome->ok() || !outcome->value().resume) {
        showError();
        co_return;
    }
    // A copy, because the fetch command can run again while this record is open.
    const Thread record = outcome->value();
    co_await showRecord(record, onAnalysis);
}

QCoro::Task<void> ResumeListScreenModel::showRecord(Thread record, bool onAnalysis)
{
    const QPointer<ResumeListScreenModel> self(this);
    coveredChanged(1);
    co_await m_presenter.present(std::move(record), onAnalysis, m_expanded);
    if (!self)
        co_return;
    coveredChanged(-1);
    // The analysis may have changed while the record was open, so the summaries are asked again
    // once it is closed.
    m_summaries->refresh(false);
}

void ResumeListScreenModel::openKnowledgeBase()
{
    // This push does not raise the covered count, so isTopmost has only the navigator's path to go
    // by while that page is open.
    runDetached(this, m_services.navigator.pushLocation(u"/knowledge-base"_qs));
}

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
    if (const auto active = m_services.imports.activeSession()) {
        co_await followImport(active->requestId());
        co_return;
    }
    const FileIntakeRule& rule = FileIntakeRule::resumeFile();
    //% "Import resume file"
    QString title = qtTrId("resume_list_add_import");
    const std::optional<QString> path = co_await m_services.files.chooseFile(std::move(title), rule.extensions());
    // Without a path the flow ends quietly; that is not reported as an error.
    if (!self || !path)
        co_return;
    // Only the size is looked at here; the coordinator reads the file itself, and an empty
    // or unreadable one fails its import.
    if (rule.check(*path) == FileIntake::tooLarge) {
        m_services.notifications.showErrorToast(fileTooLargeText());
        co_return;
    }
    const QString requestId = m_services.imports.beginImport(*path);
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
    // Looked up again at the tap, so a row whose import has gone or can no longer be opened is
    // ignored.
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
    // QUrlQuery encodes the id, so a space in it, for example, goes into the location as %20.
    const QString location = u"/resumes/upload?"_qs + query.toString(QUrl::FullyEncoded);
    coveredChanged(1);
    const QVariant result = co_await m_services.navigator.pushLocation(location);
    if (!self)
        co_return;
    coveredChanged(-1);
    co_await presentImported(result);
}

QCoro::Task<void> ResumeListScreenModel::presentImported(QVariant result)
{
    if (result.metaType() != QMetaType::fromType<UploadedResumeResult>())
        co_return;
    const auto uploaded = result.value<UploadedResumeResult>();
    const QPointer<ResumeListScreenModel> self(this);
    coveredChanged(1);
    co_await m_presenter.present(uploaded.thread.copyWithResume(uploaded.resume), false, m_expanded);
    if (!self)
        co_return;
    coveredChanged(-1);
    // Done after the presenter has finished, so an import counts as seen only once its record was
    // shown and left.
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
        // Noted before the reset, so that a change signalled during the reset would not reload for
        // the same import again.
        m_reloadedImports.insert(session.requestId());
        m_resumes->resetThreads();
    }
    scheduleImportCheck();
}

void ResumeListScreenModel::scheduleImportCheck()
{
    // Several changes in one pass of the event loop share a single check.
    if (m_importCheckScheduled)
        return;
    m_importCheckScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_importCheckScheduled = false;
        if (isTopmost())
            acknowledgeVisibleImports();
    });
}

void ResumeListScreenModel::acknowledgeVisibleImports()
{
    // Goes through the strip's rows and not all sessions: an import that was cut from the strip
    // has not been seen and waits until it moves up.
    for (const ResumeImportSession& session : m_importStrip.sessions()) {
        const bool seenWhenDone = session.status() == ResumeImportJobStatus::failed
            || (session.status() == ResumeImportJobStatus::succeeded && session.thread());
        if (seenWhenDone && !m_acknowledgedImports.contains(session.requestId()))
            runDetached(this, acknowledge(session.requestId()));
    }
}

QCoro::Task<void> ResumeListScreenModel::acknowledge(QString requestId)
{
    // A further check can come before the answer does; the id in this set keeps one request per
    // import under way.
    if (m_acknowledgingImports.contains(requestId))
        co_return;
    m_acknowledgingImports.insert(requestId);
    const QPointer<ResumeListScreenModel> self(this);
    co_await m_services.imports.acknowledge(requestId);
    if (!self)
        co_return;
    m_acknowledgingImports.remove(requestId);
    const auto session = m_services.imports.sessionForRequest(requestId);
    if (session && session->acknowledged()) {
        m_acknowledgedImports.insert(requestId);
        // One success puts the wait back to its first value for whatever fails next.
        m_acknowledgementDelay = kFirstAcknowledgementRetry;
        co_return;
    }
    retryAcknowledgementsLater();
}

// Retries back off while they keep failing, and run only while the list is on top.
void ResumeListScreenModel::retryAcknowledgementsLater()
{
    // One timer serves all failed acknowledgements, because the pass it starts goes through every
    // visible row again.
    if (m_acknowledgementRetry)
        return;
    const std::chrono::milliseconds delay = m_acknowledgementDelay;
    m_acknowledgementDelay = std::min(delay * 2, kLastAcknowledgementRetry);
    m_acknowledgementRetry = m_services.clock.startTimer(delay, false, [this] {
        // Cleared before the new pass, so that another failure can start the next timer. If the
        // list is covered now, nothing is retried here; uncovering it calls importsChanged again.
        m_acknowledgementRetry.reset();
        if (isTopmost())
            importsChanged();
    });
}

} // namespace vantoro
