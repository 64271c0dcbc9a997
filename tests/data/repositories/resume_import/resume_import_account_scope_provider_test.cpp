/*
 * Checks how the account scope of a resume import is found: a usable stored distinct id gives
 * "account:" plus that id, otherwise the profile is fetched and the scope comes from the analytics
 * id it brings or, failing that, from the user id. The fake profile fetch and the provider work on
 * one identity service, so what the fetch sets there is what the provider finds afterwards. The
 * last test uses such scopes with the pending store, over the same preferences that hold the
 * distinct id.
 */
#include "data/repositories/resume_import/resume_import_account_scope_provider.h"
#include "data/repositories/resume_import/resume_import_pending_store.h"
#include "data/repositories/user/user_repository.h"
#include "data/services/analytics/analytics_identity_service.h"
#include "data/services/preferences_service.h"
#include "domain/models/interview/interview_printers.h"
#include "support/memory_credential_store.h"
#include "support/memory_preference_store.h"
#include "support/run_task.h"
#include "utils/exception.h"
#include "utils/format_error.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;

// A profile fetch with a set answer that, like the real one, makes the profile's analytics
// id the distinct id when it has one.
class ScriptedUsers final : public UserRepository {
public:
    explicit ScriptedUsers(AnalyticsIdentityService& identity)
        : m_identity(identity)
    {
    }

    // The call is counted before the answer is looked at, so a failing fetch counts too. A failed
    // answer leaves the identity alone, while a good one hands over analyticsId even when it is
    // empty.
    [[nodiscard]] QCoro::Task<Result<UserProfile>> getUserProfile() override
    {
        ++fetches;
        if (answer.ok())
            m_identity.setAnalyticsDistinctId(analyticsId);
        co_return answer;
    }

    Result<UserProfile> answer = Ok{UserProfile{}};
    QString analyticsId;
    int fetches = 0;

private:
    // Held by reference, so the identity service has to be declared before this fake and outlive
    // it.
    AnalyticsIdentityService& m_identity;
};

class ResumeImportAccountScopeProviderTest : public ::testing::Test {
protected:
    // Folds the three outcomes into one text for short comparisons: the scope itself, "none" for a
    // success without a scope, or "error: " and the reason.
    std::string scope()
    {
        const auto scope = runTask(m_provider.currentAccountScope());
        if (const Error* error = scope.error()) {
            const auto* format = dynamic_cast<const FormatException*>(error->error.get());
            return "error: " + (format ? format->message() : error->error->toString()).toStdString();
        }
        return scope.value() ? scope.value()->toStdString() : "none";
    }

    // Members are built in this order and each later one takes earlier ones, so the order must
    // stay: preferences, identity, users, provider.
    test::MemoryPreferenceStore m_preferences;
    AnalyticsIdentityService m_identity{m_preferences};
    ScriptedUsers m_users{m_identity};
    AnalyticsResumeImportAccountScopeProvider m_provider{m_identity, m_users};
};

TEST_F(ResumeImportAccountScopeProviderTest, TheDistinctIdComesFirstThenTheProfile)
{
    // An empty storedDistinctId means the key is never written, which differs from a stored blank
    // text. The scope member also holds the expected error text, with its "error: " prefix.
    struct Case {
        std::optional<QString> storedDistinctId;
        QString profileAnalyticsId;
        QString profileUserId;
        std::string scope;
        int fetches;
    };
    // Ids are trimmed before use: "  d-1\t" gives "account:d-1" with no fetch. A stored " \n"
    // trims to nothing, so one fetch follows and " p-9 " becomes "account:p-9". When the user id
    // is blank as well, the result is an error and not an empty scope.
    const Case cases[] = {
        {u"  d-1\t"_qs, u"p-9"_qs, u"u-3"_qs, "account:d-1", 0},
        {std::nullopt, u"p-9"_qs, u"u-3"_qs, "account:p-9", 1},
        {u" \n"_qs, u" p-9 "_qs, u"u-3"_qs, "account:p-9", 1},
        {std::nullopt, u""_qs, u" u-3 "_qs, "account:u-3", 1},
        {u"   "_qs, u""_qs, u"用户 7"_qs, "account:用户 7", 1},
        {std::nullopt, u""_qs, u" \t "_qs, "error: signed-in account identity is missing", 1},
    };
    for (const Case& c : cases) {
        test::MemoryPreferenceStore preferences;
        if (c.storedDistinctId) {
            // Written straight to the preferences, so the padded and blank texts are stored
            // exactly as the row gives them.
            ASSERT_TRUE(preferences.set(AnalyticsIdentityService::kDistinctIdKey, *c.storedDistinctId).ok());
        }
        AnalyticsIdentityService identity{preferences};
        ScriptedUsers users{identity};
        users.analyticsId = c.profileAnalyticsId;
        // The profile carries just the user id. The row's analytics id reaches the provider
        // through the identity service, which the fake sets during the fetch.
        users.answer = Ok{UserProfile{.id = c.profileUserId}};
        AnalyticsResumeImportAccountScopeProvider provider{identity, users};

        const auto scope = runTask(provider.currentAccountScope());

        const std::string where = c.scope + " from " + c.profileUserId.toStdString();
        if (const Error* error = scope.error()) {
            const auto* format = dynamic_cast<const FormatException*>(error->error.get());
            ASSERT_TRUE(format) << where;
            EXPECT_EQ("error: " + format->message().toStdString(), c.scope);
        } else {
            ASSERT_TRUE(scope.value()) << where;
            EXPECT_EQ(scope.value()->toStdString(), c.scope);
        }
        // Zero here proves that a usable stored id spares the profile request.
        EXPECT_EQ(users.fetches, c.fetches) << where;
    }
}

TEST_F(ResumeImportAccountScopeProviderTest, AProfileFailureIsPassedOnAsItIs)
{
    const Error failure = formatError(u"profile refused"_qs);
    m_users.answer = failure;

    const auto scope = runTask(m_provider.currentAccountScope());

    ASSERT_TRUE(scope.error());
    // Compares the failure object itself, so a new exception with the same message would not pass.
    EXPECT_EQ(scope.failure(), failure.error);
}

TEST_F(ResumeImportAccountScopeProviderTest, AnAccountSignedInAfterAnotherFindsNoneOfItsRecord)
{
    // The pending store writes to the same preferences as the identity service, so the logout
    // below runs against the storage that holds the record.
    test::MemoryCredentialStore credentials;
    PreferencesService service{m_preferences, credentials};
    PreferencesResumeImportPendingStore store{service};

    m_identity.setAnalyticsDistinctId(u"user-a"_qs);
    const std::string scopeA = scope();
    ASSERT_EQ(scopeA, "account:user-a");
    const ResumeImportPendingRecord record{.accountScope = QString::fromStdString(scopeA),
                                           .requestId = u"req-a"_qs,
                                           .uploadRef = u"upl-a"_qs,
                                           .createdAt = 1,
                                           .expiresAt = 2};
    ASSERT_TRUE(runTask(store.write(record)).ok());

    m_identity.resetForLogout();
    m_identity.setAnalyticsDistinctId(u"user-b"_qs);
    const std::string scopeB = scope();
    ASSERT_EQ(scopeB, "account:user-b");
    const auto readB = runTask(store.read(QString::fromStdString(scopeB)));
    ASSERT_TRUE(readB.ok()) << readB.toString().toStdString();
    // For the second account a missing record is a success without a value, not an error.
    EXPECT_FALSE(readB.value());

    // The first account's record outlives the logout and is found again under its own scope.
    const auto readA = runTask(store.read(QString::fromStdString(scopeA)));
    ASSERT_TRUE(readA.ok()) << readA.toString().toStdString();
    EXPECT_EQ(readA.value(), record);
}

} // namespace
} // namespace vantoro
