/*
 * Checks how import replies are read and how import calls go out. The reader tests feed JSON text
 * or ready-made models straight to the mapping functions, with no service involved, and set
 * lenient optional fields against a strict status. The call tests run repository tasks to
 * completion with runTask and then compare the outcome and the requests the fake service recorded.
 * Fixtures are built per test or per case, so recorded requests and queued replies do not carry
 * over.
 */
#include "data/repositories/knowledge/knowledge_import_mapping.h"
#include "data/services/api/model/knowledge/knowledge_import_file_check.h"
#include "knowledge_api_fixture.h"
#include "support/printers.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::FakeKnowledgeRoutes;
using test::KnowledgeApiFixture;
using test::knowledgeOutcome;
using test::runTask;

using Headers = QList<std::pair<QString, QString>>;

TEST(KnowledgeImportReadersTest, AnUploadTargetTakesItsDefaultsForWhatIsMissingOrOfAnotherKind)
{
    struct Row {
        const char* data;
        QString method;
        Headers headers;
        qint64 maxBytes;
    };
    // A method that is missing or null becomes PUT, while an empty text is kept as it is. A limit
    // sent as text is read as a number, so "77" gives 77. Headers that are not an object give an
    // empty list; from an object they keep the order sent (B, a, n), with null turned into an
    // empty text and 3 into "3".
    const Row rows[] = {
        {R"({})", u"PUT"_qs, {}, 0},
        {R"({"method": null, "headers": "x", "max_bytes": "77"})", u"PUT"_qs, {}, 77},
        {R"({"method": "", "headers": [1]})", u""_qs, {}, 0},
        {R"({"method": "POST", "headers": {"B": "2", "a": null, "n": 3}})",
         u"POST"_qs,
         {{u"B"_qs, u"2"_qs}, {u"a"_qs, u""_qs}, {u"n"_qs, u"3"_qs}},
         0},
    };
    for (const Row& row : rows) {
        const auto target = KnowledgeImportUploadTargetApiModel::fromJson(Json::parse(row.data));
        EXPECT_EQ(target.method, row.method) << row.data;
        EXPECT_EQ(target.headers, row.headers) << row.data;
        EXPECT_EQ(target.maxBytes, row.maxBytes) << row.data;
    }
    // 1700000000 counts seconds since 1970 in UTC, which is 2023-11-14 22:13:20. The domain value
    // carries local time, so it is turned to UTC before comparing and the result does not depend
    // on the machine's time zone.
    const auto target
        = toDomain(KnowledgeImportUploadTargetApiModel::fromJson(Json::parse(R"({"expires_at": 1700000000})")));
    EXPECT_EQ(target.expiresAt.toUTC(), QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC));
    EXPECT_EQ(target.expiresAt.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(toApi(target).expiresAt, 1'700'000'000);

    // Both numbers fit a 64-bit integer as seconds but would overflow it as milliseconds, the unit
    // QDateTime counts in. Such a date has to come out invalid rather than wrapped to some
    // ordinary-looking day.
    for (const char* farOff : {R"({"expires_at": 9223372036854775807})", R"({"expires_at": -9223372036854775807})"}) {
        EXPECT_FALSE(toDomain(KnowledgeImportUploadTargetApiModel::fromJson(Json::parse(farOff))).expiresAt.isValid())
            << farOff;
    }
}

TEST(KnowledgeImportReadersTest, ABatchReadsItsOptionalPartsLeniently)
{
    struct Row {
        const char* data;
        std::optional<qint64> extractedCount;
        QList<QString> warnings;
        int candidates;
        bool hasCreatedAt;
        bool hasSource;
    };
    // An extracted count may arrive as digits in text, so "12" gives 12, but "twelve" counts as
    // absent. Creation times of 0 and -5 count as absent too. A source has to be an object, and an
    // empty one is enough. Warnings turn into text item by item, null becoming the word null. Of
    // the three pairs in the last row the bare 5 is dropped and the one without an answer stays,
    // which leaves 2.
    const Row rows[] = {
        {R"({"status": "queued"})", std::nullopt, {}, 0, false, false},
        {R"({"status": "queued", "extracted_count": "12", "created_at": 0, "source": "x"})", 12, {}, 0, false, false},
        {R"({"status": "queued", "extracted_count": "twelve", "created_at": -5, "warnings": "w"})",
         std::nullopt,
         {},
         0,
         false,
         false},
        {R"({"status": "queued", "warnings": [1, null, "w"], "created_at": 1765000000000, "source": {}})",
         std::nullopt,
         {u"1"_qs, u"null"_qs, u"w"_qs},
         0,
         true,
         true},
        {R"({"status": "queued", "pairs": [{"q": "x", "a": "y"}, 5, {"q": 1}]})", std::nullopt, {}, 2, false, false},
    };
    for (const Row& row : rows) {
        const auto batch = mapKnowledgeImportBatch(KnowledgeImportBatchApiModel::fromJson(Json::parse(row.data)));
        ASSERT_TRUE(batch.ok()) << row.data;
        EXPECT_EQ(batch.value().extractedCount, row.extractedCount) << row.data;
        EXPECT_EQ(batch.value().warnings, row.warnings) << row.data;
        EXPECT_EQ(batch.value().candidates.size(), row.candidates) << row.data;
        EXPECT_EQ(batch.value().createdAt.has_value(), row.hasCreatedAt) << row.data;
        EXPECT_EQ(batch.value().source.has_value(), row.hasSource) << row.data;
    }
    // Readable pairs do not make up for a missing status: it is read as an empty text, which is no
    // known name, so the message ends right after the colon and its space.
    const auto read = mapKnowledgeImportBatch(
        KnowledgeImportBatchApiModel::fromJson(Json::parse(R"({"pairs": [{"q": "x", "a": "y"}, 5, {"q": 1}]})")));
    EXPECT_EQ(knowledgeOutcome(read), u"Unsupported knowledge import status: "_qs);
    const auto candidates = mapKnowledgeImportBatch(KnowledgeImportBatchApiModel::fromJson(
        Json::parse(R"({"status": "running", "pairs": [{"q": "x", "a": "y"}, 5, {"q": 1}]})")));
    EXPECT_EQ(candidates.value().candidates,
              (QList<KnowledgeImportCandidate>{{u"x"_qs, u"y"_qs, u""_qs}, {u"1"_qs, u""_qs, u""_qs}}));
}

// A succeeded batch of `count` candidates numbered from 0.
KnowledgeImportBatchApiModel batchOfCandidates(qsizetype count)
{
    // The mapping refuses a batch without a known status, so one is set here. Numbered questions
    // let a test tell which part of the list was kept.
    KnowledgeImportBatchApiModel batch{.status = u"succeeded"_qs};
    batch.pairs.reserve(count);
    for (qsizetype n = 0; n < count; ++n)
        batch.pairs.append({.q = QString::number(n), .a = u"a"_qs, .evidence = {}});
    return batch;
}

TEST(KnowledgeImportReadersTest, ABatchKeepsItsFirstCandidatesAndCountsTheRest)
{
    struct Row {
        qsizetype sent;
        qsizetype kept;
        qsizetype leftOut;
    };
    // In these rows sent equals kept plus left out. At exactly kMaxKeptImportCandidates nothing is
    // left out, and one more leaves out 1.
    const Row rows[] = {
        {0, 0, 0},
        {3, 3, 0},
        {kMaxKeptImportCandidates, kMaxKeptImportCandidates, 0},
        {kMaxKeptImportCandidates + 1, kMaxKeptImportCandidates, 1},
        {100'000, kMaxKeptImportCandidates, 100'000 - kMaxKeptImportCandidates},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sent);
        const auto batch = mapKnowledgeImportBatch(batchOfCandidates(row.sent));
        ASSERT_TRUE(batch.ok());
        ASSERT_EQ(batch.value().candidates.size(), row.kept);
        EXPECT_EQ(batch.value().candidatesLeftOut, row.leftOut);
        // first() and last() need a list that is not empty, so the row with 0 candidates stops at
        // the counts. With 3 sent, the questions run from "0" to "2".
        if (row.kept > 0) {
            EXPECT_EQ(batch.value().candidates.first().question, u"0"_qs);
            EXPECT_EQ(batch.value().candidates.last().question, QString::number(row.kept - 1));
        }
    }
}

TEST(KnowledgeImportReadersTest, StatusesAreTheFourNamesExactly)
{
    for (const char* name : {"queued", "running", "succeeded", "failed", "done", "Queued", ""}) {
        // string_view compares the characters, where == on two const char* would compare
        // addresses. The match is exact, so "Queued" and the empty text are as unknown as "done".
        const bool known = std::string_view(name) == "queued" || std::string_view(name) == "running"
            || std::string_view(name) == "succeeded" || std::string_view(name) == "failed";
        const auto batch = mapKnowledgeImportBatch({.status = QString::fromUtf8(name)});
        const auto attempt = mapKnowledgeImportSaveAttempt({.status = QString::fromUtf8(name)});
        EXPECT_EQ(knowledgeOutcome(batch),
                  known ? u"ok"_qs : u"Unsupported knowledge import status: "_qs + QString::fromUtf8(name));
        EXPECT_EQ(knowledgeOutcome(attempt),
                  known ? u"ok"_qs : u"Unsupported knowledge import save status: "_qs + QString::fromUtf8(name));
    }
}

TEST(KnowledgeImportFileCheckTest, OnlyAPdfOfOneByteTo8MiBPasses)
{
    struct Row {
        QString name;
        QString contentType;
        qsizetype size;
        QString outcome;
    };
    const QString pdfOnly = u"Knowledge import currently supports PDF files only"_qs;
    // Case, outer spaces and a parameter after the content type are tolerated, but .pdf has to be
    // the end of the name. 8 MiB is 8 * 1024 * 1024 = 8388608 bytes, which still passes; one byte
    // more is refused with the size in the message.
    const Row rows[] = {
        {u"notes.pdf"_qs, u"application/pdf"_qs, 1, u"ok"_qs},
        {u"NOTES.PDF "_qs, u" Application/PDF; charset=binary"_qs, 10, u"ok"_qs},
        {u"notes.pdf.txt"_qs, u"application/pdf"_qs, 10, pdfOnly},
        {u"notes.pdf"_qs, u"application/x-pdf"_qs, 10, pdfOnly},
        {u"notes.pdf"_qs, u"application/pdf"_qs, 0, u"Knowledge import PDF must not be empty"_qs},
        {u"notes.pdf"_qs, u"application/pdf"_qs, 8'388'608, u"ok"_qs},
        {u"notes.pdf"_qs, u"application/pdf"_qs, 8'388'609,
         u"Knowledge import PDF must be at most 8 MiB (8388609 bytes provided)"_qs},
    };
    for (const Row& row : rows) {
        // The content is plain x characters, so the rows with outcome ok also show that the check
        // does not look for a PDF signature.
        const KnowledgeImportFileApiModel file{
            .name = row.name, .bytes = QByteArray(row.size, 'x'), .contentType = row.contentType};
        EXPECT_EQ(knowledgeOutcome(validateKnowledgeImportFile(file)), row.outcome) << row.name.toStdString();
    }
}

TEST(KnowledgeImportCallsTest, EachCallSendsItsQueryOrBody)
{
    KnowledgeApiFixture f;
    const KnowledgeImportFile file{.name = u"notes.pdf"_qs, .bytes = QByteArray(2'000, 'x')};
    const auto target = runTask(f.repository.createKnowledgeImportUpload(file));
    ASSERT_TRUE(target.ok()) << target.toString().toStdString();
    EXPECT_EQ(target.value().uploadId, 11);
    EXPECT_EQ(target.value().uploadRef, u"kb-upload-1"_qs);
    EXPECT_EQ(target.value().headers, (Headers{{u"x-storage-signature"_qs, u"sig-1"_qs}}));

    const auto created = runTask(f.repository.createKnowledgeImportBatch(u"req-1"_qs, {u"kb-upload-1"_qs}));
    ASSERT_TRUE(created.ok());
    EXPECT_EQ(created.value().id, 32);
    EXPECT_EQ(created.value().status, KnowledgeImportBatchStatus::queued);

    using Status = KnowledgeImportBatchStatus;
    // The statuses are joined with commas in the order given; the later call with an empty list
    // leaves the status parameter out altogether.
    const auto listed = runTask(f.repository.listKnowledgeImportBatches(
        20, {Status::queued, Status::running, Status::succeeded, Status::failed}));
    ASSERT_TRUE(listed.ok());
    ASSERT_EQ(listed.value().size(), 1);
    EXPECT_EQ(listed.value()[0].candidates.size(), 1);
    EXPECT_EQ(listed.value()[0].source->files[0].fileName, u"notes.pdf"_qs);
    ASSERT_TRUE(runTask(f.repository.listKnowledgeImportBatches(5, {})).ok());
    ASSERT_TRUE(runTask(f.repository.getKnowledgeImportBatch(31)).ok());

    // The evidence is set so that the body check below can show it is not sent: a saved pair
    // carries q and a alone.
    const QList<KnowledgeImportCandidate> candidates{{u"q1"_qs, u"a1"_qs, u"evidence 1"_qs},
                                                     {u"q2"_qs, u"a2"_qs, u"evidence 2"_qs}};
    const auto attempt = runTask(f.repository.createKnowledgeImportSaveAttempt(u"req-2"_qs, candidates));
    ASSERT_TRUE(attempt.ok());
    EXPECT_EQ(attempt.value(),
              (KnowledgeImportSaveAttempt{.id = 51,
                                          .status = KnowledgeImportSaveAttemptStatus::succeeded,
                                          .insertedCount = 2,
                                          .errorCode = std::nullopt,
                                          .errorMessage = std::nullopt}));
    ASSERT_TRUE(runTask(f.repository.getKnowledgeImportSaveAttempt(51)).ok());

    const auto uploads = f.sent(FakeKnowledgeRoutes::kUploadsPath);
    ASSERT_EQ(uploads.size(), 1U);
    EXPECT_EQ(Json::parse(uploads[0].body),
              Json::parse(R"({"name":"notes.pdf","content_type":"application/pdf","size":2000})"));
    // The POST and both list calls share this path, so the indexes 0 to 2 follow the calls above.
    // sent() matches the whole path, which is why the request for batch 31 is not among these and
    // is looked up separately.
    const auto batches = f.sent(FakeKnowledgeRoutes::kBatchesPath);
    ASSERT_EQ(batches.size(), 3U);
    EXPECT_EQ(Json::parse(batches[0].body), Json::parse(R"({"request_id":"req-1","upload_refs":["kb-upload-1"]})"));
    EXPECT_EQ(batches[1].query(),
              (QList<std::pair<QString, QString>>{{u"limit"_qs, u"20"_qs},
                                                  {u"status"_qs, u"queued,running,succeeded,failed"_qs}}));
    EXPECT_EQ(batches[2].query(), (QList<std::pair<QString, QString>>{{u"limit"_qs, u"5"_qs}}));
    EXPECT_EQ(f.sent(std::string(FakeKnowledgeRoutes::kBatchesPath) + "/31").size(), 1U);
    const auto saves = f.sent(FakeKnowledgeRoutes::kSaveAttemptsPath);
    ASSERT_EQ(saves.size(), 1U);
    EXPECT_EQ(Json::parse(saves[0].body),
              Json::parse(R"({"request_id":"req-2","pairs":[{"q":"q1","a":"a1"},{"q":"q2","a":"a2"}]})"));
    EXPECT_EQ(f.sent(std::string(FakeKnowledgeRoutes::kSaveAttemptsPath) + "/51").size(), 1U);
}

TEST(KnowledgeImportCallsTest, AFileThatFailsTheCheckSendsNothing)
{
    KnowledgeApiFixture f;
    const auto target = runTask(f.repository.createKnowledgeImportUpload({.name = u"notes.docx"_qs, .bytes = "x"}));
    EXPECT_EQ(knowledgeOutcome(target), u"Knowledge import currently supports PDF files only"_qs);
    EXPECT_EQ(f.api.service.requests().size(), 0U);
}

TEST(KnowledgeImportCallsTest, DataThatIsNotAnObjectOrAnUnknownStatusFailsTheCall)
{
    struct Case {
        const char* name;
        Json data;
        QString outcome;
    };
    // One item with an unknown status fails the whole list, even though the item before it is
    // good. An item without a status fails as well, with an empty name in the message.
    const std::vector<Case> cases{
        {"null data", nullptr, u"The reply has no data"_qs},
        {"a list", Json::array(), u"Expected a JSON object"_qs},
        {"second item done",
         Json{{"items", {FakeKnowledgeRoutes::batch(1, "queued"), FakeKnowledgeRoutes::batch(2, "done")}}},
         u"Unsupported knowledge import status: done"_qs},
        {"status missing", Json{{"items", {Json{{"batch_id", 3}}}}}, u"Unsupported knowledge import status: "_qs},
    };
    for (const Case& c : cases) {
        KnowledgeApiFixture f;
        f.api.service.enqueue("GET", FakeKnowledgeRoutes::kBatchesPath, test::ServiceReply::envelope(c.data));
        const auto listed = runTask(f.repository.listKnowledgeImportBatches(20, {}));
        EXPECT_EQ(knowledgeOutcome(listed), c.outcome) << c.name;
    }
}

} // namespace
} // namespace vantoro
