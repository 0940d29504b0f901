/*
 * Looks at each datagram before ENet parses it, and swallows those that announce impossible
 * fragments. `Intercept` finds where the commands start, sends connection requests to the
 * handshake guard if there is one, and has `HasBadFragment` walk the rest. Offenders go to the
 * findings set for the thread, or are disconnected on the spot when there are none.
 */
#include "wire/transport/fragment_guard.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>

#include "wire/room_types.h"
#include "wire/transport/handshake_guard.h"

namespace wire {
namespace {

// One for each thread, so `ReportGuardFindings` must be called on the thread that services the
// host. The pointer is not owned, and its target must outlive that use.
thread_local GuardFindings* findings = nullptr;

/// Below what the smallest datagram of the protocol carries.
constexpr std::size_t kMinFragmentBytes = ENET_PROTOCOL_MINIMUM_MTU / 2;

/// Fields beyond the end of the bytes read as 0.
template <class Layout>
Layout Peek(std::span<const enet_uint8> bytes) {
    Layout layout{};
    // Copied instead of cast, because a command may start at any offset and be cut short.
    std::memcpy(&layout, bytes.data(), std::min(bytes.size(), sizeof layout));
    return layout;
}

bool HasBadFragment(std::span<const enet_uint8> commands, std::size_t maxPacketBytes) {
    while (!commands.empty()) {
        const auto command = Peek<ENetProtocol>(commands);
        const enet_uint8 number = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
        // Without a known command number there is no size to step over, so the walk ends and the
        // library judges the rest.
        if (number == ENET_PROTOCOL_COMMAND_NONE || number >= ENET_PROTOCOL_COMMAND_COUNT) break;
        std::size_t size = enet_protocol_command_size(number);
        if (number == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) {
            size += ntohs(command.sendReliable.dataLength);
        } else if (number == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE) {
            size += ntohs(command.sendUnreliable.dataLength);
        } else if (number == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) {
            size += ntohs(command.sendUnsequenced.dataLength);
        } else if (number == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT ||
                   number == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
            const std::size_t total = ntohl(command.sendFragment.totalLength);
            // The division allows for the smallest fragments, and the 1 for a remainder. With a
            // minimum MTU of 576, a fragment counts as at least 288 bytes, so a total of 1000 may
            // come in 1000 / 288 + 1 = 4 fragments.
            if (total > maxPacketBytes || ntohl(command.sendFragment.fragmentCount) > total / kMinFragmentBytes + 1)
                return true;
            size += ntohs(command.sendFragment.dataLength);
        }
        // The cap ends the walk when a command claims more data than the datagram holds.
        commands = commands.subspan(std::min(size, commands.size()));
    }
    return false;
}

/// Whether the datagram, from a sender that has no connection, asks for one.
bool AsksToConnect(std::span<const enet_uint8> commands) {
    return !commands.empty() &&
           (Peek<ENetProtocol>(commands).header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

/// 1 swallows the datagram, 0 lets the library have it.
int Intercept(ENetHost* host, ENetEvent*) {
    const std::span<const enet_uint8> datagram(host->receivedData, host->receivedDataLength);
    const enet_uint16 word = ntohs(Peek<ENetProtocolHeader>(datagram).peerID);
    // The send time is there only when its flag is set, so the commands start at one of two
    // offsets.
    const std::size_t headerBytes = word & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader)
                                                                               : offsetof(ENetProtocolHeader, sentTime);
    if (datagram.size() < headerBytes) return 0;
    const auto commands = datagram.subspan(headerBytes);
    const std::size_t slot = word & ENET_PROTOCOL_MAXIMUM_PEER_ID;
    // The highest peer id stands for a sender that has no slot yet. The mask has already removed
    // the flag and session bits.
    if (slot == ENET_PROTOCOL_MAXIMUM_PEER_ID && findings && findings->handshakes && AsksToConnect(commands)) {
        return findings->handshakes->Admit(*host) ? 0 : 1;
    }
    if (!HasBadFragment(commands, host->maximumPacketSize)) return 0;

    ENetPeer* peer = slot < host->peerCount ? &host->peers[slot] : nullptr;
    // The slot is only what the datagram claims, so the peer is held to account only if the
    // datagram came from its address and port. Otherwise the datagram is just swallowed.
    if (peer && peer->state == ENET_PEER_STATE_CONNECTED && peer->address.host == host->receivedAddress.host &&
        peer->address.port == host->receivedAddress.port) {
        if (findings) {
            // The peer stays connected until the host acts, so it may be listed more than once.
            findings->offenders.push_back(peer);
        } else {
            enet_peer_disconnect(peer, static_cast<enet_uint32>(DisconnectCause::ProtocolViolation));
        }
    }
    return 1;
}

}  // namespace

void GuardAgainstBadFragments(ENetHost& host) {
    // A host has a single intercept callback, so this replaces any that was set before.
    host.intercept = &Intercept;
}

void ReportGuardFindings(GuardFindings* report) {
    findings = report;
}

}  // namespace wire
