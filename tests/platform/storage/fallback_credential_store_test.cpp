#include "platform/credentials/fallback_credential_store.h"
#include "support/memory_credential_store.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;

struct Fixture {
    test::MemoryCredentialStore* primary;
    FallbackCredentialStore store;

    Fixture()
        : Fixture(std::make_unique<test::MemoryCredentialStore>())
    {
    }

private:
    explicit Fixture(std::unique_ptr<test::MemoryCredentialStore> owned)
        : primary(owned.get())
        , store(std::move(owned))
    {
    }
};

TEST(FallbackCredentialStoreTest, UsesThePrimaryStoreWhenThere)
{
    Fixture f;
    ASSERT_TRUE(runTask(f.store.write(u"TOKEN"_qs, u"secret"_qs)).ok());
    EXPECT_EQ(f.primary->secrets().value(u"TOKEN"_qs), u"secret"_qs);
    EXPECT_EQ(runTask(f.store.read(u"TOKEN"_qs)).value(), u"secret"_qs);
    ASSERT_TRUE(runTask(f.store.remove(u"TOKEN"_qs)).ok());
    EXPECT_FALSE(runTask(f.store.read(u"TOKEN"_qs)).value().has_value());
}

TEST(FallbackCredentialStoreTest, WithoutAStoreSecretsLiveInMemoryForTheRun)
{
    Fixture f;
    f.primary->setUnavailable(true);

    ASSERT_TRUE(runTask(f.store.write(u"TOKEN"_qs, u"secret"_qs)).ok());
    EXPECT_EQ(runTask(f.store.read(u"TOKEN"_qs)).value(), u"secret"_qs);
    EXPECT_TRUE(f.primary->secrets().isEmpty());

    ASSERT_TRUE(runTask(f.store.remove(u"TOKEN"_qs)).ok());
    EXPECT_FALSE(runTask(f.store.read(u"TOKEN"_qs)).value().has_value());
}

TEST(FallbackCredentialStoreTest, ARefusalIsAnErrorNotAFallback)
{
    Fixture f;
    f.primary->setRefusing(true);

    const auto written = runTask(f.store.write(u"TOKEN"_qs, u"secret"_qs));
    ASSERT_TRUE(written.error());
    EXPECT_TRUE(dynamic_cast<const StorageException*>(written.failure().get()));
    EXPECT_TRUE(runTask(f.store.read(u"TOKEN"_qs)).error());
}

} // namespace
} // namespace vantoro
