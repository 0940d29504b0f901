/*
 * Answers requests in this process by running the room logic for a single player. Handle and Enter
 * add their own replies to replies_, and the room's encoded ones join them through Deliver.
 */
#include "online/realtime/offline_service.h"

namespace online {

std::vector<wire::Reply> OfflineService::Handle(wire::Request request, const std::string& userId, double now) {
    if (const auto* enter = std::get_if<wire::EnterRoom>(&request)) {
        Enter(*enter, userId, now);
    } else if (std::holds_alternative<wire::LeaveRoom>(request)) {
        room_.reset();
        replies_.push_back(wire::LeaveRoom{});
    } else if (room_) {
        room_->Handle(actor_, std::move(request), now);
    }
    // Empties the list as it returns it, so no reply is handed out twice.
    return std::exchange(replies_, {});
}

void OfflineService::Enter(const wire::EnterRoom& request, const std::string& userId, double now) {
    using wire::EnterMode;
    using wire::RoomError;
    if (!wire::RoomLogic::IsValid(request)) {
        replies_.push_back(wire::EnterRefused{request.mode, RoomError::InvalidRequest});
    } else if (request.mode == EnterMode::Join) {
        // There are no other players' rooms to find, so only Create and JoinOrCreate can succeed.
        replies_.push_back(wire::EnterRefused{request.mode, RoomError::NotFound});
    } else if (request.mode == EnterMode::JoinRandom) {
        replies_.push_back(wire::EnterRefused{request.mode, RoomError::NoMatch});
    } else {
        // Replaces any earlier room; later requests need the actor number kept here.
        actor_ = room_.emplace(request.name, request.options, now).Enter(*this, userId, request, now);
    }
}

void OfflineService::Deliver(std::span<const std::uint8_t> reply, wire::Delivery) {
    if (std::optional<wire::Reply> decoded = wire::DecodeReply(reply)) replies_.push_back(std::move(*decoded));
}

}  // namespace online
