/*
 * Turns refusal and disconnect codes into text: a sentence for the player, or the enumerator's own
 * spelling. Both functions return views of string literals, which last as long as the program, so
 * callers may keep them without a copy.
 */
#include "wire/room_types.h"

namespace wire {

std::string_view MessageOf(RoomError error) {
    // Without a `default`, a compiler that checks enum switches can point out an enumerator that
    // has no sentence yet.
    switch (error) {
        case RoomError::InvalidRequest:
            return "The room's name or settings are not valid.";
        case RoomError::NameTaken:
            return "A room with this name already exists.";
        case RoomError::NotFound:
            return "The room does not exist.";
        case RoomError::Full:
            return "The room is full.";
        case RoomError::Closed:
            return "The room is closed.";
        case RoomError::NoMatch:
            return "No matching room was found.";
        case RoomError::UserAlreadyInside:
            return "A player with your name is already in this room.";
        case RoomError::AlreadyInRoom:
            return "You are already in a room.";
    }
    // An enum can hold a number that has no enumerator, such as 9 here, and such a value ends up
    // at this general answer.
    return "The server refused the request.";
}

std::string_view NameOf(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::ServerUnreachable:
            return "ServerUnreachable";
        case DisconnectCause::Timeout:
            return "Timeout";
        case DisconnectCause::ServerShutdown:
            return "ServerShutdown";
        case DisconnectCause::InvalidRegion:
            return "InvalidRegion";
        case DisconnectCause::IncompatibleProtocol:
            return "IncompatibleProtocol";
        case DisconnectCause::InvalidUserId:
            return "InvalidUserId";
        case DisconnectCause::ProtocolViolation:
            return "ProtocolViolation";
        case DisconnectCause::LimitExceeded:
            return "LimitExceeded";
        case DisconnectCause::ClosedByMaster:
            return "ClosedByMaster";
        case DisconnectCause::UserIdInUse:
            return "UserIdInUse";
        case DisconnectCause::DisconnectByClientLogic:
            return "DisconnectByClientLogic";
    }
    // The numbers 11 to 14 have no enumerator, so a cause cast from 12 gives this.
    return "Unknown";
}

}  // namespace wire
