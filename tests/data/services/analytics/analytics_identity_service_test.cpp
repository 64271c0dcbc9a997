/*
 * Checks how the identity service hands out an anonymous id and a signed-in user's distinct id,
 * keeps both in a preference store and goes on when that store fails. A test builds an in-memory
 * store and a script of known UUIDs, passes both to the service, acts on it, and then compares
 * what it returns with what the store holds. Making the store unreadable midway shows whether an
 * answer comes from memory. The failure test also captures Qt log output through a process-wide
 * message handler, so one capture at a time can be alive.
 */
#include "data/services/analytics/analytics_identity_service.h"
#include "data/services/printers.h"
#include "support/memory_preference_store.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <functional>

namespace vantoro {
namespace {

using Id = std::optional<QString>;
using Key = AnalyticsIdentityService;

// Hands out scripted UUIDs in order and counts them.
struct UuidScript {
    std::vector<QUuid> ids{QUuid(u"6f1c2a54-0d1e-4c3b-9a7d-2b8e5f4c1a90"_qs),
                           QUuid(u"b3d9e8f2-7a61-4e05-8c2f-91d0a4b6c3e7"_qs)};
    int taken = 0;

    std::function<QUuid()> generator()
    {
        // The function keeps a pointer to this script, which must therefore outlive the service
        // and stay where it is. at() throws on a third request, so an unexpected extra id ends the
        // test rather than repeating one.
        return [this] { return ids.at(static_cast<std::size_t>(taken++)); };
    }
    [[nodiscard]] QString anonymousId(int index) const
    {
        return u"anon_"_qs + ids.at(static_cast<std::size_t>(index)).toString(QUuid::WithoutBraces);
    }
};

// The warnings of the identity service while it lives.
class WarningCapture {
public:
    WarningCapture()
        : m_previous(qInstallMessageHandler(&collect))
    {
        s_messages.clear();
        QLoggingCategory::setFilterRules(u"AnalyticsIdentityService.warning=true"_qs);
    }
    ~WarningCapture()
    {
        // Handler and rules are global to the process; left in place they would swallow the
        // messages of later tests.
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;
    WarningCapture(WarningCapture&&) = delete;
    WarningCapture& operator=(WarningCapture&&) = delete;

    [[nodiscard]] const QStringList& messages() const { return s_messages; }

private:
    // Qt takes a plain function pointer here, so this is static and writes to a static list.
    // Messages that don't match are dropped, not handed to the previous handler.
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && qstrcmp(context.category, "AnalyticsIdentityService") == 0)
            s_messages.append(message);
    }

    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

// A failed read and a missing entry both come out as none, so a check for none needs a readable
// store to mean absence.
std::optional<QString> stored(test::MemoryPreferenceStore& store, const QString& key)
{
    const auto value = store.get<QString>(key);
    return value.ok() ? value.value() : std::nullopt;
}

TEST(AnalyticsIdentityServiceTest, FirstAnonymousIdIsMadeStoredAndThenServedFromMemory)
{
    test::MemoryPreferenceStore store;
    UuidScript uuids;
    AnalyticsIdentityService identity(store, uuids.generator());

    const QString id = identity.getOrCreateAnonymousId();

    EXPECT_EQ(id, uuids.anonymousId(0));
    // The prefix anon_ has 5 characters and a UUID without braces 36, which makes 41.
    EXPECT_EQ(id.size(), 41);
    EXPECT_EQ(stored(store, Key::kAnonymousIdKey), Id(id));

    // With reads failing, the same id has to come from memory; a fresh one would raise the count
    // of taken UUIDs to 2.
    store.failReads(true);
    EXPECT_EQ(identity.getOrCreateAnonymousId(), id);
    EXPECT_EQ(uuids.taken, 1);
}

TEST(AnalyticsIdentityServiceTest, StoredIdentitiesAreReadOnceAndKept)
{
    test::MemoryPreferenceStore store;
    ASSERT_TRUE(store.set(Key::kAnonymousIdKey, u"anon_from_last_run"_qs).ok());
    ASSERT_TRUE(store.set(Key::kDistinctIdKey, u"user-1"_qs).ok());
    UuidScript uuids;
    AnalyticsIdentityService identity(store, uuids.generator());

    EXPECT_EQ(identity.getOrCreateAnonymousId(), u"anon_from_last_run"_qs);
    EXPECT_EQ(identity.getAnalyticsDistinctId(), Id(u"user-1"_qs));

    store.failReads(true);
    EXPECT_EQ(identity.getOrCreateAnonymousId(), u"anon_from_last_run"_qs);
    EXPECT_EQ(identity.getAnalyticsDistinctId(), Id(u"user-1"_qs));
    EXPECT_EQ(uuids.taken, 0);
}

TEST(AnalyticsIdentityServiceTest, DistinctIdIsTrimmedAndBlankIdsChangeNothing)
{
    test::MemoryPreferenceStore store;
    UuidScript uuids;
    AnalyticsIdentityService identity(store, uuids.generator());
    EXPECT_EQ(identity.getAnalyticsDistinctId(), std::nullopt);

    // Surrounding spaces and the newline go, leaving user-7. The two blank ids that follow must
    // neither clear nor replace it, in memory or in the store.
    identity.setAnalyticsDistinctId(u"  user-7 \n"_qs);
    identity.setAnalyticsDistinctId(u"   "_qs);
    identity.setAnalyticsDistinctId(u""_qs);

    EXPECT_EQ(identity.getAnalyticsDistinctId(), Id(u"user-7"_qs));
    EXPECT_EQ(stored(store, Key::kDistinctIdKey), Id(u"user-7"_qs));
    // A later run finds it.
    EXPECT_EQ(AnalyticsIdentityService(store, uuids.generator()).getAnalyticsDistinctId(), Id(u"user-7"_qs));
}

TEST(AnalyticsIdentityServiceTest, LogoutForgetsTheUserAndRotatesTheAnonymousId)
{
    test::MemoryPreferenceStore store;
    UuidScript uuids;
    AnalyticsIdentityService identity(store, uuids.generator());
    const QString before = identity.getOrCreateAnonymousId();
    identity.setAnalyticsDistinctId(u"user-7"_qs);

    identity.resetForLogout();

    EXPECT_EQ(identity.getAnalyticsDistinctId(), std::nullopt);
    EXPECT_EQ(stored(store, Key::kDistinctIdKey), std::nullopt);
    // The store is looked at after this call, so the test holds whether the second id is made at
    // logout or when it is next asked for.
    const QString after = identity.getOrCreateAnonymousId();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, uuids.anonymousId(1));
    EXPECT_EQ(stored(store, Key::kAnonymousIdKey), Id(after));
}

// A store that fails is logged and the service carries on with what it holds in memory.
TEST(AnalyticsIdentityServiceTest, StoreFailuresAreLoggedNeverPassedOn)
{
    struct Case {
        const char* name;
        std::function<void(test::MemoryPreferenceStore&)> breakStore;
        std::function<void(AnalyticsIdentityService&)> act;
        QString warning;
        // What the service yields afterwards, with the store readable again.
        Id anonymousId;
        Id distinctId;
    };
    // This script serves to spell the expected first id; each case runs with its own, so each
    // starts again at index 0.
    UuidScript uuids;
    const QString first = uuids.anonymousId(0);
    // A write refused while an anonymous id is being made is expected under the same text as a
    // failed read. After a failed read of the distinct id the stored user-0 must still be found
    // later, so the failure may not be remembered as absence.
    const std::vector<Case> cases{
        {"unreadable store, anonymous id", [](auto& store) { store.failReads(true); },
         [](auto& identity) { (void)identity.getOrCreateAnonymousId(); }, u"Failed to read analytics anonymous id"_qs,
         first, u"user-0"_qs},
        {"refused anonymous id", [](auto& store) { store.refuseWrites(Key::kAnonymousIdKey); },
         [](auto& identity) { (void)identity.getOrCreateAnonymousId(); }, u"Failed to read analytics anonymous id"_qs,
         first, u"user-0"_qs},
        {"unreadable store, distinct id", [](auto& store) { store.failReads(true); },
         [](auto& identity) { (void)identity.getAnalyticsDistinctId(); }, u"Failed to read analytics distinct id"_qs,
         first, u"user-0"_qs},
        {"refused distinct id", [](auto& store) { store.refuseWrites(Key::kDistinctIdKey); },
         [](auto& identity) { identity.setAnalyticsDistinctId(u"user-1"_qs); },
         u"Failed to persist analytics distinct id"_qs, first, u"user-1"_qs},
        {"refused clearing", [](auto& store) { store.refuseWrites(Key::kDistinctIdKey); },
         [](auto& identity) { identity.clearAnalyticsDistinctId(); }, u"Failed to clear analytics distinct id"_qs,
         first, std::nullopt},
        {"refused rotation", [](auto& store) { store.refuseWrites(Key::kAnonymousIdKey); },
         [](auto& identity) { identity.rotateAnonymousId(); }, u"Failed to persist rotated analytics anonymous id"_qs,
         first, u"user-0"_qs},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::MemoryPreferenceStore store;
        ASSERT_TRUE(store.set(Key::kDistinctIdKey, u"user-0"_qs).ok());
        UuidScript script;
        AnalyticsIdentityService identity(store, script.generator());
        c.breakStore(store);
        const WarningCapture warnings;

        c.act(identity);

        ASSERT_EQ(warnings.messages().size(), 1);
        EXPECT_TRUE(warnings.messages().front().startsWith(c.warning)) << warnings.messages().front().toStdString();
        store.failReads(false);
        // No id the service made reached a failing store.
        EXPECT_EQ(stored(store, Key::kAnonymousIdKey), std::nullopt);
        // Comes after the look at the store: in the distinct-id cases this call makes the first
        // anonymous id and may write it.
        EXPECT_EQ(identity.getOrCreateAnonymousId(), c.anonymousId);
        EXPECT_EQ(identity.getAnalyticsDistinctId(), c.distinctId);
    }
}

} // namespace
} // namespace vantoro
