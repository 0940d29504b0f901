#pragma once

#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace wire {

class HandshakeGuard;

/// Makes the host disconnect a peer that announces a packet over the host's maximum size, or in more fragments than its
/// size can need. The library alone would ignore the first for ever, and reserve memory for every fragment of the
/// second.
void GuardAgainstBadFragments(_ENetHost& host);

/// What the guard finds while a host is serviced on this thread, for the host to act on. Without one, an offender is
/// disconnected gracefully and the library reports no cause.
struct GuardFindings {
    /// Requests to connect pass through it.
    HandshakeGuard* handshakes = nullptr;
    /// Connected peers that broke the protocol, for the host to end with that cause.
    std::vector<_ENetPeer*> offenders = {};
};

/// Until the next call, the guard reports to these on this thread. Null stops it.
void ReportGuardFindings(GuardFindings* findings);

}  // namespace wire
