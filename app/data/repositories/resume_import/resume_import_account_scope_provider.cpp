/*
 * Works out the account scope text, such as "account:42", under which resume import data is kept
 * apart per user. currentAccountScope first asks the analytics identity and answers without a
 * request when an id is cached or stored there. Otherwise it loads the user profile, which may
 * fill in that same identity as a side effect, then looks again before falling back to the
 * profile's own id.
 */
#include "data/repositories/resume_import/resume_import_account_scope_provider.h"

#include "data/repositories/user/user_repository.h"
#include "data/services/analytics/analytics_identity_service.h"
#include "utils/format_error.h"

namespace vantoro {

namespace {

QString scopeOf(const QString& identity)
{
    return u"account:"_qs + identity;
}

QString trimmedDistinctId(AnalyticsIdentityService& identity)
{
    // A missing id and one of only spaces both come out as an empty string, so callers need a
    // single isEmpty check.
    return identity.getAnalyticsDistinctId().value_or(QString()).trimmed();
}

} // namespace

AnalyticsResumeImportAccountScopeProvider::AnalyticsResumeImportAccountScopeProvider(AnalyticsIdentityService& identity,
                                                                                     UserRepository& users)
    : m_identity(identity)
    , m_users(users)
{
}

QCoro::Task<Result<std::optional<QString>>> AnalyticsResumeImportAccountScopeProvider::currentAccountScope()
{
    if (const QString known = trimmedDistinctId(m_identity); !known.isEmpty())
        co_return Ok{std::optional(scopeOf(known))};
    // Fetching the profile stores its analytics id as the distinct id when it has one.
    const Result<UserProfile> profile = co_await m_users.getUserProfile();
    if (const Error* error = profile.error())
        co_return *error;
    // This second read has to come after the profile call, because that call may just have stored
    // the id. Reading it again lets this call yield the same scope that the next call will find at
    // once.
    QString identity = trimmedDistinctId(m_identity);
    if (identity.isEmpty())
        identity = profile.value().id.trimmed();
    // An empty identity would give the bare scope "account:", shared by every account without an
    // id, so it ends as an error instead.
    if (identity.isEmpty())
        co_return formatError(u"signed-in account identity is missing"_qs);
    co_return Ok{std::optional(scopeOf(identity))};
}

} // namespace vantoro
