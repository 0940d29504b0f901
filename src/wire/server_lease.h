#pragma once

/// How a server that a game started knows that it is still wanted: each such game holds a shared lock on one file of
/// the user's, which the system releases however the game ends.
namespace wire::ServerLease {

/// Holds the lease until this process ends.
void Take();
bool IsHeldByAnyone();

}  // namespace wire::ServerLease
