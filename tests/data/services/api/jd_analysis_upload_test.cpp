/*
 * Uploads run against a fake service on loopback: a POST asks for a signed target, and a second
 * request sends the bytes to the address in that answer. The tests judge the outcome, as text from
 * uploadOutcome, and the requests the fake recorded. UploadFixture installs the fake analysis
 * routes when it is built; calling target() before the upload replaces the images reply, and the
 * test can then set the storage route itself. Each table case builds a new fixture, so request
 * counts start at zero and no cancelled handle is carried over.
 */
#include "api_test_fixture.h"
#include "data/services/api/api_error.h"
#include "data/services/api/jd_analysis_api_service.h"
#include "support/fake_jd_analysis_service.h"
#include "support/printers.h"
#include "support/recording_tcp_proxy.h"
#include "support/run_task.h"
#include "utils/network_exception.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantoro {
namespace {

using test::FakeJdAnalysisService;
using test::RecordedRequest;
using test::runTask;
using test::ServiceReply;
using WireJson = nlohmann::ordered_json;

// Eight bytes of PNG signature and 200 of filling, 208 in all. The fake's storage route looks at
// the signature, so the start has to be real.
const QByteArray kPng = QByteArray::fromHex("89504e470d0a1a0a") + QByteArray(200, 'p');
constexpr const char* kStoragePath = "/storage/object-1";

// The kind of an upload's outcome: "key:" and the key, or the failure's kind and text.
QString uploadOutcome(const Result<QString>& result)
{
    if (result.ok())
        return u"key:"_qs + result.value();
    const Exception* failure = result.failure().get();
    if (dynamic_cast<const JdAnalysisUploadCancelledException*>(failure))
        return u"cancelled"_qs;
    if (dynamic_cast<const ApiRequestCancelledException*>(failure))
        return u"request cancelled"_qs;
    if (dynamic_cast<const NetworkException*>(failure))
        return u"network"_qs;
    if (const auto* upload = dynamic_cast<const SignedUploadException*>(failure))
        return u"signed upload: "_qs + upload->code();
    return failure->toString();
}

// Screenshots through the analysis's own routes on a fake service on loopback, whose session
// token is set, so a leak to the storage would show.
struct UploadFixture {
    test::ApiFixture api;
    JdAnalysisApiImpl service{api.client};
    FakeJdAnalysisService analyses{"tok-123", [] { return qint64(0); }};
    std::shared_ptr<JdAnalysisUploadCancellation> handle = std::make_shared<JdAnalysisUploadCancellation>();

    UploadFixture() { analyses.installOn(api.service); }

    // Hands back the task without waiting for it, which lets a test cancel through the shared
    // handle while the upload is under way; upload() waits for the end.
    QCoro::Task<Result<QString>> start(QString contentType = u"image/png"_qs, QByteArray bytes = kPng)
    {
        return service.uploadImage({.bytes = std::move(bytes), .contentType = std::move(contentType)}, handle);
    }

    QString upload(QString contentType = u"image/png"_qs, QByteArray bytes = kPng)
    {
        return uploadOutcome(runTask(start(std::move(contentType), std::move(bytes))));
    }

    // The images call answers with this target on a storage route of the test's own.
    void target(QString method, WireJson headers = WireJson::object(), QString url = {})
    {
        // Resolving the path against baseUrl() gives it the fake's scheme, host and port. An
        // address given by a test is used as it stands, even a bare path.
        if (url.isEmpty())
            url = api.service.baseUrl().resolved(QUrl(QString::fromLatin1(kStoragePath))).toString();
        // This replaces the images route that the constructor installed, so it has to come before
        // the upload starts.
        api.service.route("POST", FakeJdAnalysisService::kImagesPath,
                          ServiceReply::envelope({{"key", "object-1"},
                                                  {"url", url.toStdString()},
                                                  {"method", method.toStdString()},
                                                  {"headers", std::move(headers)},
                                                  {"expires_at", 1}}));
    }

    [[nodiscard]] std::vector<RecordedRequest> paths(std::string_view prefix)
    {
        std::vector<RecordedRequest> found;
        for (RecordedRequest& request : api.service.requests().all()) {
            if (request.path.starts_with(prefix))
                found.push_back(std::move(request));
        }
        return found;
    }
};

TEST(JdAnalysisUploadTest, TheBytesGoToTheSignedStorageWithItsHeadersAndNothingOfTheApps)
{
    UploadFixture f;
    EXPECT_EQ(f.upload(), u"key:jd-images/1"_qs);

    const auto images = f.paths(FakeJdAnalysisService::kImagesPath);
    ASSERT_EQ(images.size(), 1U);
    EXPECT_EQ(images[0].body, R"({"content_type":"image/png"})");
    const auto stored = f.paths(FakeJdAnalysisService::kStoragePrefix);
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].method, "PUT");
    // The body is compared as whole bytes, so wrapping the image, as in a multipart form, would
    // fail here.
    EXPECT_EQ(stored[0].body, kPng.toStdString());
    EXPECT_EQ(stored[0].header("content-type"), "image/png");
    EXPECT_TRUE(stored[0].header("x-storage-signature").has_value());
    for (const char* absent : {"authorization", "x-app-version", "x-analytics-anonymous-id"})
        EXPECT_EQ(stored[0].header(absent), std::nullopt) << absent;
}

TEST(JdAnalysisUploadTest, OnlyExactlyPngAndJpegAreSentAndTheRestIsRefusedUnsent)
{
    // The comparison is exact: capitals and the image/jpg spelling are refused just as webp and an
    // empty type are. The refusal comes before the first POST, so the fake has seen nothing.
    for (const QString& type : {u"image/PNG"_qs, u"image/jpg"_qs, u"image/webp"_qs, u""_qs}) {
        UploadFixture f;
        EXPECT_EQ(f.upload(type), u"Unsupported JD image content type: "_qs + type);
        EXPECT_EQ(f.api.service.requests().size(), 0U) << type.toStdString();
    }
    UploadFixture jpeg;
    EXPECT_EQ(jpeg.upload(u"image/jpeg"_qs, QByteArray::fromHex("ffd8ffe0") + QByteArray(50, 'j')),
              u"key:jd-images/1"_qs);
}

TEST(JdAnalysisUploadTest, OnlyA2xxStorageAnswerGivesTheKey)
{
    // 299 and 300 mark the upper edge of what counts as stored. A 302 is a failure with its
    // number, as 403 and 500 are.
    const std::vector<std::pair<int, QString>> cases{
        {200, u"key:object-1"_qs},
        {204, u"key:object-1"_qs},
        {299, u"key:object-1"_qs},
        {300, u"HttpException: JD image upload failed: 300"_qs},
        {302, u"HttpException: JD image upload failed: 302"_qs},
        {403, u"HttpException: JD image upload failed: 403"_qs},
        {500, u"HttpException: JD image upload failed: 500"_qs},
    };
    for (const auto& [status, expected] : cases) {
        UploadFixture f;
        f.target(u"PUT"_qs);
        ServiceReply answer;
        answer.status = status;
        answer.contentType = "application/xml";
        answer.body = "<Error>AccessDenied</Error>";
        f.api.service.route("PUT", kStoragePath, answer);

        EXPECT_EQ(f.upload(), expected) << status;
        // One request and no more: a refused upload is not tried again.
        EXPECT_EQ(f.paths(kStoragePath).size(), 1U) << status;
    }
}

TEST(JdAnalysisUploadTest, TheContentTypeGoesOnceAndTheMethodAsGiven)
{
    struct Case {
        const char* name;
        QString method;
        WireJson headers;
        const char* sentMethod;
        const char* sentType;
    };
    // A content type among the signed headers wins over the image's own, in each of the spellings
    // tried, and Content-Typo shows that a near name doesn't count. A blank method falls back to
    // PUT.
    const std::vector<Case> cases{
        {"no headers", u"PUT"_qs, WireJson::object(), "PUT", "image/png"},
        {"own type", u"PUT"_qs, {{"Content-Type", "application/octet-stream"}}, "PUT", "application/octet-stream"},
        {"own type in capitals", u"PUT"_qs, {{"CONTENT-TYPE", "image/x-png"}}, "PUT", "image/x-png"},
        {"other header", u"PUT"_qs, {{"x-sig", "1"}, {"Content-Typo", "t"}}, "PUT", "image/png"},
        {"blank method", u"   "_qs, WireJson::object(), "PUT", "image/png"},
    };
    for (const Case& c : cases) {
        UploadFixture f;
        f.target(c.method, c.headers);
        f.api.service.route(c.sentMethod, kStoragePath, ServiceReply{.status = 200});

        EXPECT_EQ(f.upload(), u"key:object-1"_qs) << c.name;
        const auto stored = f.paths(kStoragePath);
        ASSERT_EQ(stored.size(), 1U) << c.name;
        EXPECT_EQ(stored[0].method, c.sentMethod) << c.name;
        EXPECT_EQ(stored[0].header("content-type"), c.sentType) << c.name;
        // Names are lowered before they are counted, so a second content type in another spelling
        // would bring the count to 2.
        EXPECT_EQ(std::ranges::count_if(stored[0].headers,
                                        [](const auto& header) {
                                            return QString::fromStdString(header.first).toLower() == u"content-type";
                                        }),
                  1)
            << c.name;
    }
}

TEST(JdAnalysisUploadTest, ALowerCasePostGoesOutUnchanged)
{
    // The fake service refuses a method it does not know, so the request line is read on the wire.
    UploadFixture f;
    test::RecordingTcpProxy proxy(static_cast<quint16>(f.api.service.baseUrl().port()));
    // Only the storage address gets the proxy's port, so the images call goes straight to the fake
    // and the recording starts with the storage request.
    QUrl viaProxy = f.api.service.baseUrl().resolved(QUrl(QString::fromLatin1(kStoragePath)));
    viaProxy.setPort(proxy.port());
    f.target(u"post"_qs, WireJson::object(), viaProxy.toString());

    // The outcome doesn't matter, as the fake refuses the method; the check needs only the request
    // line that passed the proxy.
    static_cast<void>(f.upload());
    EXPECT_TRUE(proxy.recorded().startsWith("post /storage/object-1")) << proxy.recorded().left(40).toStdString();
}

TEST(JdAnalysisUploadTest, RefusedMethodsAndAddressesSendNothingToStorage)
{
    struct Case {
        const char* name;
        QString method;
        QString url; // empty: the test's storage route
        const char* expected;
    };
    // Plain http is taken on loopback, where the other uploads go, but not for another host. A
    // bare path is not resolved against the service's address. An address with an unclosed bracket
    // fails too, but as transport_failed and not as invalid_target.
    const std::vector<Case> cases{
        {"DELETE", u"DELETE"_qs, {}, "signed upload: invalid_target"},
        {"get", u"get"_qs, {}, "signed upload: invalid_target"},
        {"PATCH", u"PATCH"_qs, {}, "signed upload: invalid_target"},
        {"http off loopback", u"PUT"_qs, u"http://192.0.2.10/storage"_qs, "signed upload: invalid_target"},
        {"ftp", u"PUT"_qs, u"ftp://127.0.0.1/storage"_qs, "signed upload: invalid_target"},
        {"bare path", u"PUT"_qs, u"/storage/object-1"_qs, "signed upload: invalid_target"},
        {"not an address", u"PUT"_qs, u"http://[::1/storage"_qs, "signed upload: transport_failed"},
    };
    for (const Case& c : cases) {
        UploadFixture f;
        f.target(c.method, WireJson::object(), c.url);
        EXPECT_EQ(f.upload(), QString::fromLatin1(c.expected)) << c.name;
        EXPECT_EQ(f.api.service.requests().size(), 1U) << c.name;
    }
}

TEST(JdAnalysisUploadTest, ACancelEndsTheUploadWhereverItIs)
{
    enum class When { beforeStart, beforeTargetOpens, targetInFlight, storageInFlight };
    struct Case {
        const char* name;
        When when;
        const char* expected;
        std::size_t requestsSent;
    };
    // The outcome shows where the cancel struck, and the count shows that nothing followed it: a
    // cancel during the target request leaves it at 1, so the PUT was never sent.
    const std::vector<Case> cases{
        {"before it starts", When::beforeStart, "cancelled", 0},
        {"before the target request opens", When::beforeTargetOpens, "request cancelled", 0},
        {"while the target request is held", When::targetInFlight, "network", 1},
        {"while the storage request is held", When::storageInFlight, "signed upload: transport_failed", 2},
    };
    for (const Case& c : cases) {
        UploadFixture f;
        ServiceReply held{.holdBeforeAnswering = true};
        if (c.when == When::targetInFlight)
            f.api.service.enqueue("POST", FakeJdAnalysisService::kImagesPath, held);
        if (c.when == When::storageInFlight) {
            f.target(u"PUT"_qs);
            f.api.service.route("PUT", kStoragePath, held);
        }
        if (c.when == When::beforeStart)
            f.handle->cancel();
        if (c.when == When::beforeTargetOpens)
            f.api.headersGate.emplace();

        // A QCoro task runs from here to its first wait without runTask, so the request can be
        // under way before the cancel.
        auto upload = f.start();
        if (c.when == When::beforeTargetOpens) {
            // The cancel comes before the gate opens. In the other order the request could go out
            // first, and the count would no longer be 0.
            f.handle->cancel();
            f.api.headersGate->complete(true);
        }
        if (c.when == When::targetInFlight || c.when == When::storageInFlight) {
            // This waits until the fake has the request, as an earlier cancel could strike at a
            // stage before the one the case names.
            ASSERT_TRUE(f.api.service.requests().waitFor(c.requestsSent)) << c.name;
            f.handle->cancel();
        }

        EXPECT_EQ(uploadOutcome(runTask(std::move(upload))), QString::fromLatin1(c.expected)) << c.name;
        EXPECT_EQ(f.api.service.requests().size(), c.requestsSent) << c.name;
        EXPECT_TRUE(f.handle->isCancelled()) << c.name;
        f.handle->cancel();
        EXPECT_TRUE(f.handle->isCancelled()) << c.name;
        // Lets the held answers go, so the fake is not left holding a request when the fixture is
        // destroyed.
        f.api.service.release();
    }
}

TEST(JdAnalysisUploadTest, TheStorageRouteChecksSignatureTypeAndSize)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* expected;
    };
    // The signature alone, eight bytes, is accepted, so nothing needs to follow it. The large
    // image is the limit plus those eight bytes and gives 413, while a signature that doesn't
    // match the declared type gives 400.
    const std::vector<Case> cases{
        {"jpeg bytes declared as png", QByteArray::fromHex("ffd8ff") + QByteArray(10, 'j'),
         "HttpException: JD image upload failed: 400"},
        {"only the png signature", QByteArray::fromHex("89504e470d0a1a0a"), "key:jd-images/1"},
        {"over the limit",
         QByteArray::fromHex("89504e470d0a1a0a") + QByteArray(FakeJdAnalysisService::kMaxImageBytes, 'p'),
         "HttpException: JD image upload failed: 413"},
    };
    for (const Case& c : cases) {
        UploadFixture f;
        EXPECT_EQ(f.upload(u"image/png"_qs, c.bytes), QString::fromLatin1(c.expected)) << c.name;
    }
}

} // namespace
} // namespace vantoro
