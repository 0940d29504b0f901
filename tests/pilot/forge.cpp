#include "online/realtime/network_behaviour.h"
#include "tests/pilot/pilot.h"

namespace pilot {
namespace {

/// A table of texts, with the keys and values as given.
wire::Table TableOf(const Node& content) {
    wire::Table table;
    for (const auto& [key, value] : content.Entries()) table.Set(key, value.AsString());
    return table;
}

/// Sends the others what a modified client might: the remote "call" on the view of "object", or else the custom
/// "event", with the whole number "value" or the table of texts "content".
Answer Forge(const Node& request) {
    const int value = Option(request, "value", 0);
    if (const Node* call = request.Find("call")) {
        const auto view = engine::FindObject(request["object"].AsString())->GetComponent<online::NetworkView>();
        view->Call(call->AsString(), online::Target::Others, value);
    } else if (const Node* content = request.Find("content")) {
        online::Network::RaiseEvent(static_cast<std::uint8_t>(request["event"].AsInt()), TableOf(*content));
    } else {
        online::Network::RaiseEvent(static_cast<std::uint8_t>(request["event"].AsInt()), wire::Array{value});
    }
    Step(3);
    return {};
}

const bool registered = Register("forge", Forge);

}  // namespace
}  // namespace pilot
