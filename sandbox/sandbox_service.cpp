/*
 * Assembles one local service out of separate stores and route groups and hands out its address.
 * The constructor does the wiring: its initializer list builds the stores, giving them the
 * account's token and, where needed, the shared origin, and its body installs their routes on the
 * one HTTP server. Many of those routes keep reading the stores while requests run, so the stores
 * must stay alive as long as the server answers. The address comes from the origin, and the two
 * functions at the end pass it to the app as settings or as environment variables.
 */
#include "sandbox_service.h"

#include "config/build_info.h"
#include "config/build_settings.h"
#include "support/fake_captcha_provider.h"
#include "support/fake_interview_routes.h"
#include "support/fake_jd_analysis_service.h"
#include "support/fake_update_routes.h"
#include "support/fake_written_test_routes.h"

#include <QDateTime>

#include <atomic>
#include <memory>

namespace vantoro::sandbox {

namespace {

// Given both to the session server and to the interview routes that hand it to the app; the two
// must match for an edge session to be accepted.
const QString kEdgeSessionToken = u"sandbox-edge-session-token"_qs;
constexpr qint64 kWrittenTestMaxBytes = 20 * 1024 * 1024;

QUrl captchaScriptOn(const QUrl& origin)
{
    // Resolving against the origin carries over its port, which may be known only at run time.
    return origin.resolved(QUrl(QString::fromLatin1(test::FakeCaptchaProvider::scriptPath)));
}

// A stand-in for one of the web site's documents, in both of the app's languages.
test::ServiceReply siteDocument(const std::string& chineseTitle, const std::string& englishTitle)
{
    // Both titles enter the markup unescaped, so callers must pass plain text without HTML
    // characters.
    test::ServiceReply reply;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                 "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                 "<title>"
        + englishTitle
        + "</title></head>"
          "<body style=\"font-family: sans-serif; margin: 24px; line-height: 1.6\">"
          "<h1>"
        + chineseTitle + " / " + englishTitle
        + "</h1>"
          "<p>这是本地沙盒中的示例文档，正式版本由产品网站提供。</p>"
          "<p>This is the local sandbox's sample of the document; the product's web site serves the real one.</p>"
          "</body></html>";
    return reply;
}

} // namespace

SandboxService::~SandboxService()
{
    // The routes reach the stores declared after the server: no request may run once they go.
    m_http.stop();
}

// Members are built in the header's order, not in the order of this list. The account comes first
// because the others read its token, and m_origin must precede m_resumes because baseUrl() reads
// it.
SandboxService::SandboxService(Options options)
    : m_sessions({.session = m_account.token, .edgeSession = kEdgeSessionToken}, options.log)
    , m_origin(m_http, m_sessions.server(), options.port)
    , m_resumes(m_account.token.toStdString(), baseUrl().toString().toStdString())
    , m_imports(m_account.token.toStdString(), m_storage, m_resumes, options.importTick, options.log)
    , m_analysis(
          m_account.token.toStdString(), [this](qint64 id) { return m_resumes.analyzed(id); },
          options.analysisNow ? options.analysisNow : [] { return QDateTime::currentMSecsSinceEpoch(); })
    , m_knowledge(m_account.token.toStdString())
    , m_knowledgeImports(
          m_account.token.toStdString(), m_knowledge, baseUrl(), options.knowledgeTick,
          options.knowledgeNow ? options.knowledgeNow : [] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // An empty std::function throws when called, so observers are attached only when there is a
    // log. Each closure holds its own copy of it, and `where` must be a string literal, since only
    // the pointer is kept.
    if (options.log) {
        const auto logRequests = [log = options.log](const char* where) {
            return [log, where](const test::RecordedRequest& request) {
                log(QString::fromLatin1(where) + QString::fromStdString(request.method + ' ' + request.target));
            };
        };
        m_http.requests().observe(logRequests(""));
        m_storage.requests().observe(logRequests("storage: "));
    }
    m_account.installOn(m_http);

    test::FakeInterviewRoutes interview;
    // m_resumes answers the resume calls instead.
    interview.resumes = false;
    QUrl edgeSocket = baseUrl();
    edgeSocket.setScheme(u"ws"_qs);
    edgeSocket.setPath(QString::fromUtf16(InterviewSessionServer::kEdgePath));
    interview.edgeSocketUrl = edgeSocket;
    interview.edgeSessionToken = kEdgeSessionToken;
    interview.installOn(m_http);
    interview.installSandboxCatalogOn(m_http);
    m_resumes.installOn(m_http);
    m_imports.installOn(m_http);
    // The seeded resumes, but for the last, show each state a resume's analyses can be in.
    constexpr int first = SandboxResumeStore::kFirstSeededId;
    // With the first id 201 this covers 201 to 205, leaving 206 without an analysis.
    m_analysis.seed({.running = first,
                     .updating = first + 1,
                     .ready = first + 2,
                     .readyUpdateFailed = first + 3,
                     .failed = first + 4});
    m_analysis.installOn(m_http);
    m_knowledge.installOn(m_http);
    m_knowledgeImports.installOn(m_http);

    test::FakeUpdateRoutes update;
    update.action = options.updateAction;
    update.currentVersion = QString::fromLatin1(build_info::kVersion);
    update.installCheckOn(m_http);
    update.installVersionDocumentOn(m_http);

    // The stand-in script asks its own origin for the challenge, which passes at once.
    const test::FakeCaptchaProvider captcha(m_http);

    // Takes the same clock as m_analysis, so a caller's analysisNow drives both kinds of analysis.
    test::FakeJdAnalysisService(
        m_account.token.toStdString(),
        options.analysisNow ? options.analysisNow : [] { return QDateTime::currentMSecsSinceEpoch(); })
        .installOn(m_http);
    test::FakeWrittenTestRoutes writtenTest = test::FakeWrittenTestRoutes::sandbox();
    // The counter is shared by pointer, so copies of this closure continue one numbering, and it
    // is atomic so that concurrent requests cannot draw the same number.
    writtenTest.reserve = [this, next = std::make_shared<std::atomic_int>(0)](
                              const std::string& name, const std::string& contentType, qint64 size) {
        // The first upload gets "written-test/1"; a file "a.png" then has the imageRef
        // "written-test/1/a.png". Equal file names therefore never share a key.
        const std::string key = "written-test/" + std::to_string(++*next);
        const SignedStorage::Reservation target = m_storage.reserve(key, contentType, size, kWrittenTestMaxBytes);
        return test::FakeWrittenTestRoutes::Upload{.imageRef = key + '/' + name,
                                                   .url = target.url.toString(QUrl::FullyEncoded).toStdString(),
                                                   .method = target.method,
                                                   .headers = target.headers,
                                                   .maxBytes = target.maxBytes};
    };
    writtenTest.installOn(m_http);

    m_http.route("GET", "/agreement", siteDocument("用户协议", "Terms of Use"));
    m_http.route("GET", "/agreement_privacy", siteDocument("隐私政策", "Privacy Policy"));

    test::ServiceReply accepted;
    accepted.status = 204;
    m_http.route("POST", "/api/share", accepted);
}

void SandboxService::refuseNextProfileRequest()
{
    // Queued for a single request; the account's own profile route stays installed for those after
    // it.
    m_http.enqueue("GET", "/api/user/profile", test::FakeAccountRoutes::unauthorized());
}

void SandboxService::applyTo(BuildSettings& settings) const
{
    // Keep these five in step with appEnvironment(). The captcha setting takes the script's full
    // address, the others the bare origin.
    settings.serviceBaseUrl = baseUrl();
    settings.analyticsCollectorUrl = baseUrl();
    settings.versionInfoUrl = baseUrl();
    settings.websiteUrl = baseUrl();
    settings.captchaScriptUrl = captchaScriptOn(baseUrl());
}

QList<std::pair<QString, QString>> SandboxService::appEnvironment() const
{
    return {
        {u"VANTORO_SERVICE_URL"_qs, baseUrl().toString()},
        {u"VANTORO_ANALYTICS_URL"_qs, baseUrl().toString()},
        {u"VANTORO_VERSION_INFO_URL"_qs, baseUrl().toString()},
        {u"VANTORO_WEBSITE_URL"_qs, baseUrl().toString()},
        {u"VANTORO_CAPTCHA_SCRIPT_URL"_qs, captchaScriptOn(baseUrl()).toString()},
    };
}

} // namespace vantoro::sandbox
