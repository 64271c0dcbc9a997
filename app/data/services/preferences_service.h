#pragma once

#include "utils/result.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace vantoro {

class CredentialStore;
class PreferenceStore;

// Typed access to the values that must survive a restart: the session token (in the OS
// credential store), the last version information and the pending-operation records.
class PreferencesService {
public:
    // The credential store account of the session token; also its key in older preference files.
    static constexpr auto kTokenKey = u"TOKEN";

    PreferencesService(PreferenceStore& preferences, CredentialStore& credentials);

    // None removes the token.
    [[nodiscard]] QCoro::Task<Result<void>> saveToken(std::optional<QString> token);
    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> fetchToken();

    [[nodiscard]] QCoro::Task<Result<void>> saveVersionInfo(QString latestVersion, QString minVersion,
                                                            QString latestVersionUrl);

    [[nodiscard]] QCoro::Task<Result<void>> saveResumeImportPending(QString accountKey, std::optional<QString> record);
    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> fetchResumeImportPending(QString accountKey);

    [[nodiscard]] QCoro::Task<Result<void>> saveResumeAnalysisPendingCreate(qint64 resumeId,
                                                                            std::optional<QString> record);
    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> fetchResumeAnalysisPendingCreate(qint64 resumeId);

private:
    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> migrateLegacyToken(QString token);
    [[nodiscard]] Result<void> writeText(const QString& key, const std::optional<QString>& value);

    PreferenceStore& m_preferences;
    CredentialStore& m_credentials;
};

} // namespace vantoro
