// Resume imports against the sandbox in-process: the app's own coordinator and repository,
// signed in to the sandbox's account, importing the sandbox's sample files through its
// signed storage and following each job to its end.

#include "application/resume_import/resume_import_coordinator.h"
#include "data/repositories/resume/resume_repository.h"
#include "data/repositories/resume_import/resume_import_pending_store.h"
#include "data/services/preferences_service.h"
#include "domain/models/interview/resume_import_pending_record.h"
#include "sample_resume_files.h"
#include "sandbox_service.h"
#include "sandbox_sign_in.h"
#include "support/eventually.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "support/test_app_environment.h"

#include <QDir>
#include <QMutex>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

// Names the sandbox account's records in the pending store. It must match the scope the signed-in
// app uses, or the app would not find a record written here.
const QString kAccountScope = u"account:acct_10001"_qs;

class ResumeImportEndToEndTest : public testing::Test {
protected:
    // `tick` paces the sandbox's jobs and `clockStep` the app's clock. The two together decide how
    // much app time, and so how many polls, fit into a job.
    explicit ResumeImportEndToEndTest(std::chrono::milliseconds tick = 10ms, std::chrono::milliseconds clockStep = 20ms)
        : m_clockStep(clockStep)
        , m_sandbox({.log =
                         [this](const QString& line) {
                             // The sandbox may log from a thread of its own while a test reads the
                             // lines.
                             const QMutexLocker lock(&m_mutex);
                             m_log << line;
                         },
                     .importTick = tick})
    {
        EXPECT_FALSE(sandbox::writeSampleResumeFiles(m_samples.path()).isEmpty());
    }

    void startSignedIn()
    {
        m_app.start(std::move(m_test.environment));
        test::signInToSandbox(m_app.app().scope(), m_sandbox);
    }

    ResumeImportCoordinator& imports() { return m_app.app().scope().get<ResumeImportCoordinator>(); }

    // Waits while the app's clock runs a step ahead every 10 ms, so the coordinator's polls and
    // reconnections happen as the sandbox's jobs move on.
    bool whileTimeRuns(const std::function<bool()>& condition)
    {
        // The app's clock alone is stepped here; the sandbox's jobs go on at their tick in real
        // time.
        return test::eventually([&] {
            m_test.clock->advance(m_clockStep);
            return condition();
        });
    }

    // Gives the session as it stands at completed or failed, or nothing when the wait runs out. A
    // job that has succeeded but whose resume is still loading does not count as ended.
    std::optional<ResumeImportSession> importToTheEnd(const QString& fileName)
    {
        const QString requestId = imports().beginImport(QDir(m_samples.path()).filePath(fileName));
        const bool ended = whileTimeRuns([&] {
            const auto session = imports().sessionForRequest(requestId);
            return session
                && (session->phase() == ResumeImportClientPhase::completed
                    || session->phase() == ResumeImportClientPhase::failed);
        });
        return ended ? imports().sessionForRequest(requestId) : std::nullopt;
    }

    // Matches the start of a line, and the log is kept for the whole test, so a line from an
    // earlier import counts too.
    bool logged(const QString& start)
    {
        const QMutexLocker lock(&m_mutex);
        return std::ranges::any_of(m_log, [&](const QString& line) { return line.startsWith(start); });
    }

    // Starts the app signed in from an earlier run that left an import's record behind.
    bool startWithEarlierImport(const QString& requestId, ResumeImportPendingPhase phase,
                                std::optional<qint64> jobId = std::nullopt)
    {
        // The stored token stands in for the sign-in, so the app comes up signed in and finds the
        // record at once. Both must be written before the start, which moves the environment away.
        if (!test::runTask(m_test.credentials->write(QString::fromUtf16(PreferencesService::kTokenKey),
                                                     m_sandbox.account().token))
                 .ok())
            return false;
        {
            // The block ends the use of the stores before they go to the app.
            PreferencesService preferences(*m_test.preferences, *m_test.credentials);
            PreferencesResumeImportPendingStore store(preferences);
            // Times follow the app's clock, not the wall clock: the record is one minute old and
            // has an hour left, so it has not expired when the app reads it.
            const qint64 now = m_test.clock->now().toMSecsSinceEpoch();
            if (!test::runTask(store.write({.accountScope = kAccountScope,
                                            .requestId = requestId,
                                            .uploadRef = u"upload-from-an-earlier-run"_qs,
                                            .phase = phase,
                                            .createdAt = now - 60'000,
                                            .expiresAt = now + 3'600'000,
                                            .jobId = jobId}))
                     .ok())
                return false;
        }
        m_app.start(std::move(m_test.environment));
        return m_app.show();
    }

    // Nothing comes back both when there is no record and when the read fails.
    std::optional<ResumeImportPendingRecord> pendingRecord()
    {
        const auto read = test::runTask(m_app.app().scope().get<ResumeImportPendingStore>().read(kAccountScope));
        return read.ok() ? read.value() : std::nullopt;
    }

    // The step, mutex and log stand before the sandbox, because its log callback uses them from
    // the moment it is made until it is gone.
    const std::chrono::milliseconds m_clockStep;
    QMutex m_mutex;
    QStringList m_log;
    sandbox::SandboxService m_sandbox;
    QTemporaryDir m_samples;
    test::TestAppEnvironment m_test{m_sandbox.baseUrl()};
    test::RunningApp m_app;
};

TEST_F(ResumeImportEndToEndTest, TheSamplePdfBecomesAListedResumeWithItsPreviewOnTheWay)
{
    startSignedIn();
    const QString requestId = imports().beginImport(QDir(m_samples.path()).filePath(u"resume.pdf"_qs));
    // The job must be known before the clock stops, as the event stream belongs to a job.
    ASSERT_TRUE(whileTimeRuns([&] {
        const auto session = imports().sessionForRequest(requestId);
        return session && session->job();
    }));
    // With the app's clock standing still no poll goes out: only the event stream moves the
    // import on, and it brings the whole fenced document before the job ends.
    EXPECT_TRUE(test::eventually([&] {
        const auto session = imports().sessionForRequest(requestId);
        return session && session->previewText().startsWith(u"```json"_qs)
            && session->previewText().endsWith(u"```"_qs);
    }));
    // A session can be terminal while its resume is still being fetched, so that phase is waited
    // out before the result is read.
    ASSERT_TRUE(whileTimeRuns([&] {
        const auto session = imports().sessionForRequest(requestId);
        return session && session->isTerminal() && session->phase() != ResumeImportClientPhase::loadingResult;
    }));
    const auto session = imports().sessionForRequest(requestId);
    ASSERT_TRUE(session);
    ASSERT_EQ(session->phase(), ResumeImportClientPhase::completed) << session->messageText().toStdString();
    EXPECT_EQ(session->status(), ResumeImportJobStatus::succeeded);
    ASSERT_TRUE(session->thread());
    // The title is the file's name without its ending: resume.pdf becomes resume.
    EXPECT_EQ(session->thread()->title, u"resume"_qs);
    ASSERT_TRUE(session->thread()->resume);
    EXPECT_FALSE(session->thread()->resume->personalInfo.name.isEmpty());
    EXPECT_TRUE(logged(u"storage: PUT /objects/resume-import/"_qs));

    const auto firstPage = test::runTask(m_app.app().scope().get<ResumeRepository>().listResumes(1));
    ASSERT_TRUE(firstPage.ok());
    ASSERT_FALSE(firstPage.value().threads.isEmpty());
    EXPECT_EQ(firstPage.value().threads.first().id, session->resumeId());
    EXPECT_EQ(firstPage.value().threads.first().title, u"resume"_qs);
}

TEST_F(ResumeImportEndToEndTest, EachFailureTheSampleNamesEndsAsTheUserShouldSeeIt)
{
    struct Case {
        const char* file;
        ResumeImportClientPhase phase;
        const char16_t* message; // empty: none
        const char16_t* logStart; // a request or change the sandbox must have seen
    };
    // The first two files get a job that then fails, while the rejected one is turned down at the
    // create, so its line is the POST itself. The lost one completes because the app looks the job
    // up by its request id.
    const Case cases[] = {
        {"resume-fail.pdf", ResumeImportClientPhase::failed, u"没能从这份文件中读出简历内容，请换一份文件再试",
         u"resume import job"},
        {"not-a-resume.pdf", ResumeImportClientPhase::failed, u"只能导入 PDF 或 DOCX 格式的简历", u"resume import job"},
        {"resume-reject.pdf", ResumeImportClientPhase::failed, u"简历导入请求失败", u"POST /api/resumes/import_jobs"},
        {"resume-lost.pdf", ResumeImportClientPhase::completed, u"", u"GET /api/resumes/import_jobs/by_request/"},
        {"resume-flaky.pdf", ResumeImportClientPhase::completed, u"", u"resume import job"},
        {"resume-slow.pdf", ResumeImportClientPhase::completed, u"", u"resume import job"},
    };
    startSignedIn();
    // The cases share one app and one sandbox and run in turn, so each must leave nothing behind
    // for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto session = importToTheEnd(QString::fromLatin1(c.file));
        ASSERT_TRUE(session);
        EXPECT_EQ(session->phase(), c.phase);
        EXPECT_EQ(session->messageText(), QString::fromUtf16(c.message));
        EXPECT_TRUE(logged(QString::fromUtf16(c.logStart)));
        // Whatever the end, nothing is left for a restart to recover.
        EXPECT_TRUE(whileTimeRuns([&] { return !pendingRecord(); }));
        imports().dismiss(session->requestId());
    }
}

// Jobs slow enough, and the app's clock fast enough, that the cut stream is opened again well
// before the job ends.
class FlakyStreamEndToEndTest : public ResumeImportEndToEndTest {
protected:
    // A turn of the wait takes about 10 ms. With a 10 ms tick and a 20 ms step the app's clock
    // gains some 20 ms per tick; with 100 ms and 50 ms it gains about 500 ms, enough for a
    // reconnection delay to pass while the job runs.
    FlakyStreamEndToEndTest()
        : ResumeImportEndToEndTest(100ms, 50ms)
    {
    }
};

TEST_F(FlakyStreamEndToEndTest, ACutStreamIsOpenedAgainAfterItsLastEvent)
{
    startSignedIn();
    const auto session = importToTheEnd(u"resume-flaky.pdf"_qs);
    ASSERT_TRUE(session);
    ASSERT_EQ(session->phase(), ResumeImportClientPhase::completed);
    // Held to the end of the test. `logged` takes the same mutex, which is not recursive, so
    // calling it below would hang.
    const QMutexLocker lock(&m_mutex);
    // The ending picks out the stream's requests; polls of the job and lookups by request id begin
    // the same way.
    const auto opened = std::ranges::count_if(m_log, [](const QString& line) {
        return line.startsWith(u"GET /api/resumes/import_jobs/"_qs) && line.endsWith(u"/events"_qs);
    });
    // One opening is the first, and at least one more must follow the cut.
    EXPECT_GE(opened, 2);
    // The reopened stream went on after the last preview it had, without a reset.
    EXPECT_FALSE(session->preview()->hasGap());
}

TEST_F(ResumeImportEndToEndTest, AnAwaitingCreateRecordIsLookedUpAtStartUpAndGoesOnceTheUploadIsUnknown)
{
    // An import whose create never got an answer.
    ASSERT_TRUE(startWithEarlierImport(u"earlier-run-request"_qs, ResumeImportPendingPhase::awaitingCreate));

    // The record goes when the recovery has reached its end, so the checks below see the whole
    // exchange.
    ASSERT_TRUE(whileTimeRuns([&] { return !pendingRecord(); }));
    EXPECT_TRUE(logged(u"GET /api/resumes/import_jobs/by_request/earlier-run-request"_qs));
    // The lookup finds no job, so the create is sent again with the stored upload. The sandbox
    // does not know that upload and refuses, which ends the import as failed.
    EXPECT_TRUE(logged(u"POST /api/resumes/import_jobs"_qs));
    const auto session = imports().sessionForRequest(u"earlier-run-request"_qs);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->phase(), ResumeImportClientPhase::failed);
    EXPECT_EQ(session->messageText(), u"简历导入请求失败"_qs);
}

TEST_F(ResumeImportEndToEndTest, AJobTheSandboxLostEndsAsFailedAndANewImportStarts)
{
    // The sandbox was started again since, without the job.
    ASSERT_TRUE(startWithEarlierImport(u"lost-job-request"_qs, ResumeImportPendingPhase::accepted, 9'999));

    // An accepted record goes straight to following its job, here 9'999, so the end has to come
    // from the sandbox's answer that there is no such job.
    ASSERT_TRUE(whileTimeRuns([&] {
        const auto session = imports().sessionForRequest(u"lost-job-request"_qs);
        return session && session->isTerminal();
    })) << "the import waits for good on a job the sandbox does not have";
    const auto lost = imports().sessionForRequest(u"lost-job-request"_qs);
    EXPECT_EQ(lost->phase(), ResumeImportClientPhase::failed);
    // Failed has to be final: a session still retrying would go on asking for the job.
    EXPECT_FALSE(lost->retrying());
    EXPECT_TRUE(whileTimeRuns([&] { return !pendingRecord(); }));

    // Runs in the same app, with the lost session not dismissed, to show that it does not hold up
    // a new import.
    const auto next = importToTheEnd(u"resume.pdf"_qs);
    ASSERT_TRUE(next);
    EXPECT_NE(next->requestId(), u"lost-job-request"_qs) << "a new import starts instead of following the lost one";
    EXPECT_EQ(next->phase(), ResumeImportClientPhase::completed);
}

} // namespace
} // namespace vantoro
