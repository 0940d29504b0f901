#pragma once

#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"
#include "online/realtime/player.h"

/// The panel of a kick vote.
class kx_KickVotationUI : public engine::Component {
public:
    static void Describe(engine::Type<kx_KickVotationUI>& type);

    void OpenVotatation(online::Player target, online::Player by);
    void OnSendLocalVote(bool yes);
    void OnReceiveVote(int yes, int no);
    void OnFinish(bool kicked);
    /// Asks for a vote against the player whose scoreboard pop-up is open.
    void RequestVotation();
    void Hide();

    Ref<Object> Window, KeyInfoUI;
    Ref<engine::Text> TitleText, VotingText, YesText, NoText, VoteConfirmation;
    List<int> LocaleTextIDs;
    AssetRef<engine::AudioClip> OpenSound;

private:
    /// Positions in LocaleTextIDs.
    enum LocaleText { Title, Requester, Yes, No, Confirmation, Kicked, NotKicked };

    std::string LocaleString(LocaleText text) const;
    /// Shows the text in place of the key hint.
    void Confirm(const std::string& text);

    std::string cacheTargetName_;
};
