/*
 * Checks the store that keeps one pending resume import per account as JSON text in the
 * preferences, under a key derived from the account scope. The tests write, read and clear through
 * the store, and look at or plant the raw text beneath it through the preferences that both share.
 * Between them they settle that accounts stay apart, that a bad record is reported and left in
 * place, and that failures of the preferences reach the caller.
 */
#include "data/repositories/resume_import/resume_import_pending_store.h"
#include "data/services/preferences_service.h"
#include "domain/models/interview/interview_printers.h"
#include "support/memory_credential_store.h"
#include "support/memory_preference_store.h"
#include "support/run_task.h"
#include "utils/exception.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;

const QString kScopeA = u"account:alice"_qs;
const QString kScopeB = u"account:bob"_qs;
// The keys are spelled out rather than computed, so a change in how they are derived fails here.
// Such a change would leave records already stored under the old keys unfound.
const QString kKeyA = u"RESUME_IMPORT_PENDING_V1_YWNjb3VudDphbGljZQ"_qs;
const QString kKeyB = u"RESUME_IMPORT_PENDING_V1_YWNjb3VudDpib2I"_qs;

// The scope also goes into uploadRef, so records of two accounts differ in more than their
// accountScope. Tests that need a later phase call accepted() on the result.
ResumeImportPendingRecord recordOf(const QString& scope)
{
    return {.accountScope = scope,
            .requestId = u"0b6f2f7e-9c1d-4d7e-8a1b-2c3d4e5f6a7b"_qs,
            .uploadRef = u"upl_"_qs + scope,
            .phase = ResumeImportPendingPhase::awaitingCreate,
            .createdAt = 1000,
            .expiresAt = 2000};
}

// A read without an error gives "ok" whether or not it found a record, so presence has to be
// checked separately.
std::string failureText(const Result<std::optional<ResumeImportPendingRecord>>& read)
{
    if (!read.error())
        return "ok";
    const auto* format = dynamic_cast<const FormatException*>(read.failure().get());
    return format ? format->message().toStdString() : read.failure()->toString().toStdString();
}

class ResumeImportPendingStoreTest : public ::testing::Test {
protected:
    // Gives nothing both for an absent key and for a failed read, but the failed read also marks
    // the test as failed.
    std::optional<QString> storedText(const QString& key)
    {
        const auto stored = m_preferences.get<QString>(key);
        EXPECT_TRUE(stored.ok()) << key.toStdString();
        return stored.ok() ? stored.value() : std::nullopt;
    }

    // ASSERT_TRUE needs a function returning void, and on failure it leaves just this helper: the
    // calling test carries on.
    void storeText(const QString& key, const QString& text) { ASSERT_TRUE(m_preferences.set(key, text).ok()); }

    test::MemoryPreferenceStore m_preferences;
    test::MemoryCredentialStore m_credentials;
    PreferencesService m_service{m_preferences, m_credentials};
    PreferencesResumeImportPendingStore m_store{m_service};
};

TEST_F(ResumeImportPendingStoreTest, RecordsAreKeptUnderTheirAccountsKey)
{
    const ResumeImportPendingRecord record = recordOf(kScopeA).accepted(77);

    ASSERT_TRUE(runTask(m_store.write(record)).ok());

    // Pins the stored form to the exact JSON dump, which a round trip through the store alone
    // would not show.
    EXPECT_EQ(storedText(kKeyA), QString::fromStdString(record.toJson().dump()));
    const auto read = runTask(m_store.read(kScopeA));
    ASSERT_TRUE(read.ok()) << failureText(read);
    EXPECT_EQ(read.value(), record);

    // A second write for the same account replaces the first: the read gives the newer record,
    // without the accepted(77) state.
    const ResumeImportPendingRecord newer = recordOf(kScopeA);
    ASSERT_TRUE(runTask(m_store.write(newer)).ok());
    EXPECT_EQ(runTask(m_store.read(kScopeA)).value(), newer);

    ASSERT_TRUE(runTask(m_store.clear(kScopeA)).ok());
    EXPECT_FALSE(storedText(kKeyA));
    const auto cleared = runTask(m_store.read(kScopeA));
    ASSERT_TRUE(cleared.ok()) << failureText(cleared);
    EXPECT_FALSE(cleared.value());
    // Clearing an account that has no record left is a success, so callers need not check first.
    EXPECT_TRUE(runTask(m_store.clear(kScopeA)).ok());
}

TEST_F(ResumeImportPendingStoreTest, ScopesOutsideAsciiSurviveTheStoredText)
{
    // The scope mixes Chinese text, a space, an umlaut and the line separator U+2028, so both the
    // key and the JSON text must carry characters beyond ASCII.
    const ResumeImportPendingRecord record = recordOf(u"account:用户 ü\u2028"_qs).accepted(3);

    ASSERT_TRUE(runTask(m_store.write(record)).ok());

    EXPECT_TRUE(storedText(u"RESUME_IMPORT_PENDING_V1_"_qs + resumeImportAccountKey(record.accountScope)));
    const auto read = runTask(m_store.read(record.accountScope));
    ASSERT_TRUE(read.ok()) << failureText(read);
    EXPECT_EQ(read.value(), record);
}

TEST_F(ResumeImportPendingStoreTest, OneAccountNeverReadsOrClearsAnothersRecord)
{
    const ResumeImportPendingRecord alices = recordOf(kScopeA).accepted(5);
    ASSERT_TRUE(runTask(m_store.write(alices)).ok());

    const auto bobReads = runTask(m_store.read(kScopeB));
    ASSERT_TRUE(bobReads.ok()) << failureText(bobReads);
    EXPECT_FALSE(bobReads.value());

    // Bob needs a record of his own here, so that the clear has something to remove while Alice's
    // must stay.
    ASSERT_TRUE(runTask(m_store.write(recordOf(kScopeB))).ok());
    ASSERT_TRUE(runTask(m_store.clear(kScopeB)).ok());
    EXPECT_EQ(runTask(m_store.read(kScopeA)).value(), alices);

    // Alice's record copied under Bob's key still names Alice, and Bob gets no record from it.
    storeText(kKeyB, *storedText(kKeyA));
    // An absent key was a success without a value above. A record naming another account is an
    // error, so the read must compare the record's own scope and not rely on the key.
    EXPECT_EQ(failureText(runTask(m_store.read(kScopeB))), "pending resume import account mismatch");
}

TEST_F(ResumeImportPendingStoreTest, UnreadableRecordsAreErrorsAndStayStored)
{
    // No reason: the text is no JSON the store accepts, whatever the parser calls it.
    const std::pair<QString, const char*> cases[] = {
        {u""_qs, nullptr},
        {u"{\"version\":1"_qs, nullptr},
        {u"not json"_qs, nullptr},
        {u"["_qs.repeated(100'000), nullptr},
        {u"[]"_qs, "pending resume import must be an object"},
        {u"{\"version\":2}"_qs, "unsupported pending resume import version"},
        {u"{\"version\":1,\"account_scope\":\"account:alice\"}"_qs, "invalid pending resume import"},
    };
    for (const auto& [text, reason] : cases) {
        storeText(kKeyA, text);
        const auto read = runTask(m_store.read(kScopeA));
        // The text is cut to 40 characters because the bracket row would flood the output.
        ASSERT_TRUE(read.error()) << text.left(40).toStdString();
        if (reason) {
            EXPECT_EQ(failureText(read), reason) << text.toStdString();
        }
        // Reading must not delete or rewrite what it cannot use.
        EXPECT_EQ(storedText(kKeyA), text);
    }

    // A number under the key fails in the typed read, before there is any text to parse.
    ASSERT_TRUE(m_preferences.set(kKeyA, qint64(42)).ok());
    EXPECT_TRUE(runTask(m_store.read(kScopeA)).error());
}

TEST_F(ResumeImportPendingStoreTest, PreferenceFailuresArePassedOn)
{
    m_preferences.failReads(true);
    EXPECT_TRUE(runTask(m_store.read(kScopeA)).error());
    // Reads work again from here, so the errors below come from the refused key.
    m_preferences.failReads(false);

    m_preferences.refuseWrites(kKeyA);
    EXPECT_TRUE(runTask(m_store.write(recordOf(kScopeA))).error());
    // Removing a key counts as a write to it, so clear fails as well. The refusal covers Alice's
    // key alone, and Bob's write still succeeds.
    EXPECT_TRUE(runTask(m_store.clear(kScopeA)).error());
    EXPECT_TRUE(runTask(m_store.write(recordOf(kScopeB))).ok());
}

} // namespace
} // namespace vantoro
