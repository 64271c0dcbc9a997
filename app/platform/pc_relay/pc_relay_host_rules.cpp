/*
 * Decides whether a relay address may be used, checking the host before the port, so a bad host is
 * the error reported when both are wrong.
 */
#include "platform/pc_relay/pc_relay_host_rules.h"

#include "utils/format_error.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

namespace vantoro {

namespace {

constexpr int kLoopbackFirstPart = 127;
constexpr int kMaxPart = 255;
constexpr int kMaxPort = 65535;

bool isDottedIpv4(const QStringList& parts, bool loopbackAllowed)
{
    static const QRegularExpression decimal(u"^(0|[1-9][0-9]*)$"_qs);
    if (parts.size() != 4)
        return false;
    bool allZero = true;
    for (const QString& part : parts) {
        // Leading zeros are refused, so `010` fails. The length limit keeps long digit runs out,
        // and 256 fails the range check.
        if (!decimal.match(part).hasMatch() || part.size() > 3 || part.toInt() > kMaxPart)
            return false;
        allZero = allZero && part.toInt() == 0;
    }
    return !allZero && (loopbackAllowed || parts.first().toInt() != kLoopbackFirstPart);
}

} // namespace

PcRelayHostRules PcRelayHostRules::fromEnvironment()
{
    return {.loopbackAllowed = qEnvironmentVariable("VANTORO_RELAY_LOOPBACK") == u"1"_qs};
}

Result<void> PcRelayHostRules::validate(const QString& host, int port) const
{
    if (!isDottedIpv4(host.split(u'.'), loopbackAllowed))
        return formatError(u"PC relay host must be a non-loopback IPv4 address"_qs);
    if (port < 1 || port > kMaxPort)
        return formatError(u"PC relay port must be between 1 and 65535"_qs);
    return Ok{};
}

} // namespace vantoro
