/*
 * Keeps the friends' names, stores them, and asks the service about them on a timer outside rooms.
 * Names are loaded from the account or the device, Lookup sends them off, and OnFriendListUpdate
 * puts the answer into FriendList, from which the panel draws. A name typed while online waits in
 * checking_ and joins Friends only after the service or the account server has been asked. Adding
 * and removing save at once, and a placeholder stands in when the last friend is removed.
 */
#include "game/lobby/friends/friend_list.h"

#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "game/accounts/session/data_base.h"
#include "game/ground/localization/localization.h"
#include "game/ground/settings/game_data.h"
#include "game/lobby/friends/friend_list_ui.h"
#include "online/accounts/keystile_data_base.h"
#include "online/accounts/web_request.h"
#include "wire/account_protocol.h"

using online::Network;

namespace {

constexpr float LookupSeconds = 1.0f;
// Starting and cancelling must use the same string, or an old timer would go on beside the new
// one.
constexpr const char* UpdateName = "UpdateList";

}  // namespace

REGISTER_COMPONENT(kx_FriendList);

void kx_FriendList::Describe(engine::Type<kx_FriendList>& type) {
    type.Field("FriendUI", &kx_FriendList::FriendUI)
        .Field("AddFriendField", &kx_FriendList::AddFriendField)
        .Field("Friends", &kx_FriendList::Friends, engine::Transient)
        .Field("WaitForEvent", &kx_FriendList::WaitForEvent, engine::Transient)
        .Action("AddTypedFriend", &kx_FriendList::AddTypedFriend)
        .Action("UpdateList", &kx_FriendList::UpdateList);
}

// For the nickname "Ann" the key is "AnnQTFriendList", so guests with different names on one
// device have separate lists.
std::string kx_FriendList::SaveKey() {
    return Network::NickName() + FriendSaveKey;
}

bool kx_FriendList::IsAllowedName(const std::string& name) {
    return name.find_first_of("/|") == std::string::npos;
}

bool kx_FriendList::haveFriendsSlots() const {
    return Friends.Count() < kx_GameData::Instance()->MaxFriendsAdded;
}

bool kx_FriendList::UsesAccount() const {
    return static_cast<bool>(kx_DataBase::SignedIn());
}

// Inactive objects are searched too, since the panel may be hidden at this point. It may still be
// null afterwards, which is why its uses here test it.
void kx_FriendList::OnCreate() {
    if (!FriendUI) FriendUI = engine::FindFirst<kx_FriendListUI>(engine::Inactive::Include);
}

// The menu may hide the list's window while the player is in a room, and show it again in the lobby.
void kx_FriendList::OnEnable() {
    Network::AddCallbackTarget(*this);
    // Without a connection the loading is left to OnJoinedLobby.
    if (!Network::IsConnected()) return;
    GetFriendsStore();
    StartUpdates();
}

void kx_FriendList::OnDisable() {
    Network::RemoveCallbackTarget(*this);
    CancelInvoke();
}

void kx_FriendList::OnJoinedLobby() {
    GetFriendsStore();
    StartUpdates();
    if (FriendUI) FriendUI->Panel->SetActive(true);
}

// One repeating lookup at a time: a second lobby visit replaces the first's.
void kx_FriendList::StartUpdates() {
    CancelInvoke(UpdateName);
    InvokeRepeating(UpdateName, LookupSeconds, LookupSeconds, &kx_FriendList::UpdateList);
}

void kx_FriendList::GetFriendsStore() {
    if (!Network::IsConnectedAndReady() || !Network::InLobby()) return;
    if (const auto session = kx_DataBase::SignedIn()) {
        Friends = session->LocalUser.FriendList;
    } else {
        const std::string line = engine::Preferences::GetString(SaveKey(), Placeholder);
        // A guest with nothing stored gets the list {"Null"} from the default, and "Ann/Bob" gives
        // two names. An empty stored line leaves Friends as it was.
        if (!line.empty()) Friends = engine::Split(line, splitChar);
    }
    if (Friends.empty()) return;
    Lookup();
    RebuildPanel();
}

void kx_FriendList::UpdateList() {
    // A typed name counts as well: with no friends listed, it still needs its lookup.
    if (!Network::IsConnected() || Network::InRoom() || (Friends.empty() && checking_.empty())) return;
    DropPlaceholder();
    // Tested again because dropping placeholders can empty the list, as with {"Null", "Null"}.
    if (Network::IsConnectedAndReady() && !(Friends.empty() && checking_.empty())) Lookup();
}

void kx_FriendList::DropPlaceholder() {
    // A lone placeholder stays, as it stands for the empty list. {"Null", "Ann"} becomes {"Ann"}
    // and is saved.
    if (Friends.Count() <= 1 || !Friends.Contains(Placeholder)) return;
    Friends.Remove(Placeholder);
    Friends.Remove(Placeholder);
    SaveFriends();
}

// The service takes one lookup at a time and no more than one a second, so repeated asks cannot pile up.
void kx_FriendList::Lookup() const {
    // Works on a copy, so the typed name is asked about without joining Friends. A listed
    // placeholder is sent too, so the answer can hold a record for it.
    std::vector<std::string> names(Friends.begin(), Friends.end());
    if (!checking_.empty()) names.push_back(checking_);
    Network::FindFriends(names);
}

// Draws from the last answer in FriendList, not from Friends, so a name added just now gets its
// row only after a later answer.
void kx_FriendList::RebuildPanel() const {
    if (FriendUI) FriendUI->UpdateFriendList(true);
}

void kx_FriendList::SaveFriends() {
    const std::string line = engine::Join(Friends, std::string(1, splitChar));
    if (const auto session = kx_DataBase::SignedIn()) {
        session->SaveFriends(line);
    } else {
        engine::Preferences::SetString(SaveKey(), line);
    }
}

void kx_FriendList::AddTypedFriend() {
    if (AddFriendField) AddFriend(*AddFriendField);
}

void kx_FriendList::AddFriend(engine::InputField& field) {
    // A copy, because clearing the field below would empty a reference to its text.
    const std::string name = field.text;
    const auto show = [this](const std::string& text) {
        if (FriendUI) FriendUI->ShowLog(text);
    };
    if (!haveFriendsSlots()) return show(LocalizedText("friendsfull"));
    if (name.empty()) return;
    // Rows come from the last answer and may lag behind Friends, so both are asked.
    if ((FriendUI && FriendUI->hasThisFriend(name)) || Friends.Contains(name)) {
        return show(LocalizedText("friendalready"));
    }
    if (name == Network::NickName()) return show(LocalizedText("friendyourself"));
    if (!IsAllowedName(name)) return show(LocalizedText("friendbadname"));
    // Cleared only after the checks, so a refused name stays in the field to be corrected.
    field.SetText("");
    // Without the service nobody can be looked up, and the name is kept as it was typed.
    if (!Network::IsConnectedAndReady() || Network::OfflineMode()) return AddFriend(name);
    // Set before the lookup, which adds it to the names sent; OnFriendListUpdate then finds its
    // record by this string.
    checking_ = name;
    Lookup();
}

// A name is a player when somebody is online by it now, or when an account goes by it.
void kx_FriendList::CheckTypedFriend(const online::FriendInfo& answer) {
    // Emptied first, so later answers do not check the name again and the lookup in AddFriend does
    // not send it twice.
    const std::string name = std::exchange(checking_, "");
    if (answer.isOnline) return AddFriend(name);
    StartRoutine(AskAccounts(name));
}

// Takes the name by value: the caller's string is gone by the time the routine goes on after its
// wait.
Routine kx_FriendList::AskAccounts(std::string name) {
    online::AccountRequest request(online::kx_KeystileDataBase::Instance()->UrlOf(wire::kFindPlayerScript),
                                   {{"nick", name}});
    co_await request.Post();
    // An account service that cannot be reached does not make the name unknown.
    if (!request.Arrived() || request.Says("success")) {
        AddFriend(name);
    } else if (FriendUI) {
        FriendUI->ShowLog(LocalizedText("friendunknown"));
    }
}

void kx_FriendList::AddFriend(const std::string& name) {
    // Checked again here because a typed name arrives after a wait, in which the list may have
    // changed.
    if (Friends.Contains(name) || !IsAllowedName(name)) return;
    Friends.Add(name);
    Lookup();
    RebuildPanel();
    SaveFriends();
    // While this is set, the panel's OnUpdatedFriendList makes the rows anew instead of refreshing
    // them.
    WaitForEvent = true;
}

void kx_FriendList::RemoveFriend(const std::string& name) {
    if (!Friends.Contains(name)) return Log::Info("This user doesn't exist");
    Friends.Remove(name);
    SaveFriends();
    // Removing the only friend first saves an empty line; adding the placeholder then saves "Null"
    // over it. DropPlaceholder leaves that single entry alone.
    if (Friends.empty()) AddFriend(Placeholder);
    DropPlaceholder();
    if (!Friends.empty()) Lookup();
    RebuildPanel();
    WaitForEvent = true;
}

void kx_FriendList::OnFriendListUpdate(const std::vector<online::FriendInfo>& answer) {
    // Copied so that the typed name's record can be cut out: it is not a friend yet and must not
    // get a row.
    std::vector<online::FriendInfo> friends = answer;
    const auto checked = std::ranges::find(friends, checking_, &online::FriendInfo::userId);
    if (!checking_.empty() && checked != friends.end()) {
        // Copied before the erase, which invalidates the iterator.
        const online::FriendInfo info = *checked;
        friends.erase(checked);
        CheckTypedFriend(info);
    }
    bool changed = friends.size() != FriendList.size();
    // Going from the placeholder to a first friend keeps the size at 1, so the sizes alone would
    // not call for new rows. firstBuild makes this happen once, and is reset when the answer is
    // the placeholder or has another size.
    if (friends.size() == 1 && friends[0].userId != Placeholder) {
        if (!firstBuild) {
            firstBuild = true;
            changed = true;
        }
    } else {
        firstBuild = false;
    }
    // Stored before the panel is called, because the panel reads its records from here.
    FriendList = friends;
    UpdateList();
    if (FriendUI) FriendUI->UpdateFriendList(changed);
}
