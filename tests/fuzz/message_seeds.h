/*
 * Builds sample requests and replies, encodes them, and hands them to the fuzz targets as lists of
 * byte strings. SampleTable supplies the nested property values that both lists use, and Mutated
 * picks one seed and alters it as the fuzzer's own input directs. Both lists are function-local
 * statics, built at first use and shared by later calls. Mutated works on a copy, so the seeds
 * stay as they were from one run to the next.
 */
#pragma once

#include "wire/byte_io.h"
#include "wire/messages.h"
#include "wire/view_id.h"

/// Well-formed messages for the fuzzers to start from. They are made here, so they never fall behind the protocol.
namespace fuzz {

// The array sits inside a table and holds a table itself, so one value takes the codec through
// several types at three depths.
inline wire::Table SampleTable() {
    return {{"a", 1}, {"b", wire::Array{"text", 1.5f, glm::vec3(1), wire::PlayerId{1}, wire::Table{{"c", true}}}}};
}

inline const std::vector<wire::Bytes>& RequestSeeds() {
    using namespace wire;
    static const std::vector<Bytes> seeds = [] {
        std::vector<Request> requests = {Hello{},
                                         EnterRoom{.name = "room", .playerProperties = SampleTable()},
                                         SetProperties{0, SampleTable()},
                                         SetProperties{1, SampleTable(), {{"a", 1}}},
                                         AddToProperty{0, "a", 0x7fffffff},
                                         SetRoomOption{},
                                         SetNickName{0, "name"},
                                         CloseConnection{2},
                                         States{.packed = {1, 2}},
                                         Raise{CustomEvent{1, SampleTable()}, Receivers::All, Caching::RoomGlobal},
                                         Raise{CustomEvent{}, Receivers::MasterClient, Caching::Room, {2}}};
        // Each of the four view ids gives the same five requests, so 20 entries join the 11 above.
        // The ids that the requests carry are the view itself and the one after it.
        for (const int view : {1, kPlayerObjectIds.First(1), kPlayerObjectIds.First(2), kRoomObjectIds.First(1)}) {
            requests.insert(requests.end(),
                            {Raise{Instantiation{{view, view + 1}}}, Raise{Destruction{view}}, Raise{Takeover{view}},
                             RemoveBufferedCalls{view},
                             Raise{RemoteCall{view + 1, "Call", {1}}, Receivers::Others, Caching::Room}});
        }
        std::vector<Bytes> encoded;
        for (const Request& request : requests) encoded.push_back(EncodeRequest(request));
        return encoded;
    }();
    return seeds;
}

inline const std::vector<wire::Bytes>& ReplySeeds() {
    using namespace wire;
    static const std::vector<Bytes> seeds = {
        EncodeReply(Entered{.options = {.lobbyKeys = {"a"}}, .players = {{1, "name", "id", SampleTable()}}}),
        EncodeReply(RoomList{true, {{.name = "room", .properties = SampleTable()}}}),
        EncodeReply(FriendList{{{"id"}}}),
        EncodeReply(Raised{.action = Instantiation{.views = {1}, .data = {SampleTable()}}}),
        EncodeReply(Raised{.action = RemoteCall{1, "Call", {SampleTable()}}}),
        EncodeReply(ChannelMessage{"channel", "sender", "text"}),
    };
    return seeds;
}

/// One of the seeds, with a stretch of it overwritten as the input says.
inline wire::Bytes Mutated(const std::vector<wire::Bytes>& seeds, wire::ByteReader& input) {
    // The remainder keeps both picks in range for any input byte, but it needs a non-empty list
    // and a non-empty seed. The offset comes from one byte, so an overwrite starts within the
    // first 256 bytes.
    wire::Bytes bytes = seeds[input.Byte() % seeds.size()];
    std::size_t at = input.Byte() % bytes.size();
    for (const std::uint8_t byte : input.Block()) {
        // Writing past the end lengthens the message: three bytes written at offset 4 of a 5-byte
        // seed replace its last byte and append two.
        if (at == bytes.size()) bytes.emplace_back();
        bytes[at++] = byte;
    }
    return bytes;
}

}  // namespace fuzz
