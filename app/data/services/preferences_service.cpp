/*
 * Gives each persisted value its key and passes it to one of two stores: the token to the
 * credential store, the rest to the preference store. A token read tries the credential store
 * first, then falls back to the preference store and moves a token found there across. Failures
 * during that move are logged but not returned, because the token itself is already in hand.
 */
#include "data/services/preferences_service.h"

#include "platform/credentials/credential_store.h"
#include "platform/preferences/preference_store.h"
#include "utils/logging.h"

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcPreferencesService, "PreferencesService")

namespace {

const QString kTokenAccount = QString::fromUtf16(PreferencesService::kTokenKey);
const QString kLatestVersionKey = u"APP_LATEST_VERSION"_qs;
const QString kMinVersionKey = u"APP_MIN_VERSION"_qs;
const QString kLatestVersionUrlKey = u"APP_LATEST_VERSION_URL"_qs;
const QString kResumeImportPendingPrefix = u"RESUME_IMPORT_PENDING_V1_"_qs;
const QString kResumeAnalysisPendingCreatePrefix = u"RESUME_ANALYSIS_PENDING_CREATE_"_qs;
const QString kPreferenceStoreFailureTag = u"; failure=preference_store_failed"_qs;

// The id is appended in decimal, so each resume has its own record: id 42 gives
// RESUME_ANALYSIS_PENDING_CREATE_42.
QString resumeAnalysisKey(qint64 resumeId)
{
    return kResumeAnalysisPendingCreatePrefix + QString::number(resumeId);
}

// Hands the result back unchanged and only adds a log line on failure, so a method can wrap its
// return value in it. With `withFailure` false a fixed tag replaces the failure's own text, which
// keeps anything the store put there out of the log.
template<typename T>
Result<T> warnOnError(Result<T> result, const char* message, bool withFailure = true)
{
    if (const Error* error = result.error()) {
        if (withFailure)
            qCWarning(lcPreferencesService).noquote() << message << error->error->toString();
        else
            qCWarning(lcPreferencesService).noquote() << QLatin1String(message) + kPreferenceStoreFailureTag;
    }
    return result;
}

} // namespace

PreferencesService::PreferencesService(PreferenceStore& preferences, CredentialStore& credentials)
    : m_preferences(preferences)
    , m_credentials(credentials)
{
}

// None removes the key; an empty string is still a value and is stored.
Result<void> PreferencesService::writeText(const QString& key, const std::optional<QString>& value)
{
    return value ? m_preferences.set(key, *value) : m_preferences.remove(key);
}

QCoro::Task<Result<void>> PreferencesService::saveToken(std::optional<QString> token)
{
    qCDebug(lcPreferencesService) << (token ? "Replaced token" : "Removed token");
    // Two statements, not a conditional expression: GCC 12 destroys a co_await operand of
    // `?:` twice.
    Result<void> stored = Ok{};
    // The credential store changes first and the old copy goes only after that succeeds, so a
    // failed write leaves a token in the preference file where `fetchToken` can still find it.
    if (token)
        stored = co_await m_credentials.write(kTokenAccount, *token);
    else
        stored = co_await m_credentials.remove(kTokenAccount);
    // A token left in an older preference file must not come back over this one.
    if (!stored.error())
        stored = m_preferences.remove(kTokenAccount);
    co_return warnOnError(std::move(stored), "Failed to set token");
}

QCoro::Task<Result<std::optional<QString>>> PreferencesService::fetchToken()
{
    qCDebug(lcPreferencesService) << "Read token from the credential store";
    // Once the token has moved, the preference file has no say in it: a file that cannot be
    // read must not sign the user out.
    auto stored = co_await m_credentials.read(kTokenAccount);
    // An error and an empty credential store both fall through, since a token not yet moved may
    // still be in the preference file.
    if (stored.ok() && stored.value())
        co_return stored;
    auto legacy = m_preferences.get<QString>(kTokenAccount);
    if (legacy.ok() && legacy.value())
        co_return co_await migrateLegacyToken(*legacy.value());
    // With no token found in either place, the credential store's error wins: answering none would
    // look like a signed-out user when the token may only be unreadable.
    if (stored.error())
        co_return warnOnError(std::move(stored), "Failed to get token");
    co_return warnOnError(std::move(legacy), "Failed to get token");
}

QCoro::Task<Result<std::optional<QString>>> PreferencesService::migrateLegacyToken(QString token)
{
    // Until the credential store takes it, the token stays where it was: losing it would sign
    // the user out.
    if (auto moved = co_await m_credentials.write(kTokenAccount, token); moved.error()) {
        warnOnError(std::move(moved), "Failed to move token to the credential store");
        // The write's failure is not passed on, as the caller can use the token anyway. The old
        // copy is untouched, so a later fetch can try the move again.
        co_return Ok{std::optional<QString>(token)};
    }
    // A failed removal is only logged: later fetches look in the credential store first and stop
    // there when they find the token.
    warnOnError(m_preferences.remove(kTokenAccount), "Failed to remove token from preferences");
    co_return Ok{std::optional<QString>(token)};
}

QCoro::Task<Result<void>> PreferencesService::saveVersionInfo(QString latestVersion, QString minVersion,
                                                              QString latestVersionUrl)
{
    // The writes stop at the first failure and earlier ones are not undone: if the second fails,
    // the new latest version stays beside the old minimum.
    auto saved = m_preferences.set(kLatestVersionKey, latestVersion);
    if (!saved.error())
        saved = m_preferences.set(kMinVersionKey, minVersion);
    if (!saved.error())
        saved = m_preferences.set(kLatestVersionUrlKey, latestVersionUrl);
    if (!saved.error())
        qCDebug(lcPreferencesService) << "Saved version info";
    co_return warnOnError(std::move(saved), "Failed to save version info");
}

QCoro::Task<Result<void>> PreferencesService::saveResumeImportPending(QString accountKey, std::optional<QString> record)
{
    co_return warnOnError(writeText(kResumeImportPendingPrefix + accountKey, record),
                          "Failed to save pending resume import", false);
}

QCoro::Task<Result<std::optional<QString>>> PreferencesService::fetchResumeImportPending(QString accountKey)
{
    co_return warnOnError(m_preferences.get<QString>(kResumeImportPendingPrefix + accountKey),
                          "Failed to get pending resume import", false);
}

QCoro::Task<Result<void>> PreferencesService::saveResumeAnalysisPendingCreate(qint64 resumeId,
                                                                              std::optional<QString> record)
{
    co_return warnOnError(writeText(resumeAnalysisKey(resumeId), record),
                          "Failed to save pending resume analysis create");
}

QCoro::Task<Result<std::optional<QString>>> PreferencesService::fetchResumeAnalysisPendingCreate(qint64 resumeId)
{
    co_return warnOnError(m_preferences.get<QString>(resumeAnalysisKey(resumeId)),
                          "Failed to get pending resume analysis create");
}

} // namespace vantoro
