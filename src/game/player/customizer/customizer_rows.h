#pragma once

#include "engine/ui/widgets.h"
#include "game/player/customizer/customizer_data.h"

class kx_Customizer;

/// A row of the open part or camouflage list. Rows fade in one after another.
class kx_AttachmentInfoButton : public engine::Component {
public:
    /// Each row waits this much longer than the one above it, then fades in over `FadeSeconds`.
    static constexpr float RowDelay = 0.1f;
    static constexpr float FadeSeconds = 0.5f;

    static void Describe(engine::Type<kx_AttachmentInfoButton>& type);

    /// The row at that place of the list.
    void Set(kx_AttachType slot, int id, const std::string& name, AssetRef<engine::Texture> preview, bool current,
             int place);
    void Choose();

    Ref<engine::Text> NameText;
    Ref<engine::Image> Preview;
    Ref<engine::Button> button;
    Ref<engine::CanvasGroup> Group;
    kx_AttachType Slot = kx_AttachType::Suppressers;
    int ID = 0;

private:
    Routine FadeIn(float delay);
};

/// A weapon of the customizer's weapon list.
class kx_CustomizerInfoButton : public engine::Component {
public:
    static void Describe(engine::Type<kx_CustomizerInfoButton>& type);

    void Set(const kx_Customizer& weapon, bool locked, int levelUnlock);
    void Choose();
    bool IsLocked() const { return locked; }

    Ref<engine::Text> NameText, LockedText;
    Ref<engine::Image> Icon;
    Ref<engine::Button> button;
    Ref<Object> LockedUI;
    int WeaponID = 0;

private:
    bool locked = false;
};
