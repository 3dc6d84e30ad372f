#ifndef QV_CCNETWORK_H
#define QV_CCNETWORK_H

// Whether the machine can reach the network, for scripts that decide between online and offline play. The answers
// are a hint taken now: a request may still fail a moment later.
class CCNetwork {
public:
    // True when an interface other than loopback is up and has an address (on the desktop, any such interface counts
    // as local Wi-Fi).
    static bool isLocalWiFiAvailable();
    static bool isInternetConnectionAvailable();
    // True when the name resolves to an address. Resolving may take a while; call it before a screen opens, not per
    // frame. A null or empty name is false.
    static bool isHostNameReachable(const char* hostName);
};

#endif
