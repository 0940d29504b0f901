/*
 * Bounds the slots that unfinished handshakes hold in an ENet host. Watch scans the slots, notes
 * when each handshake was first seen and rebuilds the count; Admit works from those notes between
 * scans.
 */
#include "wire/transport/handshake_guard.h"

namespace wire {
namespace {

bool IsHalfOpen(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
}

}  // namespace

void HandshakeGuard::Watch(ENetHost& host, enet_uint32 now) {
    // 0 marks a free slot, so a handshake first seen at that time is counted from a millisecond later.
    now |= 1;
    halfOpen_ = 0;
    overdue_.clear();
    for (std::size_t slot = 0; slot < host.peerCount; ++slot) {
        const ENetPeer& peer = host.peers[slot];
        if (!IsHalfOpen(peer)) {
            since_[slot] = 0;
            continue;
        }
        if (since_[slot] == 0 || connectIds_[slot] != peer.connectID) {
            since_[slot] = now;
            connectIds_[slot] = peer.connectID;
        }
        ++halfOpen_;
        if (now - since_[slot] >= kHandshakeMs) overdue_.push_back(slot);
    }
    if (halfOpen_ <= kCalmHalfOpen) return;
    for (const std::size_t slot : overdue_) {
        enet_peer_reset(&host.peers[slot]);
        since_[slot] = 0;
    }
    halfOpen_ -= overdue_.size();
}

bool HandshakeGuard::Admit(ENetHost& host) {
    if (halfOpen_ < kMaxHalfOpen) {
        ++halfOpen_;
        return true;
    }
    for (;;) {
        std::size_t oldest = since_.size();
        for (std::size_t slot = 0; slot < since_.size(); ++slot) {
            // Unsigned differences survive the clock's wrap: 0xFFFFFF01 - 0x101 is 0xFFFFFE00,
            // above half the range, so the first is older.
            if (since_[slot] != 0 && (oldest == since_.size() || since_[slot] - since_[oldest] > 1u << 31)) {
                oldest = slot;
            }
        }
        if (oldest == since_.size()) return false;
        // Clearing the mark takes the slot out of the next search, so the loop is sure to end.
        since_[oldest] = 0;
        ENetPeer& peer = host.peers[oldest];
        // The slot may have changed since the scan. The count stays, as the newcomer replaces the
        // one reset.
        if (IsHalfOpen(peer) && peer.connectID == connectIds_[oldest]) {
            enet_peer_reset(&peer);
            return true;
        }
    }
}

}  // namespace wire
