#pragma once

#include "domain/models/user/user_profile.h"
#include "utils/result.h"

#include <QCoroTask>

#include <memory>

namespace vantoro {

class AnalyticsIdentityService;
class UserApi;

// The signed-in user's profile.
class UserRepository {
public:
    virtual ~UserRepository() = default;
    UserRepository(const UserRepository&) = delete;
    UserRepository& operator=(const UserRepository&) = delete;
    UserRepository(UserRepository&&) = delete;
    UserRepository& operator=(UserRepository&&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<UserProfile>> getUserProfile() = 0;

protected:
    UserRepository() = default;
};

// Reads the profile from the service and, on the way, lets analytics follow the account.
class UserRepositoryImpl final : public UserRepository {
public:
    UserRepositoryImpl(UserApi& api, AnalyticsIdentityService& analyticsIdentity);

    [[nodiscard]] QCoro::Task<Result<UserProfile>> getUserProfile() override;

private:
    UserApi& m_api;
    AnalyticsIdentityService& m_analyticsIdentity;
    // Expires with the repository, so a reply that comes later touches nothing of it.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

} // namespace vantoro
