#pragma once

struct _ENetHost;

namespace wire {

/// Makes the host disconnect a peer that announces a packet over the host's maximum size, or in more fragments than its
/// size can need. The library alone would ignore the first for ever, and reserve memory for every fragment of the
/// second.
void GuardAgainstBadFragments(_ENetHost& host);

}  // namespace wire
