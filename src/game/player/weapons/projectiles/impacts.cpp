/*
 * Decides which layers can stop a shot and places pooled effects on the surfaces that it hits.
 * ShowDecal and ShowBlood check their setting first, then pass a pool name and a rotation to Show,
 * which hangs the effect on the object that was hit. IgnoreShooter deals with colliders alone.
 */
#include "game/player/weapons/projectiles/impacts.h"

#include "engine/physics/physics.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/utility/object_pooling.h"

namespace Impacts {
namespace {

constexpr std::pair<std::string_view, std::string_view> DecalOfTag[] = {
    {"Metal", "decalm"}, {"Wood", "decalw"}, {"Concrete", "decalc"}, {"Dirt", "decals"}, {"Water", "decalwt"}};

// Without a pooling instance, or when it hands out nothing, no effect appears. As a child, the
// effect moves along with the object that was hit.
void Show(std::string_view pool, const engine::RaycastHit& hit, const Quaternion& rotation) {
    const Ref<kx_ObjectPooling> pools = kx_ObjectPooling::Instance();
    const Ref<Object> effect = pools ? pools->Instantiate(pool, hit.point, rotation) : nullptr;
    if (effect && hit.object) effect->SetParent(hit.object);
}

}  // namespace

engine::LayerMask SolidLayers() {
    static const engine::LayerMask solid =
        ~engine::LayerMask::Of({"Ignore Raycast", "UI", "Weapons", "Projectile", "Item", "PlayerClip", "Preview"});
    return solid;
}

void ShowDecal(const engine::RaycastHit& hit) {
    if (!PropertiesKeys::GetBool(PropertiesKeys::UserSettings::BulletDecals)) return;
    std::string_view pool = "decal";
    // A surface with none of these tags keeps the plain "decal".
    for (const auto& [tag, name] : DecalOfTag) {
        if (hit.object->HasTag(tag)) pool = name;
    }
    Show(pool, hit, engine::LookRotation(hit.normal));
}

void ShowBlood(const engine::RaycastHit& hit) {
    if (kx_GameData::Instance()->ShowBlood) Show("blood", hit, engine::FromToRotation(engine::Axis::Up, hit.normal));
}

void IgnoreShooter(Object& projectile, Ref<Object> shooter) {
    const Ref<engine::Collider> own = projectile.GetComponent<engine::Collider>();
    if (!own || !shooter) return;
    for (const auto& other : shooter->GetComponentsInChildren<engine::Collider>()) {
        engine::Physics::IgnoreCollision(*own, *other);
    }
}

}  // namespace Impacts
