#include "server/rooms/room_service.h"

#include <malloc.h>

namespace server {

void RoomService::Add(Session& session) {
    const wire::Hello& hello = *session.hello;
    Realm& realm = realms_[{hello.appId, hello.gameVersion, hello.region}];
    realmOf_[&session] = &realm;
    realm.Add(session);
}

void RoomService::Remove(Session& session, double now) {
    realmOf_.extract(&session).mapped()->Remove(session, now);
}

void RoomService::Handle(Session& session, wire::Request request, double now) {
    realmOf_.at(&session)->Handle(session, std::move(request), now);
}

void RoomService::Update(double now) {
    // Changes gather for this long, so a busy room costs the lobby a few messages a second at most.
    constexpr double kUpdateInterval = 0.25;
    if (now < nextUpdateAt_) return;
    nextUpdateAt_ = now + kUpdateInterval;
    for (auto& [key, realm] : realms_) realm.Update(now);
    std::erase_if(realms_, [](const auto& entry) { return entry.second.IsDeserted(); });
    // The allocator keeps what closed rooms held for the next ones unless told otherwise, so a burst of large caches
    // would stay with the process for good.
    constexpr std::size_t kTrimBytes = 4 << 20;
    const std::size_t cached = wire::RoomCache::ProcessBytes();
    if (cached + kTrimBytes < cachedAtTrim_) malloc_trim(0);
    if (cached + kTrimBytes < cachedAtTrim_ || cached > cachedAtTrim_) cachedAtTrim_ = cached;
}

}  // namespace server
