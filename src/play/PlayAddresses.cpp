/*
 * Sorts addresses into private and public ranges, gathers the machine's private addresses from its
 * live interfaces and picks the one a phone is told to join at. privateAddresses uses isPrivate to
 * filter, and joinAddress chooses from its result by preference.
 */
#include "play/PlayAddresses.h"

#include <QNetworkInterface>

namespace PlayAddresses {

bool isPrivate(const QHostAddress& address)
{
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        return address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
               address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12) ||
               address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
    }
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        // An IPv4 address written as IPv6 is judged as IPv4 would be, never as a local range.
        return address.isUniqueLocalUnicast() || address.isLinkLocal();
    }
    return false;
}

QList<QHostAddress> privateAddresses()
{
    QList<QHostAddress> found;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        // Interfaces that are down, not running or loopback are skipped.
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = interface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            QHostAddress address = entry.ip();
            if (!isPrivate(address))
                continue;
            // A link-local address can only be reached with its interface named, so the interface
            // name becomes its scope.
            if (address.protocol() == QAbstractSocket::IPv6Protocol && address.isLinkLocal())
                address.setScopeId(interface.name());
            found.append(address);
        }
    }
    return found;
}

QHostAddress joinAddress(const QList<QHostAddress>& privateOnes)
{
    // Any private IPv4 address is preferred over every IPv6 one, whatever the order in the list.
    for (const QHostAddress& address : privateOnes) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    }
    for (const QHostAddress& address : privateOnes) {
        if (address.isUniqueLocalUnicast())
            return address;
    }
    // With no usable private address, an empty list included, phones are pointed at 127.0.0.1.
    return QHostAddress(QHostAddress::LocalHost);
}

} // namespace PlayAddresses
