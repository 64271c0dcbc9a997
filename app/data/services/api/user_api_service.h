/*
 * Declares the user endpoints as an abstract interface and an implementation that forwards to a
 * shared API client, so callers can depend on the interface alone.
 */
#pragma once

#include "data/services/api/model/user/user_profile_api_model.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QString>

namespace vantoro {

class BaseApiClient;

// The signed-in user's endpoints; both carry the session token.
class UserApi {
public:
    virtual ~UserApi() = default;
    // Copying and moving are deleted, so an object cannot be sliced through the base type.
    UserApi(const UserApi&) = delete;
    UserApi& operator=(const UserApi&) = delete;
    UserApi(UserApi&&) = delete;
    UserApi& operator=(UserApi&&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<UserProfileApiModel>> getProfile() = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> sendFeedback(QString content) = 0;

protected:
    UserApi() = default;
};

class UserApiImpl final : public UserApi {
public:
    explicit UserApiImpl(BaseApiClient& client);

    [[nodiscard]] QCoro::Task<Result<UserProfileApiModel>> getProfile() override;
    [[nodiscard]] QCoro::Task<Result<void>> sendFeedback(QString content) override;

private:
    // Held by reference and not owned: the client must outlive this object.
    BaseApiClient& m_client;
};

} // namespace vantoro
