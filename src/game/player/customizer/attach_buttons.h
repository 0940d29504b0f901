#pragma once

#include "game/player/customizer/attachments_positions.h"

namespace engine {
class AudioClip;
class Renderer;
}  // namespace engine
class kx_Customizer;

/// A button on the weapon model in the customizer that opens the list of one mount's parts, or of the camouflages.
/// It grows and names its mount while the pointer is on it.
class kx_AttachButton : public engine::Component {
public:
    static constexpr float Growth = 2.0f;
    /// The share of the way to its target size that the button covers in a second, at most all of it in a frame.
    static constexpr float ScaleRate = 15.0f;

    static void Describe(engine::Type<kx_AttachButton>& type);

    void Highlight(bool on);
    /// Turns its picture on or off.
    void Show(bool shown);
    bool IsShown() const { return shown; }
    bool IsHighlighted() const { return highlighted; }
    /// The pointer came onto it.
    void PointerEnter();

    kx_AttachType m_Type = kx_AttachType::Suppressers;
    /// Its label, shown while it is highlighted.
    Ref<Object> TextRender;
    AssetRef<engine::AudioClip> OnEnterSound;
    Vector3 DefaultScale{1.0f}, CurrentScale{1.0f};

private:
    void OnCreate() override;
    void OnFrame() override;

    bool shown = true, highlighted = false;
};

/// The five buttons of one weapon model: one at each mount and one for the camouflage.
class kx_AttachmentsButtons : public engine::Component {
public:
    static void Describe(engine::Type<kx_AttachmentsButtons>& type);

    /// Puts each mount's button where that mount stands in the exploded view, and hides them all.
    void SetUp(const kx_AttachmentsPositions& positions);
    void Show(bool shown);
    /// Un-highlights the one before; none only un-highlights.
    void Highlight(const Ref<kx_AttachButton>& button);
    /// By slot, the camouflage's too.
    Ref<kx_AttachButton> Of(kx_AttachType slot) const;
    std::array<Ref<kx_AttachButton>, 5> All() const { return {Barrel, Optics, Feeder, Cylinder, CamoButton}; }

    Ref<kx_AttachButton> Barrel, Optics, Feeder, Cylinder, CamoButton;
    Ref<kx_AttachButton> ActiveButton;
    Ref<kx_Customizer> Model;
};
