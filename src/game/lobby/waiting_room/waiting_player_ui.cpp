/*
 * Shows one player's row in the waiting room, with buttons to kick the player or add a friend.
 * SetInfo stores the player and the room and fills the row, while UpdateState redraws just the
 * ready mark. kx_WaitingPlayerUIPro works beside the row on the same object and reads its
 * ThisPlayer, so SetInfo has to run before OnStart for the friend button to judge the right
 * player.
 */
#include "game/lobby/waiting_room/waiting_player_ui.h"

#include "engine/ui/rich_text.h"
#include "engine/ui/widgets.h"
#include "game/accounts/services/level_manager.h"
#include "game/ground/network/extensions.h"
#include "game/lobby/friends/friend_list.h"
#include "game/lobby/waiting_room/waiting_room.h"

using online::Network;

REGISTER_COMPONENT(kx_WaitingPlayerUIField);
REGISTER_COMPONENT(kx_WaitingPlayerUI);
REGISTER_COMPONENT(kx_WaitingPlayerUIPro);

void WaitingPlayerUI::Describe(engine::Type<WaitingPlayerUI>& type) {
    type.Field("NameText", &WaitingPlayerUI::NameText, engine::Required)
        .Field("LevelImg", &WaitingPlayerUI::LevelImg, engine::Required)
        .Field("TeamColorImg", &WaitingPlayerUI::TeamColorImg, engine::Required)
        .Field("ReadyUI", &WaitingPlayerUI::ReadyUI, engine::Required)
        .Field("KickButton", &WaitingPlayerUI::KickButton, engine::Required)
        .Field("MasterClientUI", &WaitingPlayerUI::MasterClientUI, engine::Required)
        .Action("KickThis", &WaitingPlayerUI::KickThis);
}

void kx_WaitingPlayerUIField::Describe(engine::Type<kx_WaitingPlayerUIField>& type) {
    type.Base<WaitingPlayerUI>();
}

void kx_WaitingPlayerUI::Describe(engine::Type<kx_WaitingPlayerUI>& type) {
    type.Base<WaitingPlayerUI>();
}

void WaitingPlayerUI::SetInfo(const online::Player& player, WaitingRoom& room) {
    ThisPlayer = player;
    room_ = Ref<WaitingRoom>(room);
    // Shown as typed: braces and tags stay text.
    NameText->text = engine::EscapeRichText(player.NickName());
    TeamColorImg->color = kx_Extensions::GetTeamColor(kx_Extensions::GetPlayerTeam(player), 0.0f);
    MasterClientUI->SetActive(player.IsMasterClient());
    KickButton->SetActive(kx_GameData::Instance()->MasterCanKickPlayers && !player.IsLocal() &&
                          Network::IsMasterClient());
    // Reads ThisPlayer and room_, so both must be set before this call.
    UpdateState();
    const LevelInfo* level = kx_LevelManager::Instance()->GetPlayerLevelInfo(player);
    // Without level info the icon is hidden, or a reused row would keep the previous player's.
    LevelImg->Self().SetActive(level != nullptr);
    if (level) LevelImg->SetSprite(level->Icon);
}

void WaitingPlayerUI::UpdateState() {
    // Without a room the player counts as not ready.
    ReadyUI->SetActive(room_ && room_->IsReady(ThisPlayer.ActorNumber()));
}

void WaitingPlayerUI::KickThis() {
    // Tested again at the press, since the master client may have changed after SetInfo showed the
    // button.
    if (Network::IsMasterClient() && ThisPlayer && !ThisPlayer.IsLocal()) Network::CloseConnection(ThisPlayer);
}

void kx_WaitingPlayerUIPro::Describe(engine::Type<kx_WaitingPlayerUIPro>& type) {
    type.Field("AddFriendButton", &kx_WaitingPlayerUIPro::AddFriendButton, engine::Required)
        .Action("AddFriend", &kx_WaitingPlayerUIPro::AddFriend);
}

void kx_WaitingPlayerUIPro::OnEnable() {
    WaitingUI = GetComponent<WaitingPlayerUI>();
    // Hidden until Refresh has a player to judge by.
    AddFriendButton->SetActive(false);
}

void kx_WaitingPlayerUIPro::OnStart() {
    Refresh();
    if (WaitingUI && WaitingUI->Room()) WaitingUI->Room()->Menu()->StopLoading();
}

// Offers the button just for another player whose nickname the friend list does not hold; without
// a list or a player it stays hidden.
void kx_WaitingPlayerUIPro::Refresh() {
    const auto friends = kx_FriendList::Instance();
    const online::Player player = WaitingUI ? WaitingUI->ThisPlayer : online::Player();
    AddFriendButton->SetActive(friends && player && !player.IsLocal() &&
                               !friends->haveThisPlayerAsFriend(player.NickName()));
}

void kx_WaitingPlayerUIPro::AddFriend() {
    const auto friends = kx_FriendList::Instance();
    if (!friends || !WaitingUI || !WaitingUI->ThisPlayer) return;
    friends->AddFriend(WaitingUI->ThisPlayer.NickName());
    // Asks the list again, so the button goes once the name is in it.
    Refresh();
}
