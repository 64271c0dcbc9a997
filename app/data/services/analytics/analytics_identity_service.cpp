/*
 * Manages an anonymous id and a signed-in distinct id, each held in memory and mirrored in the
 * preference store. Getters read the store until a value is cached, and setters change memory
 * first and then write. Store failures end in warnIfFailed, which logs them, so callers always get
 * an answer. resetForLogout drops the distinct id and replaces the anonymous one.
 */
#include "data/services/analytics/analytics_identity_service.h"

#include "platform/preferences/preference_store.h"
#include "utils/logging.h"

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcAnalyticsIdentityService, "AnalyticsIdentityService")

namespace {

// True when the store failed; the failure is logged, never passed on.
template<typename T>
bool warnIfFailed(const Result<T>& outcome, const char* message)
{
    const Error* failure = outcome.error();
    if (failure)
        qCWarning(lcAnalyticsIdentityService) << message << failure->error->toString();
    return failure != nullptr;
}

} // namespace

AnalyticsIdentityService::AnalyticsIdentityService(PreferenceStore& store, std::function<QUuid()> newUuid)
    : m_store(store)
    , m_newUuid(std::move(newUuid))
{
}

QString AnalyticsIdentityService::getOrCreateAnonymousId()
{
    if (m_anonymousId)
        return *m_anonymousId;
    constexpr const char* kReadFailed = "Failed to read analytics anonymous id";
    const auto stored = m_store.get<QString>(kAnonymousIdKey);
    if (warnIfFailed(stored, kReadFailed)) {
        // After a failed read the new id stays in memory only. Writing it could replace a stored
        // id that was merely unreadable this time.
        m_anonymousId = newAnonymousId();
        return *m_anonymousId;
    }
    // An empty stored id counts as missing and is replaced by a new one below.
    if (const std::optional<QString>& id = stored.value(); id && !id->isEmpty()) {
        m_anonymousId = *id;
        return *m_anonymousId;
    }
    m_anonymousId = newAnonymousId();
    warnIfFailed(m_store.set(kAnonymousIdKey, *m_anonymousId), kReadFailed);
    return *m_anonymousId;
}

std::optional<QString> AnalyticsIdentityService::getAnalyticsDistinctId()
{
    if (m_distinctIdKnown)
        return m_distinctId;
    const auto stored = m_store.get<QString>(kDistinctIdKey);
    // m_distinctIdKnown stays false here, so the next call tries the store again instead of
    // settling on no id.
    if (warnIfFailed(stored, "Failed to read analytics distinct id"))
        return m_distinctId;
    const std::optional<QString>& id = stored.value();
    // An empty stored text becomes no id, and that answer is cached too, which spares later calls
    // the read.
    m_distinctId = id && !id->isEmpty() ? id : std::nullopt;
    m_distinctIdKnown = true;
    return m_distinctId;
}

void AnalyticsIdentityService::setAnalyticsDistinctId(const QString& id)
{
    // The trimmed form is what is cached and stored, so " u1 " is kept as "u1".
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty())
        return;
    m_distinctId = trimmed;
    m_distinctIdKnown = true;
    warnIfFailed(m_store.set(kDistinctIdKey, trimmed), "Failed to persist analytics distinct id");
}

void AnalyticsIdentityService::clearAnalyticsDistinctId()
{
    m_distinctId.reset();
    // Known and empty: later reads return no id without asking the store, even if the removal
    // below fails.
    m_distinctIdKnown = true;
    warnIfFailed(m_store.remove(kDistinctIdKey), "Failed to clear analytics distinct id");
}

QString AnalyticsIdentityService::rotateAnonymousId()
{
    // Replaces the cached id whether or not the store accepts it, so this run uses the new id in
    // any case.
    m_anonymousId = newAnonymousId();
    warnIfFailed(m_store.set(kAnonymousIdKey, *m_anonymousId), "Failed to persist rotated analytics anonymous id");
    return *m_anonymousId;
}

void AnalyticsIdentityService::resetForLogout()
{
    // Neither step can stop the other, since a store failure in either is only logged.
    clearAnalyticsDistinctId();
    rotateAnonymousId();
}

QString AnalyticsIdentityService::newAnonymousId() const
{
    // Gives "anon_" followed by the UUID in its hyphenated form without braces.
    return u"anon_"_qs + m_newUuid().toString(QUuid::WithoutBraces);
}

} // namespace vantoro
