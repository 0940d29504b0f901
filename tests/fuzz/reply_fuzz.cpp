// The client's side: replies, the states inside them, and the server's description of itself.
#include <cstdlib>

#include "tests/fuzz/message_seeds.h"
#include "wire/server_info.h"
#include "wire/view_states.h"

namespace {

void ReadReply(std::span<const std::uint8_t> bytes) {
    std::optional<wire::Reply> reply = wire::DecodeReply(bytes);
    if (!reply) return;
    // The second encoding is compared with the first and not with the input, which may hold the
    // same reply in another form. If the first encoding cannot be decoded, value() throws, and
    // that ends the run just as the abort does.
    const wire::Bytes again = wire::EncodeReply(*reply);
    if (wire::EncodeReply(wire::DecodeReply(again).value()) != again) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span bytes(data, size);
    ReadReply(bytes);
    wire::ByteReader input(bytes);
    // The same bytes serve again, now as instructions for altering a well-formed reply.
    ReadReply(fuzz::Mutated(fuzz::ReplySeeds(), input));
    for (const wire::ViewState& state : wire::SplitViewStates(bytes)) {
        if (const auto values = wire::UnpackState(state.packed)) wire::Value(*values).ToString();
    }
    wire::ServerInfo::FromJson({reinterpret_cast<const char*>(data), size});
    return 0;
}
