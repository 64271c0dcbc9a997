#include "platform/credentials/keychain_credential_store.h"
#include "support/run_task.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;

// Runs against the machine's Secret Service; scripts/test provides a throwaway keyring and
// says so, and then a missing store is a failure.
TEST(KeychainCredentialStoreTest, RoundTripOrReportsTheStoreMissing)
{
    const bool keyringExpected = qEnvironmentVariableIsSet("VANTORO_EXPECT_KEYRING");
    KeychainCredentialStore store(u"com.tervask.vantoro.tests"_qs);
    const QString account = u"TOKEN-"_qs + QUuid::createUuid().toString(QUuid::WithoutBraces);

    const auto written = runTask(store.write(account, u"secret-value"_qs));
    if (written.error()) {
        ASSERT_FALSE(keyringExpected) << written.failure()->toString().toStdString();
        // Without a secret service the failure must say so, so that callers can fall back.
        EXPECT_TRUE(dynamic_cast<const CredentialStoreUnavailableException*>(written.failure().get()))
            << written.failure()->toString().toStdString();
        return;
    }
    EXPECT_EQ(runTask(store.read(account)).value(), u"secret-value"_qs);
    ASSERT_TRUE(runTask(store.remove(account)).ok());
    EXPECT_FALSE(runTask(store.read(account)).value().has_value());
    EXPECT_TRUE(runTask(store.remove(account)).ok());
}

} // namespace
} // namespace vantoro
