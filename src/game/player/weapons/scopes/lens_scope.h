#pragma once

#include "game/prelude.h"

namespace engine {
class Camera;
class Material;
class Sprite;
class Texture;
}  // namespace engine
class kx_Gun;

/// What all lens scopes share.
class kx_LensScopeSettings : public engine::Asset {
public:
    static void Describe(engine::Type<kx_LensScopeSettings>& type);
    static AssetRef<kx_LensScopeSettings> Instance();

    // What a new scope is to be made from; the game does not read these.
    engine::LayerMask ScopeCameraLayers;
    AssetRef<engine::Texture> RenderTextureTemplate;
    List<AssetRef<engine::Material>> templateScopeMaterials;

    /// Darkens the edges of the screen while aiming.
    AssetRef<engine::Sprite> vignetteTexture;
};

/// A scope on a weapon's model. While aiming, its lens shows the picture of a second camera.
class kx_LensScope : public engine::Component {
public:
    NAMED_MEMBER_ENUM(MeshDisplayMode, None, SwapOnAim, ShowAlways);
    static void Describe(engine::Type<kx_LensScope>& type);

    void OnAim(bool isAiming);
    /// Moves the scope's camera to the player's.
    void ApplyProps();

    /// Only a note: the lenses always swap.
    MeshDisplayMode meshDisplayMode = MeshDisplayMode::SwapOnAim;
    Ref<engine::Camera> RenderCamera, PlayerCamera;
    AssetRef<engine::Material> ScopeRTMaterial;
    /// The plain lens, and the one with the picture.
    Ref<Object> NormalScopeMesh, RTScopeMesh;

private:
    void OnCreate() override { OnAim(false); }
};

/// Beside a weapon that has a kx_LensScope: gives the weapon's zoom to that scope instead of the player's view.
class kx_LensScopeWeapon : public engine::Component {
public:
    static void Describe(engine::Type<kx_LensScopeWeapon>& type);

    void GetScopeSetup();

    /// The vignette's colour; its alpha is not used.
    Color UIColor{0.0f, 0.0f, 0.0f, 0.0f};
    /// The vignette's opacity now.
    float Alpha = 0.0f;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnGui() override;
    void SetAiming(bool aiming);

    Ref<kx_Gun> gun_;
    Ref<kx_LensScope> scope_;
    AssetRef<engine::Sprite> vignette_;
    bool isAiming_ = false;
};
