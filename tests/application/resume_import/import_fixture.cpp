/*
 * Drives the import coordinator through its steps for the tests: sign in, begin a file, answer the
 * upload target, the upload and the creation of the job. The coordinator can be rebuilt while the
 * store, the scripted server and the clock live on, which is how a restart of the application is
 * played. The `reach` helpers build on each other and return the request id, so a test can start
 * at the stage it cares about. The log collector beside them captures what the coordinator writes
 * to its logging category.
 */
#include "application/resume_import/import_fixture.h"

#include "support/eventually.h"
#include "support/run_task.h"

#include <QFile>
#include <QLoggingCategory>

namespace vantoro::test {

namespace {

// Qt's message handler is a plain function without an object, so it finds its list through this
// pointer; only one collector can be active at a time.
QStringList* g_collected = nullptr;

} // namespace

// The scope is encoded with the URL-safe alphabet and without padding, so a scope of "a" gives a
// key ending in "_YQ".
QString pendingKey(const QString& scope)
{
    return u"RESUME_IMPORT_PENDING_V1_"_qs
        + QString::fromLatin1(scope.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

ResumeImportJob jobOf(const QString& requestId, qint64 jobId, ResumeImportJobStatus status, qint64 version,
                      qint64 pollAfterMs)
{
    // The version doubles as the update time, so a later version is also a later update. A
    // succeeded job 7 gets resume 907, which keeps the two ids easy to tell apart.
    ResumeImportJob job{.jobId = jobId,
                        .requestId = requestId,
                        .status = status,
                        .version = version,
                        .pollAfterMs = pollAfterMs,
                        .updatedAt = version};
    if (status == ResumeImportJobStatus::succeeded)
        job.resumeId = 900 + jobId;
    if (status == ResumeImportJobStatus::failed)
        job.error = ResumeImportJobError{u"解析失败"_qs};
    return job;
}

Error apiFailure(int httpStatus, qint64 businessCode)
{
    return Error{makeFailure<ApiError>(httpStatus, businessCode, u"{}"_qs)};
}

CoordinatorLog::CoordinatorLog()
{
    QLoggingCategory::setFilterRules(u"ResumeImportCoordinator.debug=true\nResumeImportCoordinator.warning=true"_qs);
    // Set before the handler is installed, so the first captured line already has a place to go;
    // the destructor undoes the two in reverse.
    g_collected = &m_lines;
    m_previous = qInstallMessageHandler(collect);
}

CoordinatorLog::~CoordinatorLog()
{
    qInstallMessageHandler(m_previous);
    g_collected = nullptr;
    QLoggingCategory::setFilterRules({});
}

void CoordinatorLog::collect(QtMsgType /*type*/, const QMessageLogContext& context, const QString& line)
{
    // Lines from other categories are dropped here and not passed on to the previous handler.
    if (g_collected && context.category && QByteArrayView(context.category) == "ResumeImportCoordinator")
        g_collected->append(line);
}

ImportFixture::ImportFixture()
{
    // The scope must be in place before the coordinator is built and told about the sign-in.
    scopes.scope = kAlice;
    restart();
    EXPECT_TRUE(signIn().done());
}

ImportFixture::~ImportFixture()
{
    // The coordinator goes first, so failing the waiting calls afterwards cannot set it to work
    // again.
    coordinator.reset();
    server.failEverythingWaiting();
}

void ImportFixture::restart()
{
    // The old coordinator is destroyed before the new one is built, so two never share the store.
    // `nextRequest` is not reset, so request ids do not repeat across a restart.
    coordinator.reset();
    coordinator = std::make_unique<ResumeImportCoordinator>(
        scopes, store, [this](QString id) { return server.resumes.take(std::move(id)); },
        std::make_unique<ScriptedResumeImportRepository>(server), clock,
        [this] { return u"request-%1"_qs.arg(++nextRequest); });
    QObject::connect(coordinator.get(), &ResumeImportCoordinator::changed, [this] { ++notifications; });
}

Pending<bool> ImportFixture::signIn()
{
    return Pending<bool>(finished(coordinator->onAuthenticationChanged(true)));
}

Pending<bool> ImportFixture::signOut()
{
    return Pending<bool>(finished(coordinator->onAuthenticationChanged(false)));
}

Pending<bool> ImportFixture::switchTo(const QString& scope)
{
    // The scope changes before the notification, and no sign-out is sent in between.
    scopes.scope = scope;
    return Pending<bool>(finished(coordinator->onAuthenticationChanged(true)));
}

QString ImportFixture::writeFile(const QString& name, qint64 size)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // Resizing gives the file its length without the test having to write any content.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size)) << name.toStdString();
    return path;
}

QString ImportFixture::begin(const QString& name, qint64 size)
{
    // Counted before the import begins, because the file is read asynchronously. The wait ends
    // with a new request for an upload target, or with a terminal session if the file was turned
    // down and no request follows.
    const int asked = server.uploadTargets.count();
    const QString requestId = coordinator->beginImport(writeFile(name, size));
    EXPECT_TRUE(eventually([&] {
        const auto current = coordinator->sessionForRequest(requestId);
        return server.uploadTargets.count() > asked || (current && current->isTerminal());
    })) << "the file was not read";
    return requestId;
}

void ImportFixture::answerTarget(qint64 expiresInMs)
{
    // The reference carries the number of the latest request, so "request-1" gets "upl-1". A
    // failed `ASSERT` leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(server.uploadTargets.answer(Ok{ResumeImportUploadTarget{.uploadRef = u"upl-%1"_qs.arg(nextRequest),
                                                                        .uploadUrl = u"https://upload.invalid/cv"_qs,
                                                                        .expiresAt = nowMs() + expiresInMs,
                                                                        .maxBytes = 8 * 1024 * 1024}}));
}

void ImportFixture::answerUpload()
{
    ASSERT_TRUE(server.uploads.answer(Ok{}));
}

QString ImportFixture::reachCreate(qint64 expiresInMs)
{
    const QString requestId = begin();
    answerTarget(expiresInMs);
    answerUpload();
    EXPECT_EQ(server.creates.waiting(), 1);
    return requestId;
}

QString ImportFixture::reachJob(const ResumeImportJob& job)
{
    const QString requestId = reachCreate();
    ResumeImportJob accepted = job;
    // The id is generated during the import, so the caller cannot know it in advance; whatever the
    // given job holds is overwritten to match the session.
    accepted.requestId = requestId;
    EXPECT_TRUE(server.creates.answer(Ok{ResumeImportJobCreate{accepted}}));
    return requestId;
}

std::optional<ResumeImportPendingRecord> ImportFixture::stored(const QString& scope)
{
    const auto read = runTask(store.read(scope));
    EXPECT_TRUE(read.ok()) << "the pending record cannot be read";
    // An unreadable record fails the test and also returns nothing, so an empty result without a
    // failure means that no record is stored.
    return read.ok() ? read.value() : std::nullopt;
}

ResumeImportSession ImportFixture::session(const QString& requestId) const
{
    const auto found = coordinator->sessionForRequest(requestId);
    EXPECT_TRUE(found) << "no session " << requestId.toStdString();
    // A missing session fails the test but still yields a default one, so the caller never
    // dereferences an empty optional.
    return found.value_or(ResumeImportSession());
}

} // namespace vantoro::test
