#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"

namespace engine::physics {

/// Turns the pairs that touch in each physics step into enter, stay and exit hooks.
class TouchEvents {
public:
    /// Reports a trigger and what is inside it, or a contact as its `ownCollider` sees it. A pair may come repeatedly.
    void Report(const Collision& touch);
    /// Sends the hooks for what has changed since the last call.
    void Send();
    /// Reports the last step's contacts again, for a step in which every body slept.
    void RepeatContacts();
    /// Drops the collider's pairs without an exit.
    void Forget(const Collider& collider);

private:
    struct Pair {
        /// The two instance ids, the lower first.
        std::pair<int, int> key;
        bool trigger = false;
        bool forgotten = false;
        Collision touch;
    };
    enum class Change { Enter, Stay, Exit };

    static void Send(const Pair& pair, Change change);
    static void SendToSide(const Pair& pair, const Collision& touch, Change change);

    /// Both sorted by key once they are sent.
    std::vector<Pair> current_, previous_;
};

}  // namespace engine::physics
