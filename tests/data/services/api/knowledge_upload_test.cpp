/*
 * Uploads made-up PDF bytes to a signed target on the fake service and checks what reaches its
 * storage route. The fixture builds the target, starts the repository's upload and collects the
 * progress values, and a test then reads the stored requests. Refusals before sending and a cancel
 * halfway are checked by their outcome together with the absence of a request. The progress
 * callback writes into the fixture, so the fixture has to outlive the task.
 */
#include "domain/models/knowledge/knowledge_import_exceptions.h"
#include "knowledge_api_fixture.h"
#include "support/printers.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantoro {
namespace {

using test::FakeKnowledgeRoutes;
using test::runTask;
using test::WireHeaders;

QByteArray pdfBytes(qsizetype size)
{
    // The result is exactly size bytes long: left() shortens the signature for tiny sizes, so 3
    // gives "%PD" and 7 gives "%PDF-kk".
    QByteArray bytes(size, 'k');
    bytes.replace(0, std::min<qsizetype>(size, 5), QByteArray("%PDF-").left(size));
    return bytes;
}

// Uploads to the fake's storage route through the repository, with the service's token set
// so that a leak would show.
struct KnowledgeUploadFixture : test::KnowledgeApiFixture {
    std::vector<double> progress;

    // The default limit 8 << 20 is 8388608 bytes. The address comes from this fixture's own
    // service, so a target belongs with the fixture that made it.
    [[nodiscard]] KnowledgeImportUploadTarget target(WireHeaders headers = {{"x-storage-signature", "sig-1"}},
                                                     QString method = u"PUT"_qs, qint64 maxBytes = 8 << 20) const
    {
        KnowledgeImportUploadTarget made{.uploadId = 11,
                                         .uploadRef = u"kb-upload-1"_qs,
                                         .uploadUrl = FakeKnowledgeRoutes::storageUrlOn(api.service).toString(),
                                         .method = std::move(method),
                                         .headers = {},
                                         .expiresAt = {},
                                         .maxBytes = maxBytes};
        for (const auto& [name, value] : headers)
            made.headers.append({QString::fromStdString(name), QString::fromStdString(value)});
        return made;
    }

    QCoro::Task<Result<void>> start(KnowledgeImportUploadTarget target, qsizetype size,
                                    std::shared_ptr<KnowledgeImportUploadCancellation> cancellation = {},
                                    std::function<void(double)> also = {})
    {
        // The value is recorded before `also` runs, so a value that sets off a cancel still shows
        // up in progress.
        auto onProgress = [this, also = std::move(also)](double value) {
            progress.push_back(value);
            if (also)
                also(value);
        };
        return repository.uploadKnowledgeImportFile(std::move(target),
                                                    {.name = u"notes.pdf"_qs, .bytes = pdfBytes(size)},
                                                    std::move(onProgress), std::move(cancellation));
    }

    QString upload(KnowledgeImportUploadTarget target, qsizetype size)
    {
        return test::knowledgeOutcome(runTask(start(std::move(target), size)));
    }

    [[nodiscard]] std::vector<test::RecordedRequest> stored() { return sent(FakeKnowledgeRoutes::kStoragePath); }
};

std::vector<double> rounded(const std::vector<double>& values)
{
    std::vector<double> result;
    // Rounding to four decimals lets a test write 65536 / 150000 as 0.4369 and compare whole lists
    // for equality.
    for (const double value : values)
        result.push_back(std::round(value * 10'000) / 10'000);
    return result;
}

TEST(KnowledgeUploadTest, SlicesOf64KiBReportProgressAfterEachAndAtTheEnd)
{
    KnowledgeUploadFixture f;
    ASSERT_EQ(f.upload(f.target(), 150'000), u"ok"_qs);

    // 150000 bytes make two slices of 65536 and a last one of 18928. Progress starts at 0.0 and
    // then gives 65536, 131072 and 150000 over 150000.
    EXPECT_EQ(rounded(f.progress), (std::vector<double>{0.0, 0.4369, 0.8738, 1.0}));
    const auto stored = f.stored();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].body, pdfBytes(150'000).toStdString());
    EXPECT_EQ(stored[0].header("authorization"), std::nullopt);
}

TEST(KnowledgeUploadTest, MethodAndContentTypeFollowTheTarget)
{
    struct Case {
        const char* name;
        QString method;
        WireHeaders headers;
        const char* sentMethod;
        const char* contentType;
    };
    // An empty or blank method falls back to PUT. application/pdf is filled in when the target
    // names no content type, and a content type from the target takes its place.
    const std::vector<Case> cases{
        {"no method, no headers", u"PUT"_qs, {}, "PUT", "application/pdf"},
        {"empty method", u""_qs, {}, "PUT", "application/pdf"},
        {"blank method", u"  "_qs, {}, "PUT", "application/pdf"},
        {"POST", u"POST"_qs, {}, "POST", "application/pdf"},
        {"its own content type", u"PUT"_qs, {{"Content-Type", "binary/octet-stream"}}, "PUT", "binary/octet-stream"},
    };
    for (const Case& c : cases) {
        KnowledgeUploadFixture f;
        ASSERT_EQ(f.upload(f.target(c.headers, c.method), 100), u"ok"_qs) << c.name;
        const auto stored = f.stored();
        ASSERT_EQ(stored.size(), 1U) << c.name;
        EXPECT_EQ(stored[0].method, c.sentMethod) << c.name;
        EXPECT_EQ(stored[0].header("content-type"), c.contentType) << c.name;
        // Header names do not depend on case, so a default added beside the target's own under
        // another spelling would count as 2 here.
        const auto types = std::ranges::count_if(stored[0].headers, [](const auto& header) {
            return QString::fromStdString(header.first).compare(u"content-type"_qs, Qt::CaseInsensitive) == 0;
        });
        EXPECT_EQ(types, 1) << c.name;
        for (const auto& [name, value] : c.headers)
            EXPECT_EQ(stored[0].header(name), value) << c.name;
    }
}

TEST(KnowledgeUploadTest, OnlyA2xxAnswerIsSuccess)
{
    const std::vector<std::pair<int, QString>> cases{
        {204, u"ok"_qs},
        {302, u"knowledge import upload failed: 302"_qs},
        {403, u"knowledge import upload failed: 403"_qs},
    };
    for (const auto& [status, expected] : cases) {
        KnowledgeUploadFixture f;
        test::ServiceReply answer;
        answer.status = status;
        // The redirect points back at the storage route, so following it would show up as a second
        // stored request. The 302 has to end the upload as a failure instead.
        answer.headers = {{"Location", f.target().uploadUrl.toStdString()}};
        f.api.service.route("PUT", FakeKnowledgeRoutes::kStoragePath, answer);

        const QString outcome = f.upload(f.target(), 100);
        EXPECT_TRUE(outcome == expected || outcome.contains(expected)) << status << ": " << outcome.toStdString();
        EXPECT_EQ(f.stored().size(), 1U) << status;
    }
}

TEST(KnowledgeUploadTest, ChecksBeforeSendingRefuseWithNothingSent)
{
    struct Case {
        const char* name;
        qint64 maxBytes;
        QString url; // empty: the storage route
        bool cancelled;
        QString outcome;
    };
    // A limit of 0 is a real limit and not a sign for none, so 100 bytes exceed it. Plain http to
    // a host off loopback is refused as an invalid target.
    const std::vector<Case> cases{
        {"max bytes 0", 0, {}, false, u"Knowledge import PDF (100 bytes) exceeds the signed upload limit (0 bytes)"_qs},
        {"cancelled first", 8 << 20, {}, true, u"Knowledge import upload cancelled"_qs},
        {"http off loopback", 8 << 20, u"http://192.0.2.10/storage"_qs, false,
         u"SignedUploadException(invalid_target)"_qs},
    };
    for (const Case& c : cases) {
        KnowledgeUploadFixture f;
        auto target = f.target({}, u"PUT"_qs, c.maxBytes);
        if (!c.url.isEmpty())
            target.uploadUrl = c.url;
        auto cancellation = std::make_shared<KnowledgeImportUploadCancellation>();
        if (c.cancelled)
            cancellation->cancel();
        EXPECT_EQ(test::knowledgeOutcome(runTask(f.start(target, 100, cancellation))), c.outcome) << c.name;
        EXPECT_EQ(f.api.service.requests().size(), 0U) << c.name;
    }
    // The limit is inclusive: 100 bytes against a limit of 100 go through.
    KnowledgeUploadFixture exact;
    EXPECT_EQ(exact.upload(exact.target({}, u"PUT"_qs, 100), 100), u"ok"_qs);
}

TEST(KnowledgeUploadTest, ACancelInTheSecondSliceStopsTheWritingAndReadsAsCancelled)
{
    KnowledgeUploadFixture f;
    auto cancellation = std::make_shared<KnowledgeImportUploadCancellation>();
    const qsizetype size = 4 * 65'536;
    // Four slices move progress by 0.25 each, so 0.0 stays under the 0.2 threshold and the first
    // finished slice, at 0.25, sets off the cancel. No value follows it.
    auto upload = f.start(f.target(), size, cancellation, [cancellation](double value) {
        if (value > 0.2)
            cancellation->cancel();
    });

    const auto result = runTask(std::move(upload));

    ASSERT_TRUE(result.error());
    // The failure has to be of the cancelled type, so a general upload error caused by stopping
    // halfway would not pass.
    EXPECT_NE(dynamic_cast<const KnowledgeImportUploadCancelledException*>(result.failure().get()), nullptr)
        << result.toString().toStdString();
    EXPECT_EQ(rounded(f.progress), (std::vector<double>{0.0, 0.25}));
    // The upload stops with its body incomplete, and the fake lists no stored request for it.
    EXPECT_TRUE(f.stored().empty());
}

} // namespace
} // namespace vantoro
