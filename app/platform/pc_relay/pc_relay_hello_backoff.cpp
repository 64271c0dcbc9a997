/*
 * Keeps one failure record per peer address and derives the wait from its count. Times come from
 * the caller, so all calls must use the same clock.
 */
#include "platform/pc_relay/pc_relay_hello_backoff.h"

#include <algorithm>

namespace vantoro {

namespace {

constexpr qint64 kFirstWaitMs = 1000;
constexpr qint64 kLongestWaitMs = 30'000;
constexpr qint64 kForgetAfterMs = 5 * 60'000;

} // namespace

void PcRelayHelloBackoff::failed(const QHostAddress& peer, qint64 nowMs)
{
    // Peers that went quiet are dropped, so a neighbour changing addresses cannot grow the table for good.
    m_records.removeIf([nowMs](QHash<QHostAddress, Record>::iterator entry) {
        return nowMs - entry.value().lastFailureMs >= kForgetAfterMs;
    });
    Record& record = m_records[peer];
    // The cap keeps the shift below at 15 or less, far from overflowing.
    record.failures = std::min(record.failures + 1, 16);
    record.lastFailureMs = nowMs;
    // Failures one to five wait 1, 2, 4, 8 and 16 s; the sixth would give 32 s and is cut to 30 s.
    record.blockedUntilMs = nowMs + std::min(kFirstWaitMs << (record.failures - 1), kLongestWaitMs);
}

void PcRelayHelloBackoff::paired(const QHostAddress& peer)
{
    m_records.remove(peer);
}

bool PcRelayHelloBackoff::blocks(const QHostAddress& peer, qint64 nowMs) const
{
    const auto found = m_records.constFind(peer);
    return found != m_records.cend() && nowMs < found->blockedUntilMs;
}

} // namespace vantoro
