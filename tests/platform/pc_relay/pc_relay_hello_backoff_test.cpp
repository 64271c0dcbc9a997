#include "platform/pc_relay/pc_relay_hello_backoff.h"

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

TEST(PcRelayHelloBackoffTest, EachFailureDoublesThePeersWaitUpToHalfAMinute)
{
    const QHostAddress neighbour(u"192.168.1.9"_qs);
    const QHostAddress phone(u"192.168.1.20"_qs);
    PcRelayHelloBackoff backoff;
    qint64 now = 0;
    // The wait that each further failure, made as soon as the peer may try again, brings.
    for (const qint64 wait : {1'000, 2'000, 4'000, 8'000, 16'000, 30'000, 30'000}) {
        backoff.failed(neighbour, now);
        EXPECT_TRUE(backoff.blocks(neighbour, now + wait - 1)) << wait;
        EXPECT_FALSE(backoff.blocks(neighbour, now + wait)) << wait;
        EXPECT_FALSE(backoff.blocks(phone, now)) << "another peer never waits for the neighbour";
        now += wait;
    }

    // Five quiet minutes: the next failure costs a second again.
    now += 5 * 60'000;
    backoff.failed(neighbour, now);
    EXPECT_FALSE(backoff.blocks(neighbour, now + 1'000));

    // A peer that pairs is forgiven at once.
    backoff.failed(phone, now);
    backoff.failed(phone, now + 1'000);
    backoff.paired(phone);
    EXPECT_FALSE(backoff.blocks(phone, now + 1'000));
}

} // namespace
} // namespace vantoro::test
