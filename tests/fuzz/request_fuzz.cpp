// The server's side: any bytes from any of three players, through the decoder and into a room. Whatever the room then
// sends must be readable, or one player could cost another his connection.
#include <cstdlib>

#include "tests/fuzz/message_seeds.h"
#include "wire/byte_io.h"
#include "wire/room/room_logic.h"

namespace {

constexpr int kPlayers = 3;

struct Member : wire::RoomMember {
    void Deliver(std::span<const std::uint8_t> reply, wire::Delivery) override {
        if (!wire::DecodeReply(reply)) std::abort();
    }
    void Expel(wire::DisconnectCause) override {}

    int actor = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Member members[kPlayers];
    wire::RoomLogic room("room", {.lobbyKeys = {"a"}, .masterKeys = {"a"}}, 0);
    for (Member& member : members) member.actor = room.Enter(member, "", {}, 0);

    for (wire::ByteReader input({data, size}); !input.AtEnd();) {
        const std::uint8_t choice = input.Byte();
        Member& member = members[choice % kPlayers];
        // Half of the choices stand for a sound request, so that the fuzzer need not find those before it can mix them.
        const std::vector<wire::Bytes>& seeds = fuzz::RequestSeeds();
        auto request =
            choice < 128 ? wire::DecodeRequest(input.Block()) : wire::DecodeRequest(fuzz::Mutated(seeds, input));
        if (!request) continue;
        if (const auto* enter = std::get_if<wire::EnterRoom>(&*request); enter && wire::RoomLogic::IsValid(*enter)) {
            room.Leave(member.actor);
            member.actor = room.Enter(member, "", *enter, 0);
        }
        room.Handle(member.actor, std::move(*request), 0);
        room.Listing();
    }
    return 0;
}
