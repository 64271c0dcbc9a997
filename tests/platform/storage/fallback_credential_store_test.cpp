#include "platform/credentials/fallback_credential_store.h"
#include "support/memory_credential_store.h"
#include "support/pending.h"
#include "support/run_task.h"
#include "support/silent_credential_store.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;
using namespace std::chrono_literals;

template<typename Primary>
struct Fixture {
    test::VirtualClock clock;
    Primary* primary;
    FallbackCredentialStore store;

    Fixture()
        : Fixture(std::make_unique<Primary>())
    {
    }

private:
    explicit Fixture(std::unique_ptr<Primary> owned)
        : primary(owned.get())
        , store(std::move(owned), clock)
    {
    }
};

using MemoryFixture = Fixture<test::MemoryCredentialStore>;

// Lets the silent store's calls end when the test does, so no frame outlives it.
struct SilentFixture : Fixture<test::SilentCredentialStore> {
    ~SilentFixture() { primary->failAll(); }
};

TEST(FallbackCredentialStoreTest, UsesThePrimaryStoreWhenThere)
{
    MemoryFixture f;
    ASSERT_TRUE(runTask(f.store.write(u"TOKEN"_qs, u"secret"_qs)).ok());
    EXPECT_EQ(f.primary->secrets().value(u"TOKEN"_qs), u"secret"_qs);
    EXPECT_EQ(runTask(f.store.read(u"TOKEN"_qs)).value(), u"secret"_qs);
    ASSERT_TRUE(runTask(f.store.remove(u"TOKEN"_qs)).ok());
    EXPECT_FALSE(runTask(f.store.read(u"TOKEN"_qs)).value().has_value());
}

TEST(FallbackCredentialStoreTest, WithoutAStoreSecretsLiveInMemoryForTheRun)
{
    MemoryFixture f;
    f.primary->setUnavailable(true);

    ASSERT_TRUE(runTask(f.store.write(u"TOKEN"_qs, u"secret"_qs)).ok());
    EXPECT_EQ(runTask(f.store.read(u"TOKEN"_qs)).value(), u"secret"_qs);
    EXPECT_TRUE(f.primary->secrets().isEmpty());

    ASSERT_TRUE(runTask(f.store.remove(u"TOKEN"_qs)).ok());
    EXPECT_FALSE(runTask(f.store.read(u"TOKEN"_qs)).value().has_value());
}

TEST(FallbackCredentialStoreTest, ARefusalIsAnErrorNotAFallback)
{
    MemoryFixture f;
    f.primary->setRefusing(true);

    const auto written = runTask(f.store.write(u"TOKEN"_qs, u"secret"_qs));
    ASSERT_TRUE(written.error());
    EXPECT_TRUE(dynamic_cast<const StorageException*>(written.failure().get()));
    EXPECT_TRUE(runTask(f.store.read(u"TOKEN"_qs)).error());
}

TEST(FallbackCredentialStoreTest, AStoreThatDoesNotAnswerInTimeKeepsTheSecretForTheRun)
{
    SilentFixture f;
    test::Pending<Result<void>> written(f.store.write(u"TOKEN"_qs, u"secret"_qs));
    f.clock.advance(FallbackCredentialStore::kAnswerLimit - 1ms);
    EXPECT_FALSE(written.done());

    f.clock.advance(1ms);
    ASSERT_TRUE(written.done());
    EXPECT_TRUE(written.value().ok());
    // From now on the store is not asked again: every call answers at once from memory.
    EXPECT_EQ(runTask(f.store.read(u"TOKEN"_qs)).value(), u"secret"_qs);
    ASSERT_TRUE(runTask(f.store.remove(u"TOKEN"_qs)).ok());
    EXPECT_FALSE(runTask(f.store.read(u"TOKEN"_qs)).value().has_value());
    EXPECT_EQ(f.primary->calls(), 1);
}

TEST(FallbackCredentialStoreTest, AReadThatTimesOutFindsNoSecretAndALateAnswerIsDropped)
{
    SilentFixture f;
    test::Pending<Result<std::optional<QString>>> stored(f.store.read(u"TOKEN"_qs));
    f.clock.advance(FallbackCredentialStore::kAnswerLimit);
    ASSERT_TRUE(stored.done());
    ASSERT_TRUE(stored.value().ok());
    EXPECT_FALSE(stored.value().value().has_value());

    f.primary->failAll();
    EXPECT_TRUE(runTask(f.store.write(u"TOKEN"_qs, u"secret"_qs)).ok());
    EXPECT_EQ(runTask(f.store.read(u"TOKEN"_qs)).value(), u"secret"_qs);
    EXPECT_EQ(f.primary->calls(), 1);
}

} // namespace
} // namespace vantoro
