#pragma once

#include "game/ground/records/kill_info.h"
#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"

/// The pop-up that tells the local player of his own kill and what it earned.
class kx_LocalKillUI : public engine::Component {
public:
    static void Describe(engine::Type<kx_LocalKillUI>& type);

    void InitIndividual(const KillInfo& info);
    /// One line of the list: the kill, or with `headShot` its bonus.
    void InitMultiple(const KillInfo& info, bool headShot);

    Ref<engine::Text> NameText, ValueText, ExtraText;
    Ref<engine::Animator> CircleAnim, Anim;
    Ref<engine::CanvasGroup> Alpha;

private:
    Routine Hide(bool destroy);
    Routine HideAnimated();
};
