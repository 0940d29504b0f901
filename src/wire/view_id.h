#pragma once

// A view id says what it names and who made it, so that no two clients ever pick the same one and the service can
// check a request from the id alone. Scene views lie below `kViewIdsPerActor`; above, each actor has a block of that
// many ids, split by use.
namespace wire {

constexpr int kViewIdsPerActor = 10000;

/// A run of ids inside an actor's block.
struct ViewIdRange {
    int offset = 0;
    int count = 0;

    constexpr int First(int actor) const { return actor * kViewIdsPerActor + offset; }
    constexpr bool Holds(int view) const {
        const int inBlock = view % kViewIdsPerActor;
        return view >= kViewIdsPerActor && inBlock >= offset && inBlock < offset + count;
    }
};

/// Instantiated objects that belong to their creator.
constexpr ViewIdRange kPlayerObjectIds{0, 2000};
/// Instantiated objects that belong to the room.
constexpr ViewIdRange kRoomObjectIds{2000, 7000};
/// Given by the master to views that exist on every client already.
constexpr ViewIdRange kAllocatedIds{9000, 1000};

constexpr bool IsSceneViewId(int view) {
    return view > 0 && view < kViewIdsPerActor;
}

constexpr bool IsInstantiatedViewId(int view) {
    return kPlayerObjectIds.Holds(view) || kRoomObjectIds.Holds(view);
}

/// The actor whose block holds the id.
constexpr int AllocatorOf(int view) {
    return view / kViewIdsPerActor;
}

/// The actor whom the view belongs to from the start; 0 for the room's views.
constexpr int CreatorOf(int view) {
    return kPlayerObjectIds.Holds(view) ? AllocatorOf(view) : 0;
}

}  // namespace wire
