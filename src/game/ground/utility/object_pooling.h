#pragma once

#include "game/prelude.h"

/// The match scene's named pools of short-lived objects. A pool is a ring: a copy is handed out again when its turn
/// comes, whether or not its last use has ended.
class kx_ObjectPooling : public engine::Component {
public:
    struct PreRegister {
        static void Describe(engine::Type<PreRegister>& type);

        std::string Name;
        Ref<Object> Prefab;
        int Lenght = 1;
    };

    static void Describe(engine::Type<kx_ObjectPooling>& type);
    static Ref<kx_ObjectPooling> Instance();

    void RegisterObject(const std::string& name, Ref<Object> prefab, int count);
    /// The pool's next copy, placed and freshly enabled. An unknown name logs an error and gives none.
    Ref<Object> Instantiate(std::string_view objectName, const Vector3& position, const Quaternion& rotation);

    List<PreRegister> RegistreOnStart;

private:
    struct PoolObject {
        std::string Name;
        Ref<Object> Prefab;
        List<Ref<Object>> PoolList = {};
        int CurrentPool = 0;
    };

    void OnCreate() override;
    Ref<Object> MakeCopy(Ref<Object> prefab);

    List<PoolObject> poolObjectList_;
};
