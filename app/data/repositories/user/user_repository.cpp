/*
 * Fetches the signed-in user's profile and, before returning it as a domain value, passes its
 * analytics id to the analytics identity service. Callers can therefore read the updated identity
 * as soon as the task succeeds.
 */
#include "data/repositories/user/user_repository.h"

#include "data/services/analytics/analytics_identity_service.h"
#include "data/services/api/user_api_service.h"
#include "utils/general_exception.h"

namespace vantoro {

UserRepositoryImpl::UserRepositoryImpl(UserApi& api, AnalyticsIdentityService& analyticsIdentity)
    : m_api(api)
    , m_analyticsIdentity(analyticsIdentity)
{
}

QCoro::Task<Result<UserProfile>> UserRepositoryImpl::getUserProfile()
{
    // Taken before the await and kept in the coroutine's frame, so it can still be asked after the
    // repository is destroyed.
    const std::weak_ptr<const bool> alive = m_alive;
    const auto profile = co_await m_api.getProfile();
    if (const Error* error = profile.error())
        co_return *error;
    // This check must stay ahead of any use of a member, because the repository may have been
    // destroyed while the request was in flight.
    if (alive.expired())
        co_return Error{makeFailure<GeneralException>(u"The user repository was closed"_qs)};
    // A profile without the id leaves the identity as it was.
    m_analyticsIdentity.setAnalyticsDistinctId(profile.value().analyticsDistinctId);
    co_return Ok{profile.value().toDomain()};
}

} // namespace vantoro
