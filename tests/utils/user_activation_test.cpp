/*
 * Checks that a press granted to UserActivation can be consumed once and only within its lifetime,
 * with times passed in as plain milliseconds.
 */
#include "utils/user_activation.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The lifetime's last millisecond still counts. A late attempt also discards the press, so trying
// again at 2002, well inside the lifetime, fails.
TEST(UserActivationTest, APressCountsOnceAndOnlyForAShortWhile)
{
    UserActivation activation;
    EXPECT_FALSE(activation.consume(1000)) << "no press yet";

    activation.grant(1000);
    EXPECT_TRUE(activation.consume(1000 + UserActivation::kLifetimeMs));
    EXPECT_FALSE(activation.consume(1000 + UserActivation::kLifetimeMs)) << "the same press again";

    activation.grant(2000);
    EXPECT_FALSE(activation.consume(2001 + UserActivation::kLifetimeMs)) << "a press too long ago";
    EXPECT_FALSE(activation.consume(2002)) << "an expired press is gone";

    // A later press replaces the earlier one.
    activation.grant(3000);
    activation.grant(9000);
    EXPECT_TRUE(activation.consume(9000 + UserActivation::kLifetimeMs));
}

} // namespace
} // namespace vantoro
