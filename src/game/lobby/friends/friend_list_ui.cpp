/*
 * Draws the friend list's last answer as rows with a count, and shows short messages that fade.
 * UpdateFriendList either builds the rows anew, filtered and sorted, or lets each row find its own
 * record and refresh itself; both ways end in UpdateCount. A row whose friend has no record
 * destroys itself, and the panel then drops its reference. Clicks go the other way, from a row to
 * RoomJoin or to kx_FriendList, which changes the names and calls the panel again.
 */
#include "game/lobby/friends/friend_list_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/widgets.h"
#include "game/ground/localization/localization.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"
#include "game/lobby/friends/friend_list.h"
#include "game/lobby/menu/lobby_field.h"
#include "game/lobby/menu/lobby_ui_field.h"
#include "game/lobby/plain/lobby.h"
#include "game/lobby/rooms/room_join.h"

using online::Network;

namespace {

// The hiding starts 3 seconds after ShowLog, not after the fade-in: a message is fully visible for
// about 2.3 seconds and gone after about 4.
constexpr float LogInSeconds = 0.7f, LogShownSeconds = 3.0f, LogOutSeconds = 1.0f;

// The placeholder is looked up like a name, so its record has to be kept out of the rows and the
// count of friends.
bool IsPlaceholder(const online::FriendInfo& record) {
    return record.userId == kx_FriendList::Placeholder;
}

}  // namespace

REGISTER_COMPONENT(kx_FriendListUI);
REGISTER_COMPONENT(kx_FriendInfo);

void kx_FriendListUI::Describe(engine::Type<kx_FriendListUI>& type) {
    // Fields marked as required are used without a null test, while optional objects such as
    // EmptyNote, ArrowImage and m_Anim are tested before use.
    type.Field("SortOnline", &kx_FriendListUI::SortOnline)
        .Field("FriendUIPrefab", &kx_FriendListUI::FriendUIPrefab, engine::Required)
        .Field("PanelList", &kx_FriendListUI::PanelList, engine::Required)
        .Field("Panel", &kx_FriendListUI::Panel, engine::Required)
        .Field("FriendsCountText", &kx_FriendListUI::FriendsCountText, engine::Required)
        .Field("LogText", &kx_FriendListUI::LogText, engine::Required)
        .Field("EmptyNote", &kx_FriendListUI::EmptyNote)
        .Field("ConnectFriendsText", &kx_FriendListUI::ConnectFriendsText)
        .Field("ArrowImage", &kx_FriendListUI::ArrowImage)
        .Field("UpArrowSprite", &kx_FriendListUI::UpArrowSprite)
        .Field("BottomArrowSprite", &kx_FriendListUI::BottomArrowSprite)
        .Field("m_Anim", &kx_FriendListUI::m_Anim)
        .Action("SetShow", &kx_FriendListUI::SetShow)
        .Action("SetOnlineFirst", &kx_FriendListUI::SetOnlineFirst)
        .Action("ChangeOnlineFirst", &kx_FriendListUI::ChangeOnlineFirst);
}

void kx_FriendListUI::OnCreate() {
    FriendManager = kx_FriendList::Instance();
    // SortOnline is the setting to start from and onlineFirst the one the player flips. It is
    // copied before ShowArrow, which reads it.
    onlineFirst = SortOnline;
    LogText->text.clear();
    ShowArrow();
    // Starts transparent, so the first message fades in from nothing.
    LogText->color = LogText->color.WithAlpha(0.0f);
}

// Offline there is nobody to look up: the menu that was loaded offline shows no friends at all.
void kx_FriendListUI::OnStart() {
    if (OfflineState::Game()) return Self().SetActive(false);
    // Needed here because UpdateFriendList returns before its count as long as no answer has come.
    if (EmptyNote) EmptyNote->SetActive(cacheFriendsInfo.empty());
    UpdateFriendList(true);
    // kx_FriendList shows the panel again when the lobby is joined.
    if (!Network::IsConnected()) Panel->SetActive(false);
}

void kx_FriendListUI::ShowArrow() {
    if (ArrowImage) ArrowImage->SetSprite(onlineFirst ? UpArrowSprite : BottomArrowSprite);
}

void kx_FriendListUI::UpdateFriendList(bool instance) {
    if (!FriendManager) FriendManager = kx_FriendList::Instance();
    // Before the first answer, and in a room, the rows stay as they are.
    if (!FriendManager || FriendManager->FriendList.empty() || Network::InRoom()) return;
    const std::vector<online::FriendInfo> records = FriendManager->FriendList;
    if (instance) {
        CleanCacheList();
        std::vector<online::FriendInfo> listed;
        for (const auto& record : records)
            if (!IsPlaceholder(record)) listed.push_back(record);
        // Both groups keep their order: Ann offline, Bob online, Cid offline, Dan online becomes
        // Bob, Dan, Ann, Cid. A refresh does not sort, so a friend who comes online keeps his
        // place until the rows are next built.
        if (onlineFirst) std::ranges::stable_partition(listed, &online::FriendInfo::isOnline);
        InstanceFriend(listed);
        if (ConnectFriendsText) {
            ConnectFriendsText->text = engine::ToString(std::ranges::count_if(listed, &online::FriendInfo::isOnline));
        }
    } else {
        for (const auto& row : cacheFriendsInfo)
            if (row) row->RefreshInfo(records);
        // Rows that destroyed themselves are dropped after the loop, since erasing inside it would
        // upset the iteration.
        cacheFriendsInfo.RemoveAll([](const Ref<kx_FriendInfo>& row) { return !row; });
    }
    UpdateCount(records);
}

void kx_FriendListUI::CleanCacheList() {
    for (const auto& row : cacheFriendsInfo) {
        if (!row) continue;
        // Switched off first, so the old row is out of sight beside the new ones even if its
        // destruction takes effect later.
        row->Self().SetActive(false);
        engine::Destroy(row->Self());
    }
    cacheFriendsInfo.clear();
}

void kx_FriendListUI::InstanceFriend(const std::vector<online::FriendInfo>& records) {
    for (const auto& record : records) {
        const Ref<Object> row = engine::InstantiateUnder(FriendUIPrefab, PanelList);
        // Active before GetInfo, so OnEnable may run while the row has no record yet; ReadTexts
        // allows for that.
        row->SetActive(true);
        // hasThisFriend finds a row by this object name, so it must stay the plain user id.
        row->SetName(record.userId);
        const Ref<kx_FriendInfo> info = row->GetComponent<kx_FriendInfo>();
        // The prefab has to carry a kx_FriendInfo, as the component is used untested.
        info->GetInfo(record);
        cacheFriendsInfo.Add(info);
    }
}

void kx_FriendListUI::UpdateCount(const std::vector<online::FriendInfo>& records) {
    OnlineCount = static_cast<int>(std::ranges::count_if(records, &online::FriendInfo::isOnline));
    // Ann online and Bob offline give "1/2". When the placeholder is the only record, nobody is
    // listed and the note is shown.
    const auto listed = std::ranges::count_if(records, [](const auto& record) { return !IsPlaceholder(record); });
    FriendsCountText->text = engine::Format("{0}/{1}", OnlineCount, listed);
    if (EmptyNote) EmptyNote->SetActive(listed == 0);
}

// Compares the objects' names and not the label's text, which is escaped and may differ from the
// id.
bool kx_FriendListUI::hasThisFriend(const std::string& fname) const {
    return cacheFriendsInfo.Exists([&](const Ref<kx_FriendInfo>& row) { return row && row->Self().Name() == fname; });
}

// The menu puts the drawer away in a room; back in the lobby it is open or shut as the player left it.
void kx_FriendListUI::OnEnable() {
    if (m_Anim) m_Anim->SetBool("show", isShow);
}

void kx_FriendListUI::SetShow() {
    isShow = !isShow;
    if (m_Anim) m_Anim->SetBool("show", isShow);
}

void kx_FriendListUI::SetOnlineFirst(bool first) {
    // Set before both calls, which read it. The rows are built anew because only that sorts them.
    onlineFirst = first;
    ShowArrow();
    UpdateFriendList(true);
}

void kx_FriendListUI::OnUpdatedFriendList() {
    if (!Network::IsConnected() || Network::InRoom()) return;
    // Rows are built when there are none or the friend list has flagged a change; otherwise those
    // there are refreshed.
    UpdateFriendList(cacheFriendsInfo.empty() || (FriendManager && FriendManager->WaitForEvent));
}

void kx_FriendListUI::ShowLog(const std::string& log) {
    // An earlier message's timer would hide this one too soon: with messages at 0 and 2 seconds,
    // the second would fade from second 3 instead of 5.
    CancelInvoke("HideLog");
    LogText->text = log;
    // Two fades running together would both write the label's alpha.
    fade_.Stop();
    fade_ = StartRoutine(FadeLog(1.0f, LogInSeconds));
    Invoke("HideLog", LogShownSeconds, &kx_FriendListUI::HideLog);
}

void kx_FriendListUI::HideLog() {
    fade_.Stop();
    fade_ = StartRoutine(FadeLog(0.0f, LogOutSeconds));
}

Routine kx_FriendListUI::FadeLog(float alpha, float seconds) {
    // Begins at the present alpha, so a fade that cuts another short does not jump.
    const float from = LogText->color.a;
    // Unscaled time keeps the fade going while game time is slowed or stopped. From 0 to 1 in 0.7
    // seconds, the alpha is 0.5 after 0.35.
    for (float passed = 0.0f; passed < seconds; passed += Time::UnscaledDelta()) {
        LogText->color = LogText->color.WithAlpha(engine::Lerp(from, alpha, passed / seconds));
        co_await engine::NextFrame();
    }
    // The loop stops without reaching the full share, so the final value is set here.
    LogText->color = LogText->color.WithAlpha(alpha);
}

void kx_FriendInfo::Describe(engine::Type<kx_FriendInfo>& type) {
    type.Field("NameText", &kx_FriendInfo::NameText, engine::Required)
        .Field("StatusText", &kx_FriendInfo::StatusText, engine::Required)
        .Field("StatusImage", &kx_FriendInfo::StatusImage, engine::Required)
        .Field("JoinButton", &kx_FriendInfo::JoinButton, engine::Required)
        .Field("OnlineColor", &kx_FriendInfo::OnlineColor)
        .Field("OffLineColor", &kx_FriendInfo::OffLineColor)
        .Action("JoinRoom", &kx_FriendInfo::JoinRoom)
        .Action("Remove", &kx_FriendInfo::Remove);
}

void kx_FriendInfo::OnEnable() {
    // Read on each enabling, because a change of language is not heard while the row is disabled.
    ReadTexts();
    kx_Localization::Instance()->OnLanguageChange.Add(this, [this](const auto&) { ReadTexts(); });
}

void kx_FriendInfo::OnDisable() {
    // The handler captures this row and must not stay registered when the row goes.
    kx_Localization::Instance()->OnLanguageChange.RemoveAll(this);
}

void kx_FriendInfo::ReadTexts() {
    const auto texts = kx_Localization::Instance();
    OffLineText = texts->GetText("offline");
    OnlineText = texts->GetText("online");
    // Before GetInfo there is no friend and so no status to write.
    if (!cacheInfo.userId.empty()) UpdateStatusUI(cacheInfo.isOnline);
}

void kx_FriendInfo::GetInfo(const online::FriendInfo& record) {
    // Kept here and not in Show, so refreshing never alters the id by which FindMe searches.
    cacheInfo = record;
    Show(record);
}

void kx_FriendInfo::Show(const online::FriendInfo& record) {
    // Escaped so that markup typed into a nickname is shown as text and does not format the label.
    NameText->text = engine::EscapeRichText(record.userId);
    UpdateStatusUI(record.isOnline);
    StatusImage->color = record.isOnline ? OnlineColor : OffLineColor;
    JoinButton->SetActive(record.isInRoom);
    // Renewed with each record, so a click joins the room named in the latest answer.
    roomName = record.room;
}

void kx_FriendInfo::RefreshInfo(const std::vector<online::FriendInfo>& records) {
    const online::FriendInfo* found = FindMe(records);
    // No record means that the friend was not in the last answer, so the row takes itself away.
    if (!found) return engine::Destroy(Self());
    Show(*found);
}

const online::FriendInfo* kx_FriendInfo::FindMe(const std::vector<online::FriendInfo>& records) const {
    const auto found = std::ranges::find(records, cacheInfo.userId, &online::FriendInfo::userId);
    // The pointer leads into the caller's vector and holds only while that is alive and unchanged.
    return found == records.end() ? nullptr : &*found;
}

void kx_FriendInfo::UpdateStatusUI(bool online) {
    StatusText->text = engine::Format("[{0}]", online ? OnlineText : OffLineText);
}

// Goes through the lobby of whichever menu is present; with neither there, nothing happens.
void kx_FriendInfo::JoinRoom() {
    if (roomName.empty()) return Log::Info("This room doesn't exits more");
    // The same checks as a join from the room list.
    if (kx_LobbyUIField::Instance()) {
        RoomJoin::JoinByName(*kx_LobbyField::Instance(), roomName);
    } else if (const auto lobby = kx_Lobby::Instance()) {
        RoomJoin::JoinByName(*lobby, roomName);
    }
}

void kx_FriendInfo::Remove() {
    // RemoveFriend has the panel build its rows anew, which can destroy this one. The id is passed
    // by reference from this row, so neither it nor any member may be used after that.
    if (const auto friends = kx_FriendList::Instance()) friends->RemoveFriend(cacheInfo.userId);
}
