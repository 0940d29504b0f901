#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/world/bullet_math.h"
#include "engine/physics/world/shape.h"

namespace engine::physics {

/// Mobile: a character controller, or a solid collider of a rigid body.
enum class Role { Fixed, Mobile, Trigger };

/// What the physics world knows of an enabled collider. All but `collider` is as of the last Refresh.
struct Proxy {
    Collider* collider = nullptr;
    Shape shape;
    Ref<Rigidbody> body;
    int layer = 0;
    Role role = Role::Fixed;
    btDbvtNode* leaf = nullptr;
    /// The centre of its bounds at the last refresh.
    Vector3 center{0.0f};
    /// More than its pose has changed: for the index, and for the simulation.
    bool redefined = true, redefinedForSimulation = true;
    /// Its places in the two lists of changes, or -1.
    int staleSlot = -1, unsimulatedSlot = -1;
};

/// Finds colliders by place. A change is only noted, and dealt with by the next search.
class ColliderIndex {
public:
    void NoteChange(Proxy& proxy);
    void Remove(Proxy& proxy);
    void Refresh();

    /// Visits the proxies of that role whose bounds the sweep touches. The visitor may shorten the sweep, and must not
    /// change any collider.
    template <class Visit>
    void Search(Role role, const Sweep& sweep, Visit&& visit) {
        if (!stale_.empty()) Refresh();
        Walk(Tree(role).m_root, sweep, visit);
    }

    template <class Visit>
    void Search(Triggers triggers, const Sweep& sweep, Visit&& visit) {
        Search(Role::Fixed, sweep, visit);
        Search(Role::Mobile, sweep, visit);
        if (triggers == Triggers::Include) Search(Role::Trigger, sweep, visit);
    }

    /// The layers of the mobile colliders in the index, as of the last search.
    LayerMask MobileLayers() const;

    /// Visits every trigger and mobile collider whose bounds meet.
    void ForEachTriggerPair(const std::function<void(Proxy& trigger, Proxy& visitor)>& visit);
    /// Visits the proxies that have changed since the last call.
    void TakeChanges(const std::function<void(Proxy&)>& visit);

private:
    btDbvt& Tree(Role role) { return trees_[static_cast<size_t>(role)]; }
    void Update(Proxy& proxy);
    void Uproot(Proxy& proxy);

    template <class Visit>
    static void Walk(const btDbvtNode* node, const Sweep& sweep, Visit& visit) {
        if (!node || !sweep.Touches(FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs()))) return;
        if (node->isleaf()) return visit(*static_cast<Proxy*>(node->data));
        Walk(node->childs[0], sweep, visit);
        Walk(node->childs[1], sweep, visit);
    }

    std::array<btDbvt, 3> trees_;
    std::vector<Proxy*> stale_, unsimulated_;
    std::array<int, Layers::Count> mobileOnLayer_{};
};

}  // namespace engine::physics
