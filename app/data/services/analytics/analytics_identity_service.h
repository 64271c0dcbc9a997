#pragma once

#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace vantoro {

class PreferenceStore;

// The two analytics identities: an anonymous id made on the device and the distinct id the
// service gives a signed-in user. Both are cached after first use and written through to
// the preferences; a store that fails is logged and the in-memory values carry on.
class AnalyticsIdentityService {
public:
    static inline const QString kAnonymousIdKey = u"ANALYTICS_ANONYMOUS_ID"_qs;
    static inline const QString kDistinctIdKey = u"ANALYTICS_DISTINCT_ID"_qs;

    // `newUuid` must yield random (version 4) UUIDs.
    explicit AnalyticsIdentityService(PreferenceStore& store, std::function<QUuid()> newUuid = &QUuid::createUuid);

    [[nodiscard]] QString getOrCreateAnonymousId();
    [[nodiscard]] std::optional<QString> getAnalyticsDistinctId();
    // A blank id changes nothing.
    void setAnalyticsDistinctId(const QString& id);
    void clearAnalyticsDistinctId();
    QString rotateAnonymousId();
    // After sign-out, later events cannot be joined to the previous user.
    void resetForLogout();

private:
    [[nodiscard]] QString newAnonymousId() const;

    PreferenceStore& m_store;
    std::function<QUuid()> m_newUuid;
    std::optional<QString> m_anonymousId;
    std::optional<QString> m_distinctId;
    // Once read or written, the in-memory distinct id is the truth, even when the store
    // refused to follow (a failed clear must not bring the old id back).
    bool m_distinctIdKnown = false;
};

} // namespace vantoro
