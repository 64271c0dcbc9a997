#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QString>

#include <optional>

namespace vantoro {

// What the relay needs to know of one network interface to choose where to listen.
struct PcRelayNetworkInterface {
    QString name{};
    QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
    QNetworkInterface::InterfaceFlags flags{};
    QList<QHostAddress> ipv4Addresses{};
};

// The machine's interfaces in the order the system gives them.
[[nodiscard]] QList<PcRelayNetworkInterface> systemPcRelayNetworkInterfaces();

// A phone on the same network can reach it: an interface that is up and running, not loopback,
// not point-to-point and not a container bridge; private addresses first (Wi-Fi, then Ethernet,
// then the rest), else the first such address. None when there is no such address.
[[nodiscard]] std::optional<QHostAddress> choosePcRelayBindAddress(const QList<PcRelayNetworkInterface>& interfaces);

} // namespace vantoro
