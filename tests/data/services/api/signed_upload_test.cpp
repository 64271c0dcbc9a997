/*
 * Runs signed uploads against a fake storage route on loopback and checks what goes over the wire,
 * which progress is reported and how a failure is named. UploadFixture joins the real client to
 * the fake: target() builds a target from the running service's address, upload() runs the call to
 * its end and turns the result into a short text through uploadOutcome(), and stored() returns
 * what the storage route received. Recorded requests and progress pile up in a fixture, so the
 * table tests that upload build a new one for each row. A route that a test replaces has to be set
 * before the upload starts.
 */
#include "api_test_fixture.h"
#include "data/services/api/resume_import_job_api.h"
#include "support/fake_resume_import_routes.h"
#include "support/printers.h"
#include "support/recording_tcp_proxy.h"
#include "support/run_task.h"
#include "utils/bounded_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace vantoro {
namespace {

using test::FakeResumeImportRoutes;
using test::RecordedRequest;
using test::runTask;
using test::ServiceReply;
using test::WireHeaders;

// "ok", the upload's failure code, or the text form of any other failure.
QString uploadOutcome(const Result<void>& result)
{
    // Tested first, because the branches below read failure(), which belongs to a result that is
    // not ok.
    if (result.ok())
        return u"ok"_qs;
    if (const auto* upload = dynamic_cast<const SignedUploadException*>(result.failure().get()))
        return upload->code();
    // The prefix keeps a FormatException apart from an upload code: a file one byte over its limit
    // reads "format: resume exceeds upload limit", while a refused target reads "invalid_target".
    if (const auto* format = dynamic_cast<const FormatException*>(result.failure().get()))
        return u"format: "_qs + format->message();
    return u"other: "_qs + result.failure()->toString();
}

// The messages Qt writes while it lives.
class QtMessages {
public:
    // Installing a handler returns the one it replaces, which is kept for the destructor. m_lines
    // is declared before m_previous, so the list exists by the time the handler goes in; a message
    // that comes before s_lines is set is dropped by the null check in collect().
    QtMessages()
        : m_previous(qInstallMessageHandler(collect))
    {
        s_lines = &m_lines;
    }
    ~QtMessages()
    {
        // The previous handler goes back before the pointer is cleared, so later messages no
        // longer come to collect() when the list dies.
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    // A copy would put the handler back a second time and clear s_lines while the original still
    // collects.
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    [[nodiscard]] const QStringList& lines() const { return m_lines; }

private:
    static void collect(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& line)
    {
        if (s_lines)
            s_lines->append(line);
    }

    // Qt takes a plain function as its message handler, with no place for an object, so collect()
    // finds its list through this static. It holds a single pointer, so at most one QtMessages may
    // live at a time.
    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// The letters repeat every 26 bytes, and a 64 KiB chunk is not a multiple of that: byte 65'536 is
// 'q' (65'536 % 26 = 16), not 'a'. Chunks that are swapped or sent twice therefore change the body
// that a test compares.
QByteArray fileBytes(qsizetype size)
{
    // The buffer starts with undefined content, so the loop has to write every byte before it is
    // returned.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

// Signed uploads through the resume import calls to the storage route of a fake service on
// loopback; the service's session token is set, so a leak would show.
struct UploadFixture {
    // Declared before service, which is built on api.client, so that the client exists first and
    // is destroyed last.
    test::ApiFixture api;
    ResumeImportJobApiImpl service{api.client};
    FakeResumeImportRoutes routes;
    std::vector<double> progress;

    UploadFixture() { routes.installOn(api.service); }

    // The default headers hold a signature but no content type, so by default an upload falls back
    // to the type of the file.
    [[nodiscard]] ResumeImportUploadTargetApiModel target(WireHeaders headers = {{"x-storage-signature", "sig-1"}},
                                                          QString method = u"PUT"_qs) const
    {
        // The address comes from the running service, whose port is not known beforehand. The
        // limit is 8'388'608 bytes, well above the largest file here (150'000), so it has no
        // effect until a test lowers it.
        ResumeImportUploadTargetApiModel target{
            .uploadRef = u"upload-ref-1"_qs,
            .uploadUrl = FakeResumeImportRoutes::storageUrlOn(api.service).toString(QUrl::FullyEncoded),
            .method = std::move(method),
            .headers = {},
            .expiresAt = 1'765'003'600'000,
            .maxBytes = 8 * 1024 * 1024,
        };
        for (const auto& [name, value] : headers)
            target.headers.insert(QString::fromStdString(name), QString::fromStdString(value));
        return target;
    }

    QString upload(ResumeImportUploadTargetApiModel target, QByteArray bytes,
                   QString contentType = u"application/pdf"_qs)
    {
        ResumeImportUploadFileApiModel file{
            .name = u"cv.pdf"_qs, .contentType = std::move(contentType), .bytes = std::move(bytes)};
        // The callback may use this because runTask() returns the finished result, so the upload
        // is over before upload() returns. The last argument is the cancellation, which this path
        // goes without.
        return uploadOutcome(runTask(service.uploadToTarget(
            std::move(target), std::move(file),
            [this](double sent) { progress.push_back(sent); }, nullptr)));
    }

    // Selects by path and ignores the method, so a second request that reached the storage route
    // as a GET would be counted too.
    [[nodiscard]] std::vector<RecordedRequest> stored()
    {
        std::vector<RecordedRequest> found;
        for (RecordedRequest& request : api.service.requests().all()) {
            if (request.path == FakeResumeImportRoutes::kStoragePath)
                found.push_back(std::move(request));
        }
        return found;
    }
};

// header() gives one value for a name and would hide a header that was sent twice, so this counts
// the raw list. Case is ignored: Content-Type next to content-type counts as 2.
std::size_t countOf(const RecordedRequest& request, std::string_view name)
{
    return static_cast<std::size_t>(std::ranges::count_if(request.headers, [name](const auto& header) {
        return QString::fromStdString(header.first).compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0;
    }));
}

TEST(SignedUploadTest, ProgressMovesAWholeChunkOf64KiBAtATimeFromZeroToTheWholeFile)
{
    UploadFixture f;
    const QByteArray bytes = fileBytes(150'000);
    ASSERT_EQ(f.upload(f.target(), bytes), u"ok"_qs);

    const auto stored = f.stored();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].body, bytes.toStdString());
    // The chunks end at 65'536, 131'072 and 150'000 bytes, the last one being 18'928 bytes long.
    // The doubles are compared exactly, so progress has to be the bytes sent so far divided by the
    // size, not a sum of rounded steps.
    EXPECT_EQ(f.progress, (std::vector<double>{0.0, 65'536 / 150'000.0, 131'072 / 150'000.0, 1.0}));
}

TEST(SignedUploadTest, OnlyARefusalByTheStorageCarriesAStatus)
{
    // The status is read out of the code's own text. 199 lies just below the success range and
    // still yields its number; codes without a number yield no status rather than 0.
    const std::pair<QString, std::optional<int>> cases[] = {
        {u"http_404"_qs, 404},
        {u"http_199"_qs, 199},
        {u"transport_failed"_qs, std::nullopt},
        {u"invalid_target"_qs, std::nullopt},
    };
    for (const auto& [code, status] : cases)
        EXPECT_EQ(SignedUploadException(code).httpStatus(), status) << code.toStdString();
}

TEST(SignedUploadTest, ATargetMayBeFilledButNotPassed)
{
    // Sends 500 and then 501 bytes against a limit of 500: the limit itself is allowed.
    for (const qsizetype extra : {0, 1}) {
        UploadFixture f;
        auto target = f.target();
        target.maxBytes = 500;
        const QString outcome = f.upload(target, fileBytes(500 + extra));

        EXPECT_EQ(outcome, extra == 0 ? u"ok"_qs : u"format: resume exceeds upload limit"_qs) << extra;
        EXPECT_EQ(f.stored().size(), extra == 0 ? 1U : 0U) << extra;
        // The size is checked before anything starts, so not even the first progress value of 0.0
        // is reported.
        if (extra == 1) {
            EXPECT_EQ(f.api.service.requests().size(), 0U);
            EXPECT_TRUE(f.progress.empty());
        }
    }
}

TEST(SignedUploadTest, TheFilesContentTypeGoesOnlyWhenTheTargetNamesNoneInAnyCase)
{
    struct Case {
        WireHeaders headers;
        const char* sent;
    };
    // The first three rows differ in letter case and must each replace the file's application/pdf.
    // "Content-Typo" shows that the whole name is compared, not its beginning: that row still gets
    // the file's type.
    const std::vector<Case> cases{
        {{{"Content-Type", "application/octet-stream"}}, "application/octet-stream"},
        {{{"content-type", "application/x-pdf"}}, "application/x-pdf"},
        {{{"CONTENT-TYPE", "application/x-pdf"}}, "application/x-pdf"},
        {{{"x-storage-signature", "sig-1"}, {"Content-Typo", "text/plain"}}, "application/pdf"},
        {{}, "application/pdf"},
    };
    for (const Case& c : cases) {
        UploadFixture f;
        ASSERT_EQ(f.upload(f.target(c.headers), fileBytes(10)), u"ok"_qs) << c.sent;
        const auto stored = f.stored();
        ASSERT_EQ(stored.size(), 1U) << c.sent;
        // Finding the right value is not enough, as the file's type could have been added beside
        // the target's.
        EXPECT_EQ(countOf(stored[0], "content-type"), 1U) << c.sent;
        EXPECT_EQ(stored[0].header("content-type"), c.sent) << c.sent;
    }
}

TEST(SignedUploadTest, OnlyA2xxAnswerIsSuccessAndARedirectIsNotFollowed)
{
    const std::vector<std::pair<int, QString>> cases{
        {200, u"ok"_qs},       {204, u"ok"_qs},       {299, u"ok"_qs},       {302, u"http_302"_qs},
        {307, u"http_307"_qs}, {403, u"http_403"_qs}, {413, u"http_413"_qs}, {500, u"http_500"_qs},
    };
    for (const auto& [status, expected] : cases) {
        UploadFixture f;
        ServiceReply answer;
        answer.status = status;
        answer.contentType = "application/xml";
        answer.body = "<Error><Code>AccessDenied</Code></Error>";
        // Location points back to the storage route, so a redirect that was followed would arrive
        // there and raise the stored count to 2.
        answer.headers = {{"Location", f.target().uploadUrl.toStdString()}};
        // Takes the place of the route that the fixture's constructor installed for the same
        // method and path.
        f.api.service.route("PUT", FakeResumeImportRoutes::kStoragePath, answer);

        EXPECT_EQ(f.upload(f.target(), fileBytes(100)), expected) << status;
        EXPECT_EQ(f.stored().size(), 1U) << status;
    }
}

TEST(SignedUploadTest, AnOversizedReplyIsDroppedUnreadAndItsStatusStillCounts)
{
    for (const auto& [status, expected] : {std::pair{200, u"ok"_qs}, std::pair{403, u"http_403"_qs}}) {
        UploadFixture f;
        ServiceReply answer;
        answer.status = status;
        answer.contentType = "application/octet-stream";
        // One byte more than kMaxInputBytes, the smallest body over that limit. The outcome must
        // be the one a short body would give: 200 is a success and 403 stays http_403.
        answer.body = std::string(kMaxInputBytes + 1, 'z');
        f.api.service.route("PUT", FakeResumeImportRoutes::kStoragePath, answer);

        EXPECT_EQ(f.upload(f.target(), fileBytes(100)), expected) << status;
        EXPECT_EQ(f.stored().size(), 1U) << status;
    }
}

TEST(SignedUploadTest, ACancelBeforeOrDuringTheUploadEndsItAsATransportFailure)
{
    for (const bool inFlight : {false, true}) {
        UploadFixture f;
        ServiceReply held;
        // The service receives the request but keeps its answer back, so a cancel in flight comes
        // before any reply.
        held.holdBeforeAnswering = true;
        f.api.service.route("PUT", FakeResumeImportRoutes::kStoragePath, held);
        auto cancellation = std::make_shared<ApiRequestCancellation>();
        if (!inFlight)
            cancellation->cancel();
        ResumeImportUploadFileApiModel file{
            .name = u"cv.pdf"_qs, .contentType = u"application/pdf"_qs, .bytes = fileBytes(100)};
        // The call itself starts the upload: in the in-flight case the request has to reach the
        // service before runTask() is given the task.
        auto upload = f.service.uploadToTarget(f.target(), std::move(file), {}, cancellation);
        if (inFlight) {
            ASSERT_TRUE(f.api.service.requests().waitFor(1));
            cancellation->cancel();
        }

        // The aborted reply is not read again.
        const QtMessages messages;
        // Collecting begins after cancel() and covers the time in which the task finishes. Reading
        // from a reply that is already closed makes Qt write a warning, which would show up in the
        // list.
        EXPECT_EQ(uploadOutcome(runTask(std::move(upload))), u"transport_failed"_qs) << inFlight;
        EXPECT_EQ(messages.lines(), QStringList()) << inFlight;
        EXPECT_EQ(f.stored().size(), inFlight ? 1U : 0U) << inFlight;
        f.api.service.release();
    }
}

TEST(SignedUploadTest, ATargetThatIsNotAllowedGetsNothing)
{
    struct Case {
        const char* name;
        QString url; // "%1": the storage address
        QString method;
        WireHeaders headers{};
        const char* expected = "invalid_target";
    };
    // The URL rows fail on scheme or host, the method rows on anything but an upload method, in
    // lower case as well, and the header rows on characters that would break the request's header
    // lines. The last row cannot be parsed as a URL, for want of a closing bracket, and ends as
    // transport_failed instead.
    const std::vector<Case> cases{
        {"bare path", QString::fromLatin1(FakeResumeImportRoutes::kStoragePath), u"PUT"_qs},
        {"no scheme", u"//127.0.0.1/storage"_qs, u"PUT"_qs},
        {"no host", u"https:///storage"_qs, u"PUT"_qs},
        {"http off loopback", u"http://192.0.2.10/storage"_qs, u"PUT"_qs},
        {"ftp", u"ftp://127.0.0.1/storage"_qs, u"PUT"_qs},
        {"file", u"file:///etc/hosts"_qs, u"PUT"_qs},
        {"DELETE", u"%1"_qs, u"DELETE"_qs},
        {"GET", u"%1"_qs, u"GET"_qs},
        {"PATCH", u"%1"_qs, u"patch"_qs},
        {"header name with a blank", u"%1"_qs, u"PUT"_qs, {{"x sig", "1"}}},
        {"header value with a line break", u"%1"_qs, u"PUT"_qs, {{"x-sig", "1\r\nx-injected: 1"}}},
        {"not an address", u"http://[::1/storage"_qs, u"PUT"_qs, {}, "transport_failed"},
    };
    for (const Case& c : cases) {
        UploadFixture f;
        const QString storage = f.target().uploadUrl;
        auto target = f.target(c.headers, c.method);
        // arg() is called just for rows with a marker, since Qt warns when there is no place for
        // the argument.
        target.uploadUrl = c.url.contains(u"%1"_qs) ? c.url.arg(storage) : c.url;

        EXPECT_EQ(f.upload(target, fileBytes(100)), QString::fromLatin1(c.expected)) << c.name;
        // Counts requests on all paths, so a refused target must not cause a call anywhere on the
        // service.
        EXPECT_EQ(f.api.service.requests().size(), 0U) << c.name;
        EXPECT_TRUE(f.progress.empty()) << c.name;
    }
}

TEST(SignedUploadTest, PlainHttpToLoopbackIsRefusedWhileTheServiceIsElsewhere)
{
    UploadFixture f;
    // This client is configured for another host, while the target still names the loopback
    // storage. Plain http to loopback is thus accepted on account of where the client's own
    // service is, not for the address alone. The fake is listening, so a request sent in spite of
    // this would be counted.
    ApiClientImpl remote(ApiClientConfig{.host = u"api.example.com"_qs}, HttpClientFactory(), f.api.deviceInfo,
                         f.api.appInfo, f.api.clock, []() -> QCoro::Task<HttpHeaders> { co_return HttpHeaders{}; });
    ResumeImportJobApiImpl service(remote);
    const auto outcome = runTask(
        service.uploadToTarget(f.target(),
                               ResumeImportUploadFileApiModel{
                                   .name = u"cv.pdf"_qs, .contentType = u"application/pdf"_qs, .bytes = fileBytes(10)},
                               {}, nullptr));

    EXPECT_EQ(uploadOutcome(outcome), u"invalid_target"_qs);
    EXPECT_EQ(f.api.service.requests().size(), 0U);
}

TEST(SignedUploadTest, StorageGetsTheTargetsOwnHeadersAndNothingOfTheApps)
{
    UploadFixture f;
    // The first two headers must arrive. The rest describe the connection, the framing or a
    // session, which are not the target's to set; Content-Length is wrong on purpose, 5 against a
    // body of 2'000 bytes.
    const WireHeaders headers{
        {"x-storage-signature", "sig-1"},
        {"X-Amz-Meta-Owner", "u-1"},
        {"Host", "storage.evil.example"},
        {"Content-Length", "5"},
        {"Connection", "close"},
        {"Keep-Alive", "timeout=99"},
        {"Proxy-Authorization", "Basic eA=="},
        {"proxy-connection", "keep-alive"},
        {"TE", "trailers"},
        {"Trailer", "x-checksum"},
        {"Transfer-Encoding", "chunked"},
        {"Upgrade", "h2c"},
        {"Cookie", "session=stolen"},
    };
    const QByteArray bytes = fileBytes(2'000);
    ASSERT_EQ(f.upload(f.target(headers), bytes), u"ok"_qs);

    const auto stored = f.stored();
    ASSERT_EQ(stored.size(), 1U);
    const RecordedRequest& got = stored[0];
    EXPECT_EQ(got.method, "PUT");
    EXPECT_EQ(got.target, f.target().uploadUrl.mid(f.target().uploadUrl.indexOf(u"/storage"_qs)).toStdString());
    EXPECT_EQ(got.body, bytes.toStdString());
    EXPECT_EQ(got.header("x-storage-signature"), "sig-1");
    EXPECT_EQ(got.header("x-amz-meta-owner"), "u-1");
    EXPECT_EQ(got.header("host"), f.api.service.baseUrl().authority().toStdString());
    EXPECT_EQ(got.header("content-length"), "2000");
    // The HTTP stack may send a Connection header of its own, so the check is that the target's
    // value is not used, not that the header is absent.
    EXPECT_NE(got.header("connection"), "close");
    // The names up to cookie were in the target's list. The last four were not: they would come
    // from the app's own request headers and session.
    for (const char* dropped :
         {"keep-alive", "proxy-authorization", "proxy-connection", "te", "trailer", "transfer-encoding", "upgrade",
          "cookie", "authorization", "x-app-version", "x-app-platform", "x-analytics-anonymous-id"})
        EXPECT_EQ(got.header(dropped), std::nullopt) << dropped;
    for (const char* once : {"host", "content-length", "content-type"})
        EXPECT_EQ(countOf(got, once), 1U) << once;
}

TEST(SignedUploadTest, TheMethodGoesAsGivenInItsOwnLetterCase)
{
    struct Case {
        QString given;
        const char* requestLine;
    };
    // A method of blanks counts as not given and becomes PUT; the others keep their letters,
    // although the check that allows them ignores case.
    const std::vector<Case> cases{
        {u"put"_qs, "put /storage/"},
        {u"Post"_qs, "Post /storage/"},
        {u"POST"_qs, "POST /storage/"},
        {u"  "_qs, "PUT /storage/"},
    };
    for (const Case& c : cases) {
        UploadFixture f;
        // The proxy stands between client and service and keeps the raw bytes, so the request line
        // is seen as it was written, before a server has parsed it.
        test::RecordingTcpProxy proxy(static_cast<quint16>(f.api.service.baseUrl().port()));
        auto target = f.target({}, c.given);
        QUrl viaProxy(target.uploadUrl);
        // Changing the port alone leaves the target on loopback with its path and query untouched.
        viaProxy.setPort(proxy.port());
        target.uploadUrl = viaProxy.toString(QUrl::FullyEncoded);

        // The outcome is left out of the check, because this test is about the bytes sent and not
        // about how the fake answers an unusual method.
        static_cast<void>(f.upload(target, fileBytes(10)));
        EXPECT_TRUE(proxy.recorded().startsWith(c.requestLine))
            << c.requestLine << " in " << proxy.recorded().left(40).toStdString();
    }
}

} // namespace
} // namespace vantoro
