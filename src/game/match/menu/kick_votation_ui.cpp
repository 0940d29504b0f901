/*
 * Shows a kick vote as it runs: who is accused and by whom, the two counts, the local player's own
 * choice and finally the result, which stays for a few seconds before the window hides.
 * kx_KickVotation drives it through OpenVotatation, OnSendLocalVote, OnReceiveVote and OnFinish,
 * while RequestVotation goes the other way and starts a vote from the scoreboard.
 */
#include "game/match/menu/kick_votation_ui.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "game/ground/localization/localization.h"
#include "game/match/hud/ui_references.h"
#include "game/match/menu/kick_votation.h"

namespace {

// Names the delayed call, so that OpenVotatation can cancel what OnFinish scheduled.
constexpr const char* HideCall = "Hide";
constexpr float ResultSeconds = 3.0f;

}  // namespace

REGISTER_COMPONENT(kx_KickVotationUI);

void kx_KickVotationUI::Describe(engine::Type<kx_KickVotationUI>& type) {
    type.Field("Window", &kx_KickVotationUI::Window, engine::Required)
        .Field("KeyInfoUI", &kx_KickVotationUI::KeyInfoUI, engine::Required)
        .Field("TitleText", &kx_KickVotationUI::TitleText, engine::Required)
        .Field("VotingText", &kx_KickVotationUI::VotingText, engine::Required)
        .Field("YesText", &kx_KickVotationUI::YesText, engine::Required)
        .Field("NoText", &kx_KickVotationUI::NoText, engine::Required)
        .Field("VoteConfirmation", &kx_KickVotationUI::VoteConfirmation, engine::Required)
        .Field("LocaleTextIDs", &kx_KickVotationUI::LocaleTextIDs, engine::Required)
        .Field("OpenSound", &kx_KickVotationUI::OpenSound);
    type.Action("RequestVotation", &kx_KickVotationUI::RequestVotation);
}

std::string kx_KickVotationUI::LocaleString(LocaleText text) const {
    // LocaleTextIDs needs an entry for each of the seven LocaleText values, in the order of the
    // enum.
    return kx_Localization::Instance()->GetText(LocaleTextIDs[text]);
}

void kx_KickVotationUI::OpenVotatation(online::Player target, online::Player by) {
    // A new vote may open within the three seconds that the last result is shown; the pending Hide
    // would then close the new window.
    CancelInvoke(HideCall);
    // Kept for the result, when the target may already be gone. Escaping stops tags in a nickname
    // from formatting the panel's text.
    cacheTargetName_ = engine::EscapeRichText(target.NickName());
    TitleText->text = engine::Format(LocaleString(Title), cacheTargetName_);
    VotingText->text = engine::Format(LocaleString(Requester), engine::EscapeRichText(by.NickName()));
    OnReceiveVote(0, 0);
    Confirm("");
    // Has to follow Confirm, which switches the key hint off even for an empty text. The target
    // gets no hint because he may not vote.
    KeyInfoUI->SetActive(!target.IsLocal());
    Window->SetActive(true);
    engine::AudioSource::PlayClip(OpenSound);
}

void kx_KickVotationUI::OnSendLocalVote(bool yes) {
    const std::string word =
        engine::Format("<color={0}>{1}</color>", yes ? "green" : "red", LocaleString(yes ? Yes : No));
    Confirm(engine::Format(LocaleString(Confirmation), word));
}

void kx_KickVotationUI::OnReceiveVote(int yes, int no) {
    YesText->text = engine::ToString(yes);
    NoText->text = engine::ToString(no);
}

void kx_KickVotationUI::OnFinish(bool kicked) {
    Confirm(engine::Format(LocaleString(kicked ? Kicked : NotKicked), cacheTargetName_));
    Invoke(HideCall, ResultSeconds, &kx_KickVotationUI::Hide);
}

void kx_KickVotationUI::Confirm(const std::string& text) {
    VoteConfirmation->text = text;
    VoteConfirmation->Self().SetActive(!text.empty());
    KeyInfoUI->SetActive(false);
}

void kx_KickVotationUI::RequestVotation() {
    const auto hud = kx_UIReferences::Instance();
    kx_KickVotation::Instance()->RequestKick(hud->PlayerPopUp);
    hud->OpenScoreboardPopUp(false);
}

void kx_KickVotationUI::Hide() {
    Window->SetActive(false);
}
