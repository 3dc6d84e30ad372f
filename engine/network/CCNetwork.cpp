/*
 * Looks no further than the machine's interface list and its name resolver: one fitting interface
 * ends the search, and a host counts as reachable once its name resolves, with no connection
 * tried.
 */
#include "CCNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/socket.h>

bool CCNetwork::isLocalWiFiAvailable() { return isInternetConnectionAvailable(); }

bool CCNetwork::isInternetConnectionAvailable()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (ifaddrs* i = interfaces; i && !found; i = i->ifa_next) {
        // An interface may be listed without an address, so the pointer is tested before the
        // family is read.
        if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(interfaces);
    return found;
}

bool CCNetwork::isHostNameReachable(const char* hostName)
{
    if (!hostName || !*hostName) return false;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(hostName, nullptr, &hints, &found) != 0) return false;
    freeaddrinfo(found);
    return true;
}
