#include "game/match/hud/leave_note.h"

#include "engine/ui/text.h"
#include "game/accounts/session/data_base.h"
#include "game/ground/localization/localization.h"
#include "game/match/manager/match_time_manager.h"

REGISTER_COMPONENT(kx_LeaveNote);

void kx_LeaveNote::Describe(engine::Type<kx_LeaveNote>& type) {
    type.Field("NoteText", &kx_LeaveNote::NoteText, engine::Required);
}

const char* kx_LeaveNote::LineKey(bool signedIn, bool oneMatch) {
    if (!signedIn) return "leavekeepsnothing";
    return oneMatch ? "leavekeepsnoresults" : "leavekeeps";
}

// Read each time the confirmation opens: the account and the round style may differ from one match to the next.
void kx_LeaveNote::OnEnable() {
    const auto timer = kx_MatchTimeManager::Instance();
    const bool oneMatch = timer && timer->roundStyle == RoundStyle::OneMatch;
    NoteText->text = LocalizedText(LineKey(kx_DataBase::SignedIn() != nullptr, oneMatch));
}
