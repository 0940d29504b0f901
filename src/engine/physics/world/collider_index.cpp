#include "engine/physics/world/collider_index.h"

#include "engine/physics/character_controller.h"

namespace engine::physics {
namespace {

/// The bounds of a collider that has moved are this much larger, so that small moves leave the tree alone.
constexpr float MovingMargin = 0.15f;
/// They also reach ahead as far as the collider would go in this many more refreshes at its last speed, a hit box
/// carried by a running bot among them, up to a limit that keeps a teleported collider's bounds small.
constexpr float LookAheadRefreshes = 4.0f, LongestLookAhead = 1.0f;
constexpr float FixedMargin = 1e-3f;
/// A tree that gets this many new leaves at once, as a scene loads, is rebuilt in balance.
constexpr int RebuildAfterInserts = 64;
constexpr int SmallBranch = 4;

void Enlist(std::vector<Proxy*>& list, int Proxy::*slot, Proxy& proxy) {
    if (proxy.*slot >= 0) return;
    proxy.*slot = static_cast<int>(list.size());
    list.push_back(&proxy);
}

void Unlist(std::vector<Proxy*>& list, int Proxy::*slot, Proxy& proxy) {
    if (proxy.*slot < 0) return;
    list[proxy.*slot] = list.back();
    list.back()->*slot = proxy.*slot;
    list.pop_back();
    proxy.*slot = -1;
}

Role RoleOf(const Proxy& proxy) {
    if (proxy.collider->IsTrigger()) return Role::Trigger;
    return proxy.body || dynamic_cast<CharacterController*>(proxy.collider) ? Role::Mobile : Role::Fixed;
}

}  // namespace

void ColliderIndex::NoteChange(Proxy& proxy) {
    Enlist(stale_, &Proxy::staleSlot, proxy);
    Enlist(unsimulated_, &Proxy::unsimulatedSlot, proxy);
}

void ColliderIndex::Remove(Proxy& proxy) {
    Unlist(stale_, &Proxy::staleSlot, proxy);
    Unlist(unsimulated_, &Proxy::unsimulatedSlot, proxy);
    Uproot(proxy);
}

void ColliderIndex::Uproot(Proxy& proxy) {
    if (!proxy.leaf) return;
    Tree(proxy.role).remove(std::exchange(proxy.leaf, nullptr));
    if (proxy.role == Role::Mobile) --mobileOnLayer_[proxy.layer];
}

LayerMask ColliderIndex::MobileLayers() const {
    LayerMask layers;
    for (int layer = 0; layer < Layers::Count; ++layer) {
        if (mobileOnLayer_[layer] > 0) layers = layers | LayerMask::Only(layer);
    }
    return layers;
}

void ColliderIndex::Refresh() {
    btDbvt& fixed = Tree(Role::Fixed);
    const int leavesBefore = fixed.m_leaves;
    while (!stale_.empty()) {
        Proxy& proxy = *stale_.back();
        Unlist(stale_, &Proxy::staleSlot, proxy);
        Update(proxy);
    }
    if (fixed.m_leaves - leavesBefore >= RebuildAfterInserts) fixed.optimizeTopDown(SmallBranch);
}

void ColliderIndex::Update(Proxy& proxy) {
    if (std::exchange(proxy.redefined, false)) {
        Uproot(proxy);
        proxy.body = proxy.collider->AttachedRigidbody();
        proxy.layer = proxy.collider->Self().Layer();
        proxy.role = RoleOf(proxy);
    }
    proxy.shape = proxy.collider->WorldShape();
    const Bounds bounds = proxy.shape.WorldBounds();
    btDbvt& tree = Tree(proxy.role);
    // One bad pose would poison the bounds of the whole tree.
    if (!IsFinite(bounds.min) || !IsFinite(bounds.max)) {
        Uproot(proxy);
        return;
    }
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(bounds.min - FixedMargin), ToBullet(bounds.max + FixedMargin));
    const Vector3 center = bounds.Center();
    if (proxy.leaf) {
        const Vector3 ahead = ClampLength((center - proxy.center) * LookAheadRefreshes, LongestLookAhead);
        tree.update(proxy.leaf, volume, ToBullet(ahead), MovingMargin);
    } else {
        proxy.leaf = tree.insert(volume, &proxy);
        if (proxy.role == Role::Mobile) ++mobileOnLayer_[proxy.layer];
    }
    proxy.center = center;
}

void ColliderIndex::ForEachTriggerPair(const std::function<void(Proxy&, Proxy&)>& visit) {
    struct Forwarder : btDbvt::ICollide {
        explicit Forwarder(const std::function<void(Proxy&, Proxy&)>& visitor) : visit(visitor) {}
        using ICollide::Process;
        void Process(const btDbvtNode* trigger, const btDbvtNode* visitor) override {
            visit(*static_cast<Proxy*>(trigger->data), *static_cast<Proxy*>(visitor->data));
        }
        const std::function<void(Proxy&, Proxy&)>& visit;
    } forwarder(visit);

    btDbvt& triggers = Tree(Role::Trigger);
    const auto mayBeTrigger = [](const Proxy* proxy) { return proxy->redefined; };
    if (triggers.empty() && std::ranges::none_of(stale_, mayBeTrigger)) return;
    Refresh();
    triggers.collideTTpersistentStack(triggers.m_root, Tree(Role::Mobile).m_root, forwarder);
}

void ColliderIndex::TakeChanges(const std::function<void(Proxy&)>& visit) {
    Refresh();
    for (Proxy* proxy : unsimulated_) {
        proxy->unsimulatedSlot = -1;
        visit(*proxy);
    }
    unsimulated_.clear();
}

}  // namespace engine::physics
