#pragma once

#include <map>
#include <tuple>
#include <unordered_map>

#include "server/rooms/realm.h"

namespace server {

/// Sorts clients into realms, so that only those of one application, game version and region meet.
class RoomService {
public:
    /// The session must have said hello, and stay alive until `Remove`.
    void Add(Session& session);
    void Remove(Session& session, double now);
    void Handle(Session& session, wire::Request request, double now);
    /// Sends the lobbies their news and closes rooms whose time is up.
    void Update(double now);

private:
    std::map<std::tuple<std::string, std::string, std::string>, Realm> realms_;
    std::unordered_map<const Session*, Realm*> realmOf_;
    double nextUpdateAt_ = 0;
    /// What the rooms' caches held when memory was last given back, or since at most.
    std::size_t cachedAtTrim_ = 0;
};

}  // namespace server
