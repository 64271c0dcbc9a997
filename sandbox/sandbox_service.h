#pragma once

#include "interview_session_server.h"
#include "sandbox_knowledge_base.h"
#include "sandbox_knowledge_imports.h"
#include "sandbox_resume_imports.h"
#include "sandbox_resume_store.h"
#include "signed_storage.h"
#include "support/fake_account_routes.h"
#include "support/fake_origin.h"
#include "support/fake_resume_analysis_routes.h"
#include "support/fake_service.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <utility>

namespace vantoro {
struct BuildSettings;
}

namespace vantoro::sandbox {

// A friendly stand-in for the service on 127.0.0.1, all on one address: one account that any
// phone number signs in to with a fixed code, its profile, the interview catalogs and
// resumes, the resume import and its signed storage, the resume analysis, the update check and the version document,
// the web site's two agreement documents, the captcha service's stand-in, an analytics collector that takes every
// event, and interview sessions that answer audio with a scripted interview.
class SandboxService {
public:
    struct Options {
        quint16 port = 0; // 0: any free port
        QString updateAction = u"none"_qs; // what the update check proposes
        // One line for each request and each interview session's start, message and close;
        // called on the service's threads.
        std::function<void(const QString&)> log{};
        // The resume import's pace: a job takes twenty ticks, a "slow" one forty more.
        std::chrono::milliseconds importTick{500};
        // Now for the resume analysis, in milliseconds since 1970; the wall clock when not given.
        std::function<qint64()> analysisNow{};
        // The knowledge import's pace: a batch takes twenty ticks, storage two a MiB.
        std::chrono::milliseconds knowledgeTick{500};
        // Now for the knowledge import, in milliseconds since 1970; the wall clock when not given.
        std::function<qint64()> knowledgeNow{};
    };

    explicit SandboxService(Options options);
    SandboxService()
        : SandboxService(Options{})
    {
    }
    ~SandboxService();
    SandboxService(const SandboxService&) = delete;
    SandboxService& operator=(const SandboxService&) = delete;

    [[nodiscard]] QUrl baseUrl() const { return m_origin.baseUrl(); }
    [[nodiscard]] const test::FakeAccountRoutes& account() const { return m_account; }
    [[nodiscard]] InterviewSessionServer& sessions() { return m_sessions; }
    [[nodiscard]] SignedStorage& storage() { return m_storage; }
    [[nodiscard]] SandboxKnowledgeBase& knowledge() { return m_knowledge; }
    // The service itself, for tours that script a refused or failed reply.
    [[nodiscard]] test::FakeService& http() { return m_http; }
    [[nodiscard]] SandboxResumeStore& resumes() { return m_resumes; }

    // The next request for the account's profile is refused with 401, as the service does once
    // a sign-in expired.
    void refuseNextProfileRequest();

    // The app's settings that lead every address of the service here.
    void applyTo(BuildSettings& settings) const;
    // The same as environment variables of the app, in the order the app reads them.
    [[nodiscard]] QList<std::pair<QString, QString>> appEnvironment() const;

private:
    test::FakeAccountRoutes m_account;
    test::FakeService m_http;
    InterviewSessionServer m_sessions;
    test::FakeOrigin m_origin;
    SignedStorage m_storage;
    SandboxResumeStore m_resumes;
    SandboxResumeImports m_imports;
    test::FakeResumeAnalysisRoutes m_analysis;
    SandboxKnowledgeBase m_knowledge;
    SandboxKnowledgeImports m_knowledgeImports;
};

} // namespace vantoro::sandbox
