/*
 * Runs recovery through the job API client and a fake service instead of scripted answers, for a
 * stored record whose job the service no longer has. Signing in makes the coordinator ask for that
 * job, and the not-found answer has to end the import, clear the record and free the place for a
 * new one. The user can then acknowledge and dismiss the failure without another request about the
 * lost job.
 */
#include "application/resume_import/resume_import_coordinator.h"
#include "application/resume_import/scripted_import_service.h"
#include "data/repositories/resume_import/resume_import_pending_store.h"
#include "data/services/api/api_test_fixture.h"
#include "data/services/api/resume_import_job_api.h"
#include "data/services/preferences_service.h"
#include "support/eventually.h"
#include "support/fake_resume_import_routes.h"
#include "support/memory_credential_store.h"
#include "support/memory_preference_store.h"
#include "support/pending.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantoro {
namespace {

using test::eventually;
using test::finished;
using test::Pending;
using test::runTask;

const QString kScope = u"account:alice"_qs;

// An app that starts again after the service lost its import jobs: the record on the device
// names job 99, which the service answers "not found" for.
class ResumeImportLostJobServiceTest : public ::testing::Test {
protected:
    // The members, the coordinator included, already exist when this body runs. The scope and the
    // record therefore have to be in place before a test reports the sign-in, which starts the
    // recovery.
    ResumeImportLostJobServiceTest()
    {
        // Emptied so that job 99 gets the not-found answer.
        routes.jobs.clear();
        routes.installOn(api.service);
        scopes.scope = kScope;
        const ResumeImportPendingRecord record{.accountScope = kScope,
                                               .requestId = u"request-lost"_qs,
                                               .uploadRef = u"upl-lost"_qs,
                                               .phase = ResumeImportPendingPhase::accepted,
                                               .createdAt = api.clock.now().toMSecsSinceEpoch(),
                                               .expiresAt = api.clock.now().toMSecsSinceEpoch() + 3'600'000,
                                               .jobId = 99};
        // Runs the write to its end, so the record is stored before the test begins.
        EXPECT_TRUE(runTask(store.write(record)).ok());
    }

    // Counts requests whose path matches exactly, whatever their method.
    [[nodiscard]] std::size_t requestsTo(const std::string& path)
    {
        const auto all = api.service.requests().all();
        return static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [&](const auto& request) { return request.path == path; }));
    }

    test::ApiFixture api;
    test::FakeResumeImportRoutes routes;
    ResumeImportJobApiImpl jobsApi{api.client};
    test::MemoryPreferenceStore preferences;
    test::MemoryCredentialStore credentials;
    PreferencesService preferenceService{preferences, credentials};
    PreferencesResumeImportPendingStore store{preferenceService};
    test::ScriptedAccountScopes scopes;
    // Declared last because it refers to the members above; it is also destroyed first. The thread
    // loader answers 404, as no thread is needed here.
    ResumeImportCoordinator coordinator{
        scopes, store,
        [](QString) -> QCoro::Task<Result<Thread>> { co_return Error{makeFailure<ApiError>(404, 404, u"{}"_qs)}; },
        std::make_unique<ResumeImportRepositoryImpl>(jobsApi), api.clock};
};

TEST_F(ResumeImportLostJobServiceTest, ImportTheServiceAnswersNotFoundForFailsAndMakesRoomForANewOne)
{
    // Kept pending, since sign-in waits for the recovery request, which is answered only as the
    // event loop runs.
    const Pending<bool> signedIn(finished(coordinator.onAuthenticationChanged(true)));

    ASSERT_TRUE(eventually([&] {
        const auto session = coordinator.sessionForRequest(u"request-lost"_qs);
        return session && session->isTerminal();
    })) << "the import keeps waiting for a job the service does not have";
    EXPECT_TRUE(eventually([&] { return signedIn.done(); }));
    // Copied after the assertion above has shown that the session exists.
    const ResumeImportSession failed = *coordinator.sessionForRequest(u"request-lost"_qs);
    EXPECT_EQ(failed.displayStatus(), ResumeImportJobStatus::failed);
    EXPECT_EQ(failed.messageText(), u"导入任务已失效，请重新导入"_qs);
    EXPECT_FALSE(failed.retrying());
    EXPECT_FALSE(coordinator.hasActiveSession());
    // The record may go slightly later than the session turns terminal, so this waits. A failed
    // read does not count as an empty store.
    EXPECT_TRUE(eventually([&] {
        const auto stored = runTask(store.read(kScope));
        return stored.ok() && !stored.value();
    })) << "the next start would follow the lost job again";

    // Completes at once, which leaves no room for waiting on a service answer.
    EXPECT_TRUE(Pending<bool>(finished(coordinator.acknowledge(u"request-lost"_qs))).done());
    EXPECT_TRUE(coordinator.sessionForRequest(u"request-lost"_qs)->acknowledged());
    coordinator.dismiss(u"request-lost"_qs);
    EXPECT_TRUE(coordinator.sessions().isEmpty());
    // The acknowledgement stayed on the device: no request went to the lost job's acknowledge
    // path.
    EXPECT_EQ(requestsTo(std::string(test::FakeResumeImportRoutes::kJobsPath) + "/99/acknowledge"), 0U);
}

} // namespace
} // namespace vantoro
