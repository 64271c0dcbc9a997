#pragma once

#include "utils/result.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace vantoro {

class AnalyticsIdentityService;
class UserRepository;

// The signed-in account as the resume import separates accounts: "account:" and its identity.
class ResumeImportAccountScopeProvider {
public:
    virtual ~ResumeImportAccountScopeProvider() = default;
    ResumeImportAccountScopeProvider(const ResumeImportAccountScopeProvider&) = delete;
    ResumeImportAccountScopeProvider& operator=(const ResumeImportAccountScopeProvider&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<std::optional<QString>>> currentAccountScope() = 0;

protected:
    ResumeImportAccountScopeProvider() = default;
};

// The analytics distinct id, else the profile's user id.
class AnalyticsResumeImportAccountScopeProvider final : public ResumeImportAccountScopeProvider {
public:
    AnalyticsResumeImportAccountScopeProvider(AnalyticsIdentityService& identity, UserRepository& users);

    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> currentAccountScope() override;

private:
    AnalyticsIdentityService& m_identity;
    UserRepository& m_users;
};

} // namespace vantoro
