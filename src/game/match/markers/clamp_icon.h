#pragma once

#include <optional>

#include "game/player/hud/temp_icon.h"

/// An icon over a place in the world that stays inside the screen's edges.
class kx_ClampIcon : public engine::Component, public kx_TempIcon {
public:
    static void Describe(engine::Type<kx_ClampIcon>& type);

    /// Where the rendering camera sees the point, in pixels from the top left; none when it is behind the camera.
    static std::optional<Vector2> ToScreen(const Vector3& point);
    static Vector2 KeepOnScreen(Vector2 pixels);
    /// For use in OnGui. `side` grows with the rest of the interface.
    static void Draw(const AssetRef<engine::Sprite>& icon, Vector2 centre, float side, Color color);
    /// Draws an icon over the point, kept inside the screen.
    static void DrawClamped(const AssetRef<engine::Sprite>& icon, const Vector3& point, float side, Color color);

    /// Shows the icon for `time` seconds; then the object is switched off if it is pooled, else destroyed.
    void SetTempIcon(AssetRef<engine::Sprite> icon, float time, int side) override;

    /// It is hidden while a menu is open.
    bool isStatic = true;
    bool isPooled = false;
    AssetRef<engine::Sprite> Icon;
    Vector3 Offset{0.0f};
    float size = 50.0f;
    Color m_Color;

private:
    void OnGui() override;
};
