#pragma once

#include <functional>

#include "game/prelude.h"

/// The remote control of `korvane-pilot`: one JSON command a line in, one JSON answer a line out.
namespace pilot {

using engine::Node;
using Answer = std::vector<Node::Entry>;
/// Throws to answer with an error.
using Command = Answer (*)(const Node& request);

/// Call it from a static initialiser beside the command.
bool Register(std::string_view name, Command command);

/// Runs frames of 1/60 s. In a journey every other player and the server run them too.
void Step(int frames = 1);
/// Steps until the condition holds, for at most that many game seconds.
bool StepUntil(const std::function<bool()>& condition, float seconds);

/// The request's value for that key, or the fallback.
template <class T>
T Option(const Node& request, std::string_view key, T fallback) {
    const Node* value = request.Find(key);
    return value ? engine::Read<T>(*value) : fallback;
}

}  // namespace pilot
