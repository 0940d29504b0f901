#include "game/ground/events/event_handler.h"
#include "tests/pilot/pilot.h"

namespace pilot {
namespace {

/// Gives the local player a medical kit of that "amount".
Answer Heal(const Node& request) {
    kx_EventHandler::PickUpEvent(request["amount"].AsInt());
    return {};
}

const bool registered = Register("heal", Heal);

}  // namespace
}  // namespace pilot
