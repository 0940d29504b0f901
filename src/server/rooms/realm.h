#pragma once

#include <map>
#include <random>
#include <set>
#include <unordered_map>

#include "server/session.h"

namespace server {

/// The clients that can meet each other, with their lobby, their rooms and the matchmaking between the two.
class Realm {
public:
    void Add(Session& session);
    void Remove(Session& session, double now);
    void Handle(Session& session, wire::Request request, double now);
    void Update(double now);
    bool IsDeserted() const { return visitors_.empty() && rooms_.empty(); }

private:
    struct Room {
        wire::RoomLogic logic;
        /// While it is empty.
        double closesAt = 0;
    };

    struct Visitor {
        Room* room = nullptr;
        int actor = 0;
    };

    void SetInLobby(Session& session, bool inLobby);
    void FindFriends(Session& session, const wire::FindFriends& request) const;
    std::optional<wire::RoomError> Enter(Session& session, const wire::EnterRoom& request, double now);
    Room* PickRandomRoom(const wire::Table& filter, const std::string& userId);
    void Leave(Session& session, double now);
    std::vector<wire::RoomInfo> TakeListChanges();
    wire::Counts Count() const;

    std::unordered_map<Session*, Visitor> visitors_;
    std::multimap<std::string, Session*> byUserId_;
    std::set<Session*> lobby_;
    std::map<std::string, Room> rooms_;
    /// The rooms that somebody in the lobby may have on his list.
    std::set<std::string> listed_;
    wire::Counts announcedCounts_;
    int playersInRooms_ = 0;
    std::minstd_rand random_;
};

}  // namespace server
