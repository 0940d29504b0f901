/*
 * Measures how long the local player has been idle and takes him out of the room when the limit is
 * used up. Each update either restarts the clock, on input or while the room is not ready, or
 * works out the time left, which selects between doing nothing, showing a countdown and leaving.
 */
#include "game/match/menu/afk.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/hud/ui_references.h"

namespace {

constexpr float WarningSeconds = 10.0f;

}  // namespace

REGISTER_COMPONENT(kx_AFK);

void kx_AFK::Describe(engine::Type<kx_AFK>& type) {
    type.Field("AFKTimeLimit", &kx_AFK::AFKTimeLimit, engine::Transient);
}

void kx_AFK::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    AFKTimeLimit = kx_GameData::Instance()->AFKTimeLimit;
    lastInput_ = Time::Now();
    if (!kx_GameData::Instance()->DetectAFK) SetEnabled(false);
}

bool kx_AFK::HasInput() const {
    using engine::Input;
    const bool stickMoved = Input::GetAxis("Horizontal") != 0.0f || Input::GetAxis("Vertical") != 0.0f ||
                            Input::GetAxis("PC X") != 0.0f || Input::GetAxis("PC Y") != 0.0f;
    return Input::AnyKey() || Input::MouseDelta() != Vector2(0.0f) || !Input::Touches().empty() || stickMoved;
}

void kx_AFK::OnUpdate() {
    if (leaving_) return;
    const auto hud = kx_UIReferences::Instance();
    if (HasInput() || !isRoomReady()) {
        lastInput_ = Time::Now();
        // The exchange hides the countdown once, and only if it had been shown.
        if (std::exchange(watching_, false)) hud->AFKText->Self().SetActive(false);
        return;
    }

    // With a limit of 60 and the last input at 100, time 152 leaves 8, which shows the countdown;
    // time 161 leaves -1, which leaves the room.
    const float left = lastInput_ + AFKTimeLimit - Time::Now();
    if (left < 0.0f) {
        Leave();
    } else if (left < WarningSeconds) {
        watching_ = true;
        hud->SetAFKCount(left);
    }
}

void kx_AFK::Leave() {
    // Never cleared again: it stops OnUpdate at its first line, so the room is left only once.
    leaving_ = true;
    kx_UtilityHelper::LockCursor(false);
    kx_RealtimeNetwork::Ensure()->hasAFKKick = true;
    online::Network::LeaveRoom();
}
