#pragma once

#include <QHostAddress>
#include <QList>

// Where the game is served: the computer's addresses on a private network, which phones in the
// room reach and the internet does not, and loopback. Never the wildcard address, which would also
// take connections on a public address.
namespace PlayAddresses {

// IPv4 10/8, 172.16/12 and 192.168/16; IPv6 unique local (fc00::/7) and link-local (fe80::/10).
bool isPrivate(const QHostAddress& address);

// The private addresses of the interfaces that are up, link-local ones with their interface as
// scope, in the system's order.
QList<QHostAddress> privateAddresses();

// The address a phone is told to join at: the first private IPv4 address, else the first unique
// local IPv6 one (a link-local address needs a scope no browser takes), else IPv4 loopback.
QHostAddress joinAddress(const QList<QHostAddress>& privateOnes);

} // namespace PlayAddresses
