/*
 * Checks where the preferences service puts its values, using in-memory stores that can be told to
 * refuse or fail. The token belongs in the credential store, and one still found in the
 * preferences is moved there by a fetch. Version details and pending resume records stay in the
 * preferences under fixed or composed keys. Tests act through the service and then look into the
 * stores directly, so a value in the wrong place is noticed even when a fetch returns it.
 */
#include "data/services/preferences_service.h"
#include "support/memory_credential_store.h"
#include "support/memory_preference_store.h"
#include "support/run_task.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;

// The service is built from the two stores, so it has to be declared after them.
class PreferencesServiceTest : public ::testing::Test {
protected:
    test::MemoryPreferenceStore m_preferences;
    test::MemoryCredentialStore m_credentials;
    PreferencesService m_service{m_preferences, m_credentials};
};

TEST_F(PreferencesServiceTest, TokenLivesInTheCredentialStoreNeverInPreferences)
{
    EXPECT_FALSE(runTask(m_service.fetchToken()).value().has_value());

    ASSERT_TRUE(runTask(m_service.saveToken(u"tok-1"_qs)).ok());
    EXPECT_EQ(m_credentials.secrets().value(u"TOKEN"_qs), u"tok-1"_qs);
    // Asks for no keys at all, so a copy of the token under another name would fail too.
    EXPECT_TRUE(m_preferences.keys().value().isEmpty());
    EXPECT_EQ(runTask(m_service.fetchToken()).value(), u"tok-1"_qs);

    // Saving nullopt is how a token is removed.
    ASSERT_TRUE(runTask(m_service.saveToken(std::nullopt)).ok());
    EXPECT_FALSE(runTask(m_service.fetchToken()).value().has_value());
    // Removing a token that is not there is no failure.
    EXPECT_TRUE(runTask(m_service.saveToken(std::nullopt)).ok());
}

TEST_F(PreferencesServiceTest, TokenOfAnOlderInstallMovesOutOfThePreferenceFile)
{
    ASSERT_TRUE(m_preferences.set(u"TOKEN"_qs, u"legacy"_qs).ok());

    // This fetch does the move: the credential store has no token, so the one in the preferences
    // is returned, written to the credential store and removed from the preferences. The second
    // fetch below has only the moved copy to read.
    EXPECT_EQ(runTask(m_service.fetchToken()).value(), u"legacy"_qs);
    EXPECT_EQ(m_credentials.secrets().value(u"TOKEN"_qs), u"legacy"_qs);
    EXPECT_FALSE(m_preferences.get<QString>(u"TOKEN"_qs).value().has_value());
    EXPECT_EQ(runTask(m_service.fetchToken()).value(), u"legacy"_qs);
}

// The old copy may go only once the new one is stored, or a refusal would lose the token. The
// fetch still answers "legacy" meanwhile, and a later fetch completes the move.
TEST_F(PreferencesServiceTest, LegacyTokenStaysWhileTheCredentialStoreRefusesIt)
{
    ASSERT_TRUE(m_preferences.set(u"TOKEN"_qs, u"legacy"_qs).ok());
    m_credentials.setRefusing(true);

    EXPECT_EQ(runTask(m_service.fetchToken()).value(), u"legacy"_qs);
    EXPECT_EQ(m_preferences.get<QString>(u"TOKEN"_qs).value(), u"legacy"_qs);

    m_credentials.setRefusing(false);
    EXPECT_EQ(runTask(m_service.fetchToken()).value(), u"legacy"_qs);
    EXPECT_FALSE(m_preferences.get<QString>(u"TOKEN"_qs).value().has_value());
}

TEST_F(PreferencesServiceTest, AMovedTokenIsReadWhileThePreferenceFileIsNot)
{
    ASSERT_TRUE(runTask(m_credentials.write(u"TOKEN"_qs, u"tok-1"_qs)).ok());
    // A token found in the credential store must be enough: the failing preferences may not turn
    // it into an error.
    m_preferences.failReads(true);
    EXPECT_EQ(runTask(m_service.fetchToken()).value(), u"tok-1"_qs);

    // With nothing in the credential store, the file may still hold it: that stays an error.
    ASSERT_TRUE(runTask(m_credentials.remove(u"TOKEN"_qs)).ok());
    EXPECT_TRUE(runTask(m_service.fetchToken()).error());
}

TEST_F(PreferencesServiceTest, NewSignInReplacesALegacyTokenThatCouldNotMove)
{
    ASSERT_TRUE(m_preferences.set(u"TOKEN"_qs, u"legacy"_qs).ok());
    // No fetch comes before this save, so the old token is still in the preferences. The fetch
    // must return "fresh", not move "legacy" over it.
    ASSERT_TRUE(runTask(m_service.saveToken(u"fresh"_qs)).ok());
    EXPECT_EQ(runTask(m_service.fetchToken()).value(), u"fresh"_qs);
}

TEST_F(PreferencesServiceTest, RefusedWritesAreErrors)
{
    m_credentials.setRefusing(true);
    EXPECT_TRUE(runTask(m_service.saveToken(u"tok"_qs)).error());
    // With no older token in the preferences to fall back on, a refusing credential store is an
    // error, not "no token".
    EXPECT_TRUE(runTask(m_service.fetchToken()).error());

    m_preferences.refuseWrites(u"APP_MIN_VERSION"_qs);
    EXPECT_TRUE(runTask(m_service.saveVersionInfo(u"2.0.0"_qs, u"1.0.0"_qs, u"https://x"_qs)).error());
    // Keys before the refused one may already be written.
    EXPECT_EQ(m_preferences.get<QString>(u"APP_LATEST_VERSION"_qs).value(), u"2.0.0"_qs);

    // The account id is the last part of the key, here "acct".
    m_preferences.refuseWrites(u"RESUME_IMPORT_PENDING_V1_acct"_qs);
    EXPECT_TRUE(runTask(m_service.saveResumeImportPending(u"acct"_qs, u"{}"_qs)).error());

    // A failed read has to surface as an error; an empty result would look as if nothing were
    // pending.
    m_preferences.failReads(true);
    EXPECT_TRUE(runTask(m_service.fetchResumeAnalysisPendingCreate(17)).error());
    EXPECT_TRUE(runTask(m_service.fetchResumeImportPending(u"acct"_qs)).error());
}

TEST_F(PreferencesServiceTest, VersionInfoIsStoredUnderItsThreeKeys)
{
    ASSERT_TRUE(runTask(m_service.saveVersionInfo(u"2.1.0"_qs, u"1.4.0"_qs, u"https://v/dl"_qs)).ok());
    EXPECT_EQ(m_preferences.get<QString>(u"APP_LATEST_VERSION"_qs).value(), u"2.1.0"_qs);
    EXPECT_EQ(m_preferences.get<QString>(u"APP_MIN_VERSION"_qs).value(), u"1.4.0"_qs);
    EXPECT_EQ(m_preferences.get<QString>(u"APP_LATEST_VERSION_URL"_qs).value(), u"https://v/dl"_qs);
}

TEST_F(PreferencesServiceTest, PendingRecordsAreKeptApartByAccountAndResume)
{
    ASSERT_TRUE(runTask(m_service.saveResumeImportPending(u"a"_qs, u"rec-a"_qs)).ok());
    ASSERT_TRUE(runTask(m_service.saveResumeImportPending(u"b"_qs, u"rec-b"_qs)).ok());
    ASSERT_TRUE(runTask(m_service.saveResumeAnalysisPendingCreate(17, u"r17"_qs)).ok());
    // The key for 17 is a prefix of the one for 171, so a match on the prefix would mix up the two
    // records. Removing 17 below must leave 171 in place.
    ASSERT_TRUE(runTask(m_service.saveResumeAnalysisPendingCreate(171, u"r171"_qs)).ok());

    EXPECT_EQ(runTask(m_service.fetchResumeImportPending(u"a"_qs)).value(), u"rec-a"_qs);
    EXPECT_EQ(runTask(m_service.fetchResumeImportPending(u"b"_qs)).value(), u"rec-b"_qs);
    EXPECT_EQ(m_preferences.get<QString>(u"RESUME_ANALYSIS_PENDING_CREATE_17"_qs).value(), u"r17"_qs);

    ASSERT_TRUE(runTask(m_service.saveResumeAnalysisPendingCreate(17, std::nullopt)).ok());
    EXPECT_FALSE(runTask(m_service.fetchResumeAnalysisPendingCreate(17)).value().has_value());
    EXPECT_EQ(runTask(m_service.fetchResumeAnalysisPendingCreate(171)).value(), u"r171"_qs);

    ASSERT_TRUE(runTask(m_service.saveResumeImportPending(u"a"_qs, std::nullopt)).ok());
    EXPECT_FALSE(runTask(m_service.fetchResumeImportPending(u"a"_qs)).value().has_value());
    EXPECT_EQ(runTask(m_service.fetchResumeImportPending(u"b"_qs)).value(), u"rec-b"_qs);
}

// Collects every message of the service's log channel, all levels on.
class LogCapture {
public:
    // Clears what an earlier capture left, as the list is shared, and turns the category on before
    // the handler is installed.
    LogCapture()
    {
        s_messages.clear();
        QLoggingCategory::setFilterRules(u"PreferencesService=true"_qs);
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { s_messages.append(message); });
    }
    // Puts back the handler found at construction, so that later tests log as before.
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    // A copy would restore the handler a second time, on its own destruction.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] static const QStringList& messages() { return s_messages; }

private:
    // Static because Qt takes a plain function pointer as handler, so the lambda cannot capture an
    // object.
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

TEST_F(PreferencesServiceTest, TheTokenNeverReachesTheLog)
{
    LogCapture capture;
    ASSERT_TRUE(m_preferences.set(u"TOKEN"_qs, u"tok-legacy-secret"_qs).ok());
    // The results are ignored, as only the log counts: this covers the move, then a successful
    // save and a refused one.
    runTask(m_service.fetchToken());
    runTask(m_service.saveToken(u"tok-new-secret"_qs));
    m_credentials.setRefusing(true);
    runTask(m_service.saveToken(u"tok-refused-secret"_qs));

    // Without messages the check for the secret would pass while proving nothing.
    ASSERT_FALSE(LogCapture::messages().isEmpty());
    EXPECT_TRUE(LogCapture::messages().join(u'\n').contains(u"Failed to set token"_qs));
    // The three tokens all contain "secret", so one search finds a leak of any of them.
    EXPECT_FALSE(LogCapture::messages().join(u'\n').contains(u"secret"_qs));
}

} // namespace
} // namespace vantoro
