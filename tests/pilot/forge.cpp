#include "online/realtime/network_behaviour.h"
#include "tests/pilot/pilot.h"

namespace pilot {
namespace {

/// A number stays a whole number, `{"byte": n}` is a byte; anything else is sent as text.
wire::Value ToValue(const Node& node) {
    if (const Node* byte = node.IsMap() ? node.Find("byte") : nullptr)
        return wire::Value(static_cast<std::uint8_t>(byte->AsInt()));
    return node.IsText() ? wire::Value(node.AsString()) : wire::Value(node.AsInt());
}

/// Sends the others what a modified client might: the remote "call" on the view of "object", or else the custom
/// "event". The call takes the "arguments" listed, or else the whole number "value"; the event takes the table
/// "content" of numbers and texts, as given, or else that number.
Answer Forge(const Node& request) {
    const int value = Option(request, "value", 0);
    if (const Node* call = request.Find("call")) {
        const auto view = engine::FindObject(request["object"].AsString())->GetComponent<online::NetworkView>();
        wire::Array arguments;
        if (const Node* listed = request.Find("arguments")) {
            for (const Node& argument : listed->Items()) arguments.push_back(ToValue(argument));
        } else {
            arguments.push_back(wire::Value(value));
        }
        view->CallPacked(call->AsString(), online::Target::Others, std::move(arguments));
    } else if (const Node* content = request.Find("content")) {
        wire::Table table;
        for (const auto& [key, entry] : content->Entries()) table.Set(key, ToValue(entry));
        online::Network::RaiseEvent(static_cast<std::uint8_t>(request["event"].AsInt()), table);
    } else {
        online::Network::RaiseEvent(static_cast<std::uint8_t>(request["event"].AsInt()), wire::Array{value});
    }
    Step(3);
    return {};
}

const bool registered = Register("forge", Forge);

}  // namespace
}  // namespace pilot
