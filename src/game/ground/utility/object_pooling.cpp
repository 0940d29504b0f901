/*
 * Builds named rings of inactive copies and hands them out in turn, so that short-lived objects
 * are reused instead of created and destroyed. The lists set on the component are registered on
 * creation, and other code may add pools through RegisterObject; a name has to be registered
 * before Instantiate can serve it.
 */
#include "game/ground/utility/object_pooling.h"

void kx_ObjectPooling::PreRegister::Describe(engine::Type<PreRegister>& type) {
    type.Field("Name", &PreRegister::Name).Field("Prefab", &PreRegister::Prefab).Field("Lenght", &PreRegister::Lenght);
}

void kx_ObjectPooling::Describe(engine::Type<kx_ObjectPooling>& type) {
    type.Field("RegistreOnStart", &kx_ObjectPooling::RegistreOnStart);
}

Ref<kx_ObjectPooling> kx_ObjectPooling::Instance() {
    return engine::Singleton<kx_ObjectPooling>();
}

void kx_ObjectPooling::OnCreate() {
    // Further components on the same object add their lists to the first one's pools.
    const auto pools = GetComponent<kx_ObjectPooling>();
    for (const PreRegister& entry : RegistreOnStart) pools->RegisterObject(entry.Name, entry.Prefab, entry.Lenght);
}

void kx_ObjectPooling::RegisterObject(const std::string& name, Ref<Object> prefab, int count) {
    if (!prefab) {
        Log::Warning("Can't pooled the prefab for: {} because the prefab has not been assigned.", name);
        return;
    }
    PoolObject pool{name, prefab};
    // A count of 0 or less still makes one copy, since Instantiate indexes the list and takes a
    // remainder by its size.
    for (int index = 0; index < std::max(count, 1); ++index) pool.PoolList.Add(MakeCopy(prefab));
    poolObjectList_.Add(std::move(pool));
}

Ref<Object> kx_ObjectPooling::MakeCopy(Ref<Object> prefab) {
    return engine::Instantiate(prefab, {.parent = Self(), .prepare = [](Object& copy) { copy.SetActive(false); }});
}

Ref<Object> kx_ObjectPooling::Instantiate(std::string_view objectName, const Vector3& position,
                                          const Quaternion& rotation) {
    PoolObject* pool = poolObjectList_.Find([&](const PoolObject& candidate) { return candidate.Name == objectName; });
    if (!pool) {
        Log::Error("Object {} has not been register for pooling.", objectName);
        return {};
    }
    Ref<Object>& slot = pool->PoolList[pool->CurrentPool];
    // A copy that was destroyed while in use is replaced here, so the ring keeps its size.
    if (!slot) slot = MakeCopy(pool->Prefab);
    const Ref<Object> copy = slot;
    // With three copies the positions run 0, 1, 2, 0; a longer list means more time before a copy
    // is taken back from its last use.
    pool->CurrentPool = (pool->CurrentPool + 1) % pool->PoolList.Count();

    // The copy may still be active from its last use. Switching it off first makes the activation
    // below a real change, and the move happens while it is inactive.
    copy->SetActive(false);
    copy->SetPose(position, rotation);
    copy->SetActive(true);
    return copy;
}

REGISTER_COMPONENT(kx_ObjectPooling);
