/*
 * Checks how a pending resume analysis creation is kept as JSON text in the preferences, one entry
 * per resume. A write must give exact text under the resume's key, and a read must give the record
 * back, nothing, or a failure when the text breaks a rule. The tests reach the same memory store
 * in two ways, through the store under test and directly, so they can plant broken text and look
 * at what is really saved.
 */
#include "data/repositories/resume_analysis/resume_analysis_pending_create_store.h"
#include "data/services/preferences_service.h"
#include "support/memory_credential_store.h"
#include "support/memory_preference_store.h"
#include "support/run_task.h"
#include "utils/exception.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;

// The key ends in the resume id, so it belongs to resume 201 and must match the id used in the
// reads and in record().
const QString kKey = u"RESUME_ANALYSIS_PENDING_CREATE_201"_qs;

// The default ids are given out of order, and the request id has spaces around it, to show that
// the first are stored sorted and the second is stored untrimmed.
ResumeAnalysisPendingCreateRecord record(std::set<qint64> baseline = {7, 3, 5})
{
    return {.resumeId = 201,
            .requestId = u" req-1 "_qs,
            .displayTier = u"deep"_qs,
            .backendTierId = u"good"_qs,
            .baselineAttemptIds = std::move(baseline)};
}

// Tells apart a record, no record and a failure. A FormatException gives its message, so tests can
// name the broken rule; any other failure reads as "other".
std::string outcome(const Result<std::optional<ResumeAnalysisPendingCreateRecord>>& read)
{
    if (read.ok())
        return read.value() ? "record" : "none";
    const auto* format = dynamic_cast<const FormatException*>(read.failure().get());
    return format ? format->message().toStdString() : "other";
}

class ResumeAnalysisPendingCreateStoreTest : public testing::Test {
protected:
    // The preferences service is built from the two memory stores and the store under test from
    // that service, so this order of declaration has to stay.
    test::MemoryPreferenceStore m_preferences;
    test::MemoryCredentialStore m_credentials;
    PreferencesService m_service{m_preferences, m_credentials};
    PreferencesResumeAnalysisPendingCreateStore m_store{m_service};
};

TEST_F(ResumeAnalysisPendingCreateStoreTest, KeepsOneRecordPerResumeWithItsBaselineSorted)
{
    EXPECT_EQ(outcome(runTask(m_store.read(201))), "none");
    // Clearing a resume that has no record succeeds, so callers need not read first.
    EXPECT_TRUE(runTask(m_store.clear(201)).ok());

    ASSERT_TRUE(runTask(m_store.write(record())).ok());
    // The exact text is pinned, key order included, because records saved earlier must stay
    // readable: {7, 3, 5} is written as [3,5,7].
    EXPECT_EQ(m_preferences.get<QString>(kKey).value(),
              uR"({"resume_id":201,"request_id":" req-1 ","display_tier":"deep","backend_tier_id":"good",)"
              uR"("baseline_attempt_ids":[3,5,7]})"_qs);
    EXPECT_EQ(runTask(m_store.read(201)).value(), record());
    EXPECT_EQ(outcome(runTask(m_store.read(202))), "none");

    // A second write replaces the first, and an empty baseline is a valid record, not the same as
    // none.
    ASSERT_TRUE(runTask(m_store.write(record({}))).ok());
    EXPECT_EQ(runTask(m_store.read(201)).value(), record({}));
    ASSERT_TRUE(runTask(m_store.clear(201)).ok());
    EXPECT_EQ(outcome(runTask(m_store.read(201))), "none");
}

TEST_F(ResumeAnalysisPendingCreateStoreTest, RefusesEveryRecordThatBreaksARuleAndLeavesItStored)
{
    const std::string invalid = "Invalid pending resume analysis create";
    const std::string whole = R"("request_id":"r","display_tier":"deep","backend_tier_id":"good")";
    // Ids must be whole JSON numbers above zero: 12.0 is refused although its value is whole, and
    // one bad id in [1,0] refuses the record. A request id of spaces counts as blank, yet a
    // repeated baseline id, as in [4,4], is accepted.
    const std::pair<QString, std::string> cases[] = {
        {QString::fromStdString(R"({"resume_id":"12",)" + whole + R"(,"baseline_attempt_ids":[]})"), invalid},
        {QString::fromStdString(R"({"resume_id":12.0,)" + whole + R"(,"baseline_attempt_ids":[]})"), invalid},
        {QString::fromStdString(R"({"resume_id":0,)" + whole + R"(,"baseline_attempt_ids":[]})"), invalid},
        {QString::fromStdString(R"({"resume_id":1e30,)" + whole + R"(,"baseline_attempt_ids":[]})"), invalid},
        {u"{\"resume_id\":12,\"request_id\":\"   \",\"display_tier\":\"deep\",\"backend_tier_id\":\"good\","
         u"\"baseline_attempt_ids\":[]}"_qs,
         invalid},
        {u"{\"resume_id\":12,\"request_id\":\"r\",\"display_tier\":\"\",\"backend_tier_id\":\"good\","
         u"\"baseline_attempt_ids\":[]}"_qs,
         invalid},
        {QString::fromStdString(R"({"resume_id":12,)" + whole + "}"), invalid},
        {QString::fromStdString(R"({"resume_id":12,)" + whole + R"(,"baseline_attempt_ids":[1,0]})"), invalid},
        {QString::fromStdString(R"({"resume_id":12,)" + whole + R"(,"baseline_attempt_ids":[-4]})"), invalid},
        {QString::fromStdString(R"({"resume_id":12,)" + whole + R"(,"baseline_attempt_ids":[2.5]})"), invalid},
        {QString::fromStdString(R"({"resume_id":12,)" + whole + R"(,"baseline_attempt_ids":["3"]})"), invalid},
        {u"[1,2]"_qs, "Invalid pending create payload"},
        {QString::fromStdString(R"({"resume_id":12,)" + whole + R"(,"baseline_attempt_ids":[4,4]})"), "record"},
    };
    for (const auto& [stored, expected] : cases) {
        ASSERT_TRUE(m_preferences.set(kKey, stored).ok());
        EXPECT_EQ(outcome(runTask(m_store.read(201))), expected) << stored.toStdString();
        // A failed read leaves the stored text as it was; removing it is up to the caller.
        EXPECT_EQ(m_preferences.get<QString>(kKey).value(), stored);
    }
    // Text that is no JSON at all fails as the parser says, also when empty.
    ASSERT_TRUE(m_preferences.set(kKey, u""_qs).ok());
    EXPECT_TRUE(runTask(m_store.read(201)).error());
}

TEST_F(ResumeAnalysisPendingCreateStoreTest, PassesThePreferencesFailuresOn)
{
    m_preferences.refuseWrites(kKey);
    EXPECT_TRUE(runTask(m_store.write(record())).error());
    // The refused write left nothing behind, so the read finds no record and is no failure itself.
    EXPECT_EQ(outcome(runTask(m_store.read(201))), "none");
    m_preferences.failReads(true);
    EXPECT_EQ(outcome(runTask(m_store.read(201))), "other");
}

} // namespace
} // namespace vantoro
