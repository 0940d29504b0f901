#pragma once

#include <memory>

#include "engine/assets/type.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/layers.h"

namespace engine {

namespace navigation {
class NavMeshData;
}

/// Gives the scene its navigation mesh, made from all solid colliders that belong to no rigid body, controller or
/// agent. It is built when it is first needed, so a match without bots never pays for it.
class NavMeshSurface : public Component, public NavMeshSettings {
public:
    static void Describe(Type<NavMeshSurface>& type);

    /// Builds the mesh from the colliders as they are now. Agents move over to it and keep their destinations.
    void Build();

    LayerMask layers = LayerMask::All();
    /// When it has a size, only this box about the object is covered: it keeps the mesh off distant scenery.
    Vector3 size{0.0f};

private:
    friend class navigation::NavMeshData;

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<navigation::NavMeshData> data_;
    bool built_ = false;
};

}  // namespace engine
