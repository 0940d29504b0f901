/*
 * Shows a panel with the winner of a round and a count. Show fills in the texts and switches the
 * panel on, SetCountDown changes only the number, and Hide switches it off.
 */
#include "game/match/manager/round_finish_ui.h"

#include "engine/ui/text.h"
#include "game/ground/localization/localization.h"
#include "game/match/manager/match_time_manager.h"

namespace KRTA::Runtime::UI::Layout {

void kx_RoundFinishUI::Describe(engine::Type<kx_RoundFinishUI>& type) {
    type.Field("content", &kx_RoundFinishUI::content, engine::Required)
        .Field("FinalUIText", &kx_RoundFinishUI::FinalUIText, engine::Required)
        .Field("FinalCountText", &kx_RoundFinishUI::FinalCountText, engine::Required)
        .Field("FinalWinnerText", &kx_RoundFinishUI::FinalWinnerText, engine::Required);
}

void kx_RoundFinishUI::Show(const std::string& winner) {
    const auto texts = kx_Localization::Instance();
    // Read at each Show, because kx_RoomSettings sets the style only once it has read the room.
    const bool oneMatch = kx_MatchTimeManager::Instance()->roundStyle == RoundStyle::OneMatch;
    content->SetActive(true);
    FinalUIText->text = texts->GetText(oneMatch ? "respawnin" : "returnlobby");
    // Winner and translated text are joined first, so both end up in capitals.
    FinalWinnerText->text = engine::ToUpper(engine::Format("{0} {1}", winner, texts->GetText("nextround")));
}

void kx_RoundFinishUI::Hide() {
    content->SetActive(false);
}

void kx_RoundFinishUI::SetCountDown(int count) {
    // A count below zero is shown as 0.
    FinalCountText->text = std::to_string(std::max(count, 0));
}

REGISTER_COMPONENT(kx_RoundFinishUI);

}  // namespace KRTA::Runtime::UI::Layout
