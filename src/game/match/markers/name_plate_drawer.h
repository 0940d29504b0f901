#pragma once

#include "game/ground/update/mono_behaviour.h"
#include "game/ground/widgets_fwd.h"
#include "game/player/hud/name_plate.h"

/// How name plates look.
class kx_NamePlateStyle : public engine::Asset {
public:
    static void Describe(engine::Type<kx_NamePlateStyle>& type);

    AssetRef<engine::Sprite> IndicatorIcon;
    float IndicatorIconSize = 15.0f;
    Color IndicatorColor;
};

/// Draws the indicator over a team mate. It is enabled only on those who are to carry one.
class kx_NamePlateDrawer : public kx_MonoBehaviour, public kx_NamePlate {
public:
    static void Describe(engine::Type<kx_NamePlateDrawer>& type);

    void SetName(const std::string& name) override { m_PlayerName = name; }
    void SetFinished(bool finished) override { isFinish = finished; }
    void Show(bool show) override { SetEnabled(show); }
    void OnGameFinish() { isFinish = true; }

    void OnUpdate() override;

    bool isBot = false;
    AssetRef<kx_NamePlateStyle> StylePresent;
    /// The point above the head.
    Ref<Object> positionReference;
    std::string m_PlayerName;
    /// To the rendering camera.
    float distance = 0.0f;
    bool isFinish = false;
    /// It was drawn in the last frame.
    bool isShown = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGui() override;
};
