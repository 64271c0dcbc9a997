/*
 * Lists the system's network interfaces and picks the one IPv4 address to bind. The listing copies
 * each interface into a plain struct, so the choice depends only on the list it is given. The
 * choice drops unsuitable interfaces first, then ranks their private addresses by interface type
 * and keeps a public one in reserve.
 */
#include "platform/pc_relay/pc_relay_network_interface.h"

#include <algorithm>

namespace vantoro {

namespace {

bool isContainerBridge(const QString& name)
{
    // The dash counts: br-1a2b is skipped, while a bridge named br0 stays eligible.
    return name == u"docker0"_qs || name.startsWith(u"br-"_qs) || name.startsWith(u"veth"_qs);
}

bool isReachable(const PcRelayNetworkInterface& interface)
{
    const auto flags = interface.flags;
    return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
        && !flags.testFlag(QNetworkInterface::IsLoopBack) && !flags.testFlag(QNetworkInterface::IsPointToPoint)
        && !isContainerBridge(interface.name);
}

bool isPrivate(const QHostAddress& address)
{
    for (const auto& [network, prefix] : {std::pair{QHostAddress(u"10.0.0.0"_qs), 8},
                                          std::pair{QHostAddress(u"172.16.0.0"_qs), 12},
                                          std::pair{QHostAddress(u"192.168.0.0"_qs), 16}}) {
        if (address.isInSubnet(network, prefix))
            return true;
    }
    return false;
}

int typeRank(QNetworkInterface::InterfaceType type)
{
    if (type == QNetworkInterface::Wifi)
        return 0;
    return type == QNetworkInterface::Ethernet ? 1 : 2;
}

} // namespace

QList<PcRelayNetworkInterface> systemPcRelayNetworkInterfaces()
{
    QList<PcRelayNetworkInterface> listed;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        PcRelayNetworkInterface entry{.name = interface.name(), .type = interface.type(), .flags = interface.flags()};
        for (const QNetworkAddressEntry& address : interface.addressEntries()) {
            // An interface whose addresses are all dropped here is still listed, with an empty
            // address list.
            if (address.ip().protocol() == QAbstractSocket::IPv4Protocol && !address.ip().isLinkLocal())
                entry.ipv4Addresses.append(address.ip());
        }
        listed.append(std::move(entry));
    }
    return listed;
}

std::optional<QHostAddress> choosePcRelayBindAddress(const QList<PcRelayNetworkInterface>& interfaces)
{
    std::optional<QHostAddress> firstPublic;
    std::optional<std::pair<int, QHostAddress>> bestPrivate;
    for (const PcRelayNetworkInterface& interface : interfaces) {
        if (!isReachable(interface))
            continue;
        for (const QHostAddress& address : interface.ipv4Addresses) {
            if (address.isLoopback())
                continue;
            if (!isPrivate(address)) {
                // Only remembered: the scan goes on, because a private address found later still
                // wins.
                if (!firstPublic)
                    firstPublic = address;
                continue;
            }
            const int rank = typeRank(interface.type);
            if (!bestPrivate || rank < bestPrivate->first)
                bestPrivate = std::pair{rank, address};
        }
    }
    if (bestPrivate)
        return bestPrivate->second;
    return firstPublic;
}

} // namespace vantoro
