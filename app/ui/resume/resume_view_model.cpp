/*
 * Loads resume records page by page into the thread list and sends edited resumes to the
 * repository. Each load takes a generation number, so an answer overtaken by a newer load leaves
 * the state alone. Saves are tracked per resume id in m_saveEntries: queueSave() stores the newest
 * document, startSaveRun() starts a run or joins the running one, and runSave() sends until
 * nothing is queued or a send fails. After a failure the document stays queued, and
 * retryResumeSave() is what sends again. Views follow both parts through changed().
 */
#include "ui/resume/resume_view_model.h"

#include "data/repositories/resume/resume_repository.h"
#include "utils/detached.h"
#include "utils/general_exception.h"

#include <QPointer>

#include <exception>

namespace vantoro {

CoalescingResumeUpdateCommand::CoalescingResumeUpdateCommand(Action action, QObject* parent)
    : CommandBase(parent)
    , m_action(std::move(action))
{
}

QCoro::Task<Result<void>> CoalescingResumeUpdateCommand::execute(QString resumeId, Resume resume)
{
    emit changed();
    // The command can be destroyed while the action is awaited, so the second changed() is sent
    // only if it still exists.
    QPointer<CoalescingResumeUpdateCommand> self(this);
    std::exception_ptr fault;
    std::optional<Result<void>> outcome;
    try {
        outcome.emplace(co_await m_action(std::move(resumeId), std::move(resume)));
    } catch (...) {
        // Held back so that changed() goes out after a failed action too, before the exception
        // reaches the caller.
        fault = std::current_exception();
    }
    if (self)
        emit changed();
    if (fault)
        std::rethrow_exception(fault);
    co_return *outcome;
}

QCoro::Task<void> CoalescingResumeUpdateCommand::executeVariant(QVariant argument)
{
    // The argument is a map with the keys resumeId and resume; a missing key gives an empty id or
    // a default Resume.
    const QVariantMap save = argument.toMap();
    co_await execute(save.value(u"resumeId"_qs).toString(), save.value(u"resume"_qs).value<Resume>());
}

ResumeViewModel::ResumeViewModel(ResumeRepository& repository, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_clock(clock)
    , m_threads(this)
    , m_load([this] { return loadPage(m_currentPage); }, this)
    , m_listResumes([&repository](int page) { return repository.listResumes(page); }, this)
    , m_deleteResume([&repository](QString id) { return repository.deleteResume(std::move(id)); }, this)
    , m_createResume(
          [this](TitleAndResume titled) { return create(std::move(titled.first), std::move(titled.second)); }, this)
    , m_getResume([&repository](QString id) { return repository.getResume(std::move(id)); }, this)
    , m_updateResumeTitle(
          [&repository](IdAndTitle titled) {
              return repository.updateResumeTitle(std::move(titled.first), std::move(titled.second));
          },
          this)
    , m_updateResume([this](QString id, Resume resume) { return queueSave(std::move(id), std::move(resume)); }, this)
{
    // Started in the body, when the members that loadPage() uses are all constructed.
    runDetached(this, m_load.execute());
}

QCoro::Task<Result<void>> ResumeViewModel::loadPage(int page)
{
    const quint64 generation = m_loads.next();
    m_loading = true;
    m_hasLaterPageError = false;
    if (page == 1) {
        m_isFirstPageLoaded = false;
        m_hasFirstPageError = false;
    }
    emit changed();
    QPointer<ResumeViewModel> self(this);
    const Result<ListThreads> listed = co_await m_repository.listResumes(page);
    // A newer load now owns m_loading and the page state, so this one changes nothing and just
    // hands its own result to its caller.
    if (!self || !m_loads.isCurrent(generation))
        co_return listed.error() ? Result<void>(*listed.error()) : Result<void>(Ok{});
    m_loading = false;
    if (const Error* error = listed.error()) {
        // A failed first page still counts as loaded, with the error flag telling it from a
        // success. A failed later page steps the counter back: if page 3 fails, m_currentPage
        // returns to 2 and the next loadMoreThreads() asks for 3 again.
        if (page == 1) {
            m_isFirstPageLoaded = true;
            m_hasFirstPageError = true;
        } else if (m_currentPage == page) {
            // Asked again by the next request for more.
            m_currentPage = page - 1;
            m_hasLaterPageError = true;
        }
        emit changed();
        co_return *error;
    }
    // Later pages go through append(), which skips listed ids, so a record that moved to another
    // page between two requests does not show twice.
    if (page == 1)
        m_threads.reset(listed.value().threads);
    else
        m_threads.append(listed.value().threads);
    m_totalPages = static_cast<int>(listed.value().totalPages);
    if (page == 1) {
        m_isFirstPageLoaded = true;
        m_hasFirstPageError = false;
    }
    emit changed();
    co_return Ok{};
}

void ResumeViewModel::startLoad(int page)
{
    runDetached(this, loadPage(page));
}

void ResumeViewModel::loadMoreThreads()
{
    if (m_loading || !hasMorePages())
        return;
    // The load announces the change once it counts as running, so a listener that asks for
    // more at once is turned away.
    ++m_currentPage;
    startLoad(m_currentPage);
}

void ResumeViewModel::resetThreads()
{
    m_currentPage = 1;
    startLoad(1);
}

QCoro::Task<Result<Thread>> ResumeViewModel::create(QString title, Resume resume)
{
    // Taken before the first wait, so the later steps do not reach through the view model, which
    // may be gone by then.
    ResumeRepository* repository = &m_repository;
    const Result<QString> created = co_await repository->createResume(std::move(title));
    if (const Error* error = created.error())
        co_return *error;
    const QString id = created.value();
    const Result<void> saved = co_await repository->updateResume(id, std::move(resume));
    if (const Error* error = saved.error())
        co_return *error;
    co_return co_await repository->getResume(id);
}

ResumeSaveStatus ResumeViewModel::saveStatusFor(const QString& resumeId) const
{
    const auto entry = m_saveEntries.constFind(resumeId);
    return entry == m_saveEntries.constEnd() ? ResumeSaveStatus::idle : entry->status;
}

Failure ResumeViewModel::saveErrorFor(const QString& resumeId) const
{
    const auto entry = m_saveEntries.constFind(resumeId);
    return entry == m_saveEntries.constEnd() ? Failure() : entry->saveError;
}

bool ResumeViewModel::hasPendingResumeSave(const QString& resumeId) const
{
    const auto entry = m_saveEntries.constFind(resumeId);
    if (entry == m_saveEntries.constEnd())
        return false;
    // A failed save counts as pending too, because its status is error rather than idle.
    return entry->status != ResumeSaveStatus::idle || entry->pendingResume.has_value();
}

bool ResumeViewModel::canAnalyzeResume(const QString& resumeId) const
{
    return saveStatusFor(resumeId) == ResumeSaveStatus::idle && !hasPendingResumeSave(resumeId);
}

QCoro::Task<Result<void>> ResumeViewModel::queueSave(QString resumeId, Resume resume)
{
    SaveEntry& entry = m_saveEntries[resumeId];
    // Overwrites a document that is still waiting. If A is being sent while B and then C arrive, C
    // is sent next and B never is.
    entry.pendingResume = std::move(resume);
    // After a failure the new document is kept but not sent; the caller gets the remembered error
    // until a retry.
    if (entry.status == ResumeSaveStatus::error)
        co_return Error{entry.saveError};
    const Completer<Result<void>> run = startSaveRun(resumeId);
    co_return co_await run.future();
}

QCoro::Task<Result<void>> ResumeViewModel::flushResumeSave(QString resumeId)
{
    const auto entry = m_saveEntries.constFind(resumeId);
    if (entry == m_saveEntries.constEnd())
        co_return Ok{};
    if (entry->status == ResumeSaveStatus::error)
        co_return Error{entry->saveError};
    // A run that has already taken its document leaves nothing pending, yet it still has to be
    // waited for.
    if (!entry->inFlight && !entry->pendingResume)
        co_return Ok{};
    const Completer<Result<void>> run = startSaveRun(resumeId);
    co_return co_await run.future();
}

QCoro::Task<Result<void>> ResumeViewModel::retryResumeSave(QString resumeId)
{
    const auto entry = m_saveEntries.find(resumeId);
    if (entry == m_saveEntries.end() || (!entry->pendingResume && !entry->inFlight))
        co_return Ok{};
    entry->saveError.reset();
    const Completer<Result<void>> run = startSaveRun(resumeId);
    co_return co_await run.future();
}

QMetaObject::Connection ResumeViewModel::onSaveStateChanged(QObject* context, std::function<void()> onChange)
{
    return connect(this, &ResumeViewModel::changed, context, std::move(onChange));
}

std::optional<QDateTime> ResumeViewModel::savedAtFor(const QString& resumeId) const
{
    const auto entry = m_saveEntries.constFind(resumeId);
    return entry == m_saveEntries.cend() ? std::nullopt : entry->savedAt;
}

Completer<Result<void>> ResumeViewModel::startSaveRun(const QString& resumeId)
{
    SaveEntry& entry = m_saveEntries[resumeId];
    // Joining the current run is enough, as its loop looks for a newly queued document after each
    // successful send. This keeps saves of one resume from overlapping.
    if (entry.inFlight)
        return *entry.inFlight;
    Completer<Result<void>> done;
    // The run is recorded before changed() goes out, so a listener that saves at once joins it
    // instead of starting a second. The entry reference is not used after the signal, since a
    // listener may add entries and move those in the hash.
    entry.inFlight = done;
    entry.status = ResumeSaveStatus::saving;
    entry.saveError.reset();
    emit changed();
    runDetached(this, runSave(resumeId, done));
    return done;
}

QCoro::Task<void> ResumeViewModel::runSave(QString resumeId, Completer<Result<void>> done)
{
    QPointer<ResumeViewModel> self(this);
    ResumeRepository* repository = &m_repository;
    Result<void> outcome = Ok{};
    while (true) {
        // Taking the document out leaves the slot free for edits made during the send. The entry
        // is looked up afresh after each wait because the hash may have grown meanwhile.
        std::optional<Resume> document = std::exchange(m_saveEntries[resumeId].pendingResume, std::nullopt);
        if (!document) {
            m_saveEntries[resumeId].status = ResumeSaveStatus::idle;
            break;
        }
        std::optional<Result<void>> sent;
        try {
            // Not moved from, so that a failed send can put the document back.
            sent.emplace(co_await repository->updateResume(resumeId, *document));
        } catch (const std::exception& raised) {
            // Turned into an ordinary failure, so the run ends in the error state and its waiters
            // get an answer.
            sent.emplace(Error{makeFailure<GeneralException>(QString::fromUtf8(raised.what()))});
        }
        if (!self) {
            done.complete(*sent);
            co_return;
        }
        if (sent->ok()) {
            const QDateTime now = m_clock.now();
            m_saveEntries[resumeId].savedAt = now;
            m_threads.markUpdated(resumeId, now);
            continue;
        }
        SaveEntry& entry = m_saveEntries[resumeId];
        // An edit queued during the failed send is newer and stays; otherwise the failed document
        // goes back for the retry.
        if (!entry.pendingResume)
            entry.pendingResume = std::move(document);
        entry.status = ResumeSaveStatus::error;
        entry.saveError = sent->failure();
        outcome = *sent;
        break;
    }
    // Cleared before listeners and waiters are told, so a retry made in response starts a new run
    // rather than joining this finished one.
    m_saveEntries[resumeId].inFlight.reset();
    emit changed();
    done.complete(outcome);
}

} // namespace vantoro
