/*
 * Checks the record kept for a resume import that is still pending: its account key, its stored
 * JSON form, the step from awaiting creation to accepted, and the refusal of malformed records.
 * Tests of writing start from kAwaiting and go through accepted() and toJson(); tests of reading
 * mostly take the valid record of storedWith(), change a few keys and hand it to fromJson(). A
 * read gives a Result, and refusal() turns it into one string that can be compared with the
 * expected reason.
 */
#include "domain/models/interview/interview_printers.h"
#include "domain/models/interview/resume_import_pending_record.h"
#include "utils/exception.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// It has no job id, as its phase demands. The tests share it, which works because accepted()
// returns a new record and leaves this one as it was.
const ResumeImportPendingRecord kAwaiting{.accountScope = u"account:7"_qs,
                                          .requestId = u"5f0c7a52-3f1e-4b8e-9a55-0c2f6e1d9b10"_qs,
                                          .uploadRef = u"upl_1"_qs,
                                          .phase = ResumeImportPendingPhase::awaitingCreate,
                                          .createdAt = 1'700'000'000'000,
                                          .expiresAt = 1'700'000'900'000};

// What a failed read says, without the exception's type name.
std::string refusal(const Result<ResumeImportPendingRecord>& read)
{
    // A record that was read after all gives a text beginning with "read: ", which equals none of
    // the expected reasons, so the comparison fails and shows what was accepted.
    if (!read.error())
        return "read: " + read.value().toString().toStdString();
    // The cast gives null for any other kind of exception, and its full text is then returned, so
    // that a failure of the wrong type does not pass for a refusal.
    const auto* format = dynamic_cast<const FormatException*>(read.failure().get());
    return format ? format->message().toStdString() : read.failure()->toString().toStdString();
}

// A valid stored record with `changes` merged over it; the change "<absent>" removes the key.
Json storedWith(const char* changes)
{
    // The base record is accepted and carries job id 9, so a test that wants an awaiting record
    // has to change both the phase and the job id.
    Json json = Json::parse(R"({"version": 1, "account_scope": "account:7", "request_id": "req-1",
        "upload_ref": "upl_1", "phase": "accepted", "created_at": 1000, "expires_at": 2000, "job_id": 9})");
    const Json replacements = Json::parse(changes);
    for (const auto& [key, value] : replacements.items()) {
        // A JSON null among the changes is stored as a null value and does not remove the key,
        // which lets the tests tell the two apart.
        if (value == "<absent>")
            json.erase(key);
        else
            json[key] = value;
    }
    return json;
}

TEST(ResumeImportPendingRecordTest, AccountKeyIsUrlSafeBase64OfTheScopeWithoutPadding)
{
    // The ten bytes of account:42 would encode to 16 characters with two padding signs, and the
    // key keeps the 14 before them. The ~~~ and 我 rows hold the characters that differ from plain
    // Base64: - stands for + and _ for /. The 我 row also shows that the scope is encoded as UTF-8.
    const std::pair<QString, QString> cases[] = {
        {u"account:7"_qs, u"YWNjb3VudDo3"_qs},          {u"account:42"_qs, u"YWNjb3VudDo0Mg"_qs},
        {u"account:u-1"_qs, u"YWNjb3VudDp1LTE"_qs},     {u"account:~~~"_qs, u"YWNjb3VudDp-fn4"_qs},
        {u"account:我?~"_qs, u"YWNjb3VudDrmiJE_fg"_qs}, {u""_qs, u""_qs},
    };
    for (const auto& [scope, key] : cases)
        EXPECT_EQ(resumeImportAccountKey(scope), key) << scope.toStdString();
}

TEST(ResumeImportPendingRecordTest, StoredFormHasItsKeysInOrderAndTheJobIdOnlyOnceAccepted)
{
    // The whole text is compared, so the order of the keys counts, and a missing job id must leave
    // out its key instead of writing null.
    EXPECT_EQ(kAwaiting.toJson().dump(),
              R"({"version":1,"account_scope":"account:7","request_id":"5f0c7a52-3f1e-4b8e-9a55-0c2f6e1d9b10",)"
              R"("upload_ref":"upl_1","phase":"awaiting_create","created_at":1700000000000,)"
              R"("expires_at":1700000900000})");
    EXPECT_EQ(kAwaiting.accepted(41).toJson().dump(),
              R"({"version":1,"account_scope":"account:7","request_id":"5f0c7a52-3f1e-4b8e-9a55-0c2f6e1d9b10",)"
              R"("upload_ref":"upl_1","phase":"accepted","created_at":1700000000000,)"
              R"("expires_at":1700000900000,"job_id":41})");
}

TEST(ResumeImportPendingRecordTest, AcceptingChangesOnlyThePhaseAndTheJobId)
{
    const ResumeImportPendingRecord accepted = kAwaiting.accepted(41);

    // The expected record is a copy with just two fields changed, so a change to any other field
    // that the comparison covers would show up here.
    ResumeImportPendingRecord expected = kAwaiting;
    expected.phase = ResumeImportPendingPhase::accepted;
    expected.jobId = 41;
    EXPECT_EQ(accepted, expected);
    EXPECT_EQ(kAwaiting.phase, ResumeImportPendingPhase::awaitingCreate);
    EXPECT_FALSE(kAwaiting.jobId);
}

TEST(ResumeImportPendingRecordTest, RecordsSurviveTheirStoredTextUnchanged)
{
    // The blanks around the scope and the line break in the reference must come back as they were,
    // so neither writing nor reading may trim them.
    ResumeImportPendingRecord untrimmed = kAwaiting;
    untrimmed.accountScope = u" account:用户 "_qs;
    untrimmed.uploadRef = u" ref\n"_qs;
    const ResumeImportPendingRecord records[] = {
        kAwaiting,
        kAwaiting.accepted(1),
        kAwaiting.accepted(INT64_MAX),
        untrimmed,
    };
    for (const ResumeImportPendingRecord& record : records) {
        // Going through dumped text, and not just the Json object, brings the escaping of strings
        // and the parsing of large numbers into the check.
        const auto read = ResumeImportPendingRecord::fromJson(Json::parse(record.toJson().dump()));
        ASSERT_TRUE(read.ok()) << refusal(read);
        EXPECT_EQ(read.value(), record);
    }
}

TEST(ResumeImportPendingRecordTest, NullOrAbsentJobIdReadsAsAwaitingCreate)
{
    for (const char* changes :
         {R"({"phase": "awaiting_create", "job_id": null})", R"({"phase": "awaiting_create", "job_id": "<absent>"})"}) {
        const auto read = ResumeImportPendingRecord::fromJson(storedWith(changes));
        ASSERT_TRUE(read.ok()) << changes << ": " << refusal(read);
        EXPECT_EQ(read.value().phase, ResumeImportPendingPhase::awaitingCreate);
        EXPECT_FALSE(read.value().jobId);
    }
}

TEST(ResumeImportPendingRecordTest, MalformedRecordsAreRefusedWithTheirReason)
{
    const std::string invalid = "invalid pending resume import";
    const std::string unsupported = "unsupported pending resume import version";
    // The checks run in a fixed order: object, version, fields, phase, then whether phase and job
    // id agree. Types are strict: true and "1" are no version, and 1000.0 is no time although it
    // is whole. The expiry must be later than the creation, so with created_at 1000 both 1000 and
    // 999 are refused. The value 18446744073709551615 exceeds the int64 range and must be refused,
    // not wrapped to a negative number. An absent phase is reported like a null one.
    const std::pair<Json, std::string> cases[] = {
        {Json::array(), "pending resume import must be an object"},
        {Json("text"), "pending resume import must be an object"},
        {Json(nullptr), "pending resume import must be an object"},
        {storedWith(R"({"version": 2})"), unsupported},
        {storedWith(R"({"version": "1"})"), unsupported},
        {storedWith(R"({"version": true})"), unsupported},
        {storedWith(R"({"version": "<absent>"})"), unsupported},
        {storedWith(R"({"account_scope": ""})"), invalid},
        {storedWith(R"({"account_scope": 7})"), invalid},
        {storedWith(R"({"account_scope": null})"), invalid},
        {storedWith(R"({"upload_ref": "<absent>"})"), invalid},
        {storedWith(R"({"request_id": "a/b"})"), invalid},
        {storedWith(R"({"request_id": ""})"), invalid},
        {storedWith(R"({"upload_ref": ["u"]})"), invalid},
        {storedWith(R"({"created_at": 0})"), invalid},
        {storedWith(R"({"created_at": -5})"), invalid},
        {storedWith(R"({"created_at": 1.5})"), invalid},
        {storedWith(R"({"created_at": 1000.0})"), invalid},
        {storedWith(R"({"created_at": "1000"})"), invalid},
        {storedWith(R"({"expires_at": 1000})"), invalid},
        {storedWith(R"({"expires_at": 999})"), invalid},
        {storedWith(R"({"expires_at": 18446744073709551615})"), invalid},
        {storedWith(R"({"expires_at": 1e30})"), invalid},
        {storedWith(R"({"job_id": 0})"), invalid},
        {storedWith(R"({"job_id": -9})"), invalid},
        {storedWith(R"({"job_id": "9"})"), invalid},
        {storedWith(R"({"job_id": 9.5})"), invalid},
        // The fields are judged before the phase.
        {storedWith(R"({"phase": "done", "created_at": 0})"), invalid},
        {storedWith(R"({"phase": "done"})"), "invalid resume import phase: done"},
        {storedWith(R"({"phase": "ACCEPTED"})"), "invalid resume import phase: ACCEPTED"},
        {storedWith(R"({"phase": 3})"), "invalid resume import phase: 3"},
        {storedWith(R"({"phase": null})"), "invalid resume import phase: null"},
        {storedWith(R"({"phase": "<absent>"})"), "invalid resume import phase: null"},
        {storedWith(R"({"phase": "awaiting_create"})"), "only accepted imports can include job id"},
        {storedWith(R"({"job_id": null})"), "accepted import must include job id"},
        {storedWith(R"({"job_id": "<absent>"})"), "accepted import must include job id"},
    };
    for (const auto& [json, reason] : cases) {
        const auto read = ResumeImportPendingRecord::fromJson(json);
        EXPECT_EQ(refusal(read), reason) << json.dump();
    }
}

TEST(ResumeImportPendingRecordTest, TextFormLeavesTheAccountAndUploadOut)
{
    const QString text = kAwaiting.accepted(41).toString();

    EXPECT_FALSE(text.contains(kAwaiting.accountScope));
    EXPECT_FALSE(text.contains(kAwaiting.uploadRef));
    // The request id is kept out of the text as well, besides the two values in the test's name.
    EXPECT_FALSE(text.contains(kAwaiting.requestId));
}

} // namespace
} // namespace vantoro
