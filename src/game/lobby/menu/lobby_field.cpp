/*
 * Takes the player from start-up to the lobby menu and out again. OnCreate prepares the network or
 * sends the player to the login scene, and OnStart launches StartUp, which loads the game data if
 * needed and then settles the player's name. A known name leads on to GoToMainMenu, while a new
 * guest first passes through the name window and SetPlayerName. GoToMainMenu can be called
 * repeatedly, as it takes whichever step the state of the connection allows. The name is held both
 * in playerName and as the network nickname, and the naming methods set the two together.
 */
#include "game/lobby/menu/lobby_field.h"

#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "game/accounts/services/level_preview.h"
#include "game/accounts/session/data_base.h"
#include "game/accounts/session/data_base_utils.h"
#include "game/ground/audio/audio_controller.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/utility/utility_helper.h"
#include "game/lobby/chat/lobby_chat.h"
#include "game/lobby/menu/lobby_ui_field.h"
#include "game/lobby/rooms/room_recipes.h"
#include "online/accounts/keystile_data_base.h"

using engine::Preferences;
using online::Network;

namespace {

// Upper bound for the number in a guest name. Nothing here checks that the number is free, so two
// guests can get the same name.
constexpr int GuestNumberEnd = 9999;
// Pause in StartUp between the interface set-up and the search for a name; it applies with cached
// data too.
constexpr float NameDelaySeconds = 0.5f;
constexpr float MenuRenderScale = 1.0f;

}  // namespace

REGISTER_COMPONENT(kx_LobbyField);

void kx_LobbyField::Describe(engine::Type<kx_LobbyField>& type) {
    type.Field("RoomNamePrefix", &kx_LobbyField::RoomNamePrefix)
        .Field("PlayerNamePrefix", &kx_LobbyField::PlayerNamePrefix)
        .Field("DefaultServer", &kx_LobbyField::DefaultServer)
        .Field("ShowRealtimeStatistics", &kx_LobbyField::ShowRealtimeStatistics)
        .Field("maxPlayers", &kx_LobbyField::maxPlayers)
        .Field("RoomTime", &kx_LobbyField::RoomTime)
        .Field("MaxPing", &kx_LobbyField::MaxPing)
        .Field("RealtimeGamePrefab", &kx_LobbyField::RealtimeGamePrefab)
        .Field("Chat", &kx_LobbyField::Chat)
        .Field("SeekingMatchUI", &kx_LobbyField::SeekingMatchUI)
        .Field("playerName", &kx_LobbyField::playerName, engine::Transient)
        .Field("hostName", &kx_LobbyField::hostName, engine::Transient)
        .Field("players", &kx_LobbyField::players, engine::Transient)
        .Field("r_Time", &kx_LobbyField::r_Time, engine::Transient)
        .Field("CurrentGameGoal", &kx_LobbyField::CurrentGameGoal, engine::Transient)
        .Field("CurrentMaxPing", &kx_LobbyField::CurrentMaxPing, engine::Transient)
        .Field("CurrentGameMode", &kx_LobbyField::CurrentGameMode, engine::Transient)
        .Field("CurrentScene", &kx_LobbyField::CurrentScene, engine::Transient)
        .Field("CustomScene", &kx_LobbyField::CustomScene, engine::Transient)
        .Field("AutoTeamSelection", &kx_LobbyField::AutoTeamSelection, engine::Transient)
        .Field("Autofire", &kx_LobbyField::Autofire, engine::Transient)
        .Field("SnipersOnly", &kx_LobbyField::SnipersOnly, engine::Transient)
        .Field("ServerMode", &kx_LobbyField::ServerMode, engine::Transient)
        .Field("rememberMe", &kx_LobbyField::rememberMe, engine::Transient)
        .Field("PendingRegion", &kx_LobbyField::PendingRegion, engine::Transient)
        .Field("FirstConnectionMade", &kx_LobbyField::FirstConnectionMade, engine::Transient)
        .Field("isSeekingMatch", &kx_LobbyField::isSeekingMatch, engine::Transient)
        .Field("justCreatedRoomName", &kx_LobbyField::justCreatedRoomName, engine::Transient)
        .Action("ChangeServerCloud", &kx_LobbyField::ChangeServerCloud)
        .Action("SetPlayerName", &kx_LobbyField::SetPlayerName)
        .Action("Disconect", &kx_LobbyField::Disconect)
        .Action("SignOut", &kx_LobbyField::SignOut)
        .Action("LoadLocalLevel", &kx_LobbyField::LoadLocalLevel)
        .Action("ShowLevelList", &kx_LobbyField::ShowLevelList)
        .Action("SetRememberMe", &kx_LobbyField::SetRememberMe)
        .Action("CreateRoom", &kx_LobbyField::CreateRoom)
        .Action("AutoMatch", &kx_LobbyField::AutoMatch);
}

Ref<kx_LobbyField> kx_LobbyField::Instance() {
    return engine::Singleton<kx_LobbyField>(engine::Inactive::Include);
}

// Works on its own copy and removes the characters wherever they stand, so "An\nna\r" becomes
// "Anna". Spaces are kept, and a text of line breaks alone becomes empty.
std::string kx_LobbyField::WithoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

// The dropdown has no entry for none, so indexes past ussc move up by one. If ussc were 10 and
// none 11, index 10 would give 10 and index 11 would give 12. This relies on none coming directly
// after ussc in the enum.
ServerRegionCode kx_LobbyField::RegionOfDropdown(int index) {
    constexpr int LastBeforeNone = static_cast<int>(ServerRegionCode::ussc);
    return static_cast<ServerRegionCode>(index <= LastBeforeNone ? index : index + 1);
}

// Reverses RegionOfDropdown: with the same numbers, region 12 goes back to index 11. The value
// none has no entry of its own and yields 11 as well, the index of the region after it.
int kx_LobbyField::DropdownOfRegion(ServerRegionCode code) {
    const int value = static_cast<int>(code);
    return value <= static_cast<int>(ServerRegionCode::none) ? value : value - 1;
}

void kx_LobbyField::OnCreate() {
    // With no session object and a forced login, the rest of the set-up is skipped and the
    // component is disabled while the login scene takes over.
    if (!kx_DataBase::Instance() && online::kx_KeystileDataBase::Instance()->ForceLoginScene) {
        kx_DataBaseUtils::LoadLevel("Login");
        return SetEnabled(false);
    }
    // Runs before the offline test below, which decides whether any network objects are needed.
    OfflineState::SwitchClient();
    if (!OfflineState::Game()) {
        Network::SetMessageQueueRunning(true);
        if (!kx_RealtimeNetwork::Instance()) {
            // The assigned prefab is preferred, and Ensure covers the case where none is set. The
            // casts to void give both branches the same type, which the conditional operator
            // needs.
            RealtimeGamePrefab ? (void)engine::Instantiate(RealtimeGamePrefab) : (void)kx_RealtimeNetwork::Ensure();
        }
        // With this nickname set, GetPlayerName finds a name and skips the guest path.
        if (const auto session = kx_DataBase::SignedIn()) Network::SetNickName(session->LocalUser.NickName);
    }
    kx_UtilityHelper::BlockCursorForUser = false;
    kx_UtilityHelper::LockCursor(false);
    // The menu is drawn sharp; a match applies the player's own scale when it opens.
    engine::Graphics::Settings().renderScale = MenuRenderScale;
}

void kx_LobbyField::OnStart() {
    StartRoutine(StartUp());
    if (const auto audio = kx_AudioController::Instance()) audio->PlayBackground();
    const auto ui = kx_LobbyUIField::Instance();
    // With cached data the interface can be built right away. Otherwise StartUp makes the same
    // three calls in the same order after loading, so a change here belongs there too.
    if (kx_GameData::isDataCached) {
        SetUpGameModes();
        ui->LoadSettings();
        ui->FullSetUp();
    }
    ui->InitialSetup();
    // Dividing by 60 turns a preset of 600 into 10. A time that is already set is kept; otherwise
    // RoomTime needs at least one entry.
    if (r_Time == 0) r_Time = RoomTime[0] / 60;
}

void kx_LobbyField::OnEnable() {
    // Offline too: the offline room is joined through the same callback.
    Network::AddCallbackTarget(*this);
}

// Pairs with OnEnable, so the network does not keep calling a disabled or destroyed lobby.
void kx_LobbyField::OnDisable() {
    Network::RemoveCallbackTarget(*this);
}

void kx_LobbyField::OnQuit() {
    AppQuit = true;
    // The flag is static and not tied to this object, so it is cleared for the next start-up to
    // load the data afresh.
    kx_GameData::isDataCached = false;
    Disconect();
}

Routine kx_LobbyField::StartUp() {
    const auto ui = kx_LobbyUIField::Instance();
    ui->SetLoading(kx_Localization::Instance()->GetText("loadlocalcon"));
    if (!kx_GameData::isDataCached) {
        co_await kx_GameData::AsyncLoadData();
        co_await engine::EndOfFrame();
        // The set-up may have been completed elsewhere during the two waits above; this test keeps
        // it from running twice.
        if (!ui->FinishedSetup) {
            SetUpGameModes();
            ui->LoadSettings();
            ui->FullSetUp();
        }
    }
    co_await engine::Seconds(NameDelaySeconds);
    GetPlayerName();
}

void kx_LobbyField::GetPlayerName() {
    const auto ui = kx_LobbyUIField::Instance();
    if (Network::NickName().empty()) {
        const auto session = kx_DataBase::Instance();
        // Only a signed-in account that is not a guest supplies its own name. GeneratePlayerName
        // either opens the name window or goes to the menu itself, so this path must not continue
        // to GoToMainMenu.
        if (!session || session->isGuest || !session->isLogged) return GeneratePlayerName();
        playerName = session->LocalUser.NickName;
        Network::SetNickName(playerName);
        ui->UpdateCoinsText();
    } else {
        ui->UpdateCoinsText();
        playerName = Network::NickName();
        ui->SetPlayerNameText(playerName);
    }
    GoToMainMenu();
}

// The prefix is a format string: "Guest {0}" with 42 gives "Guest 42". Without a placeholder the
// number would not appear.
std::string kx_LobbyField::GenerateGuestName() const {
    return engine::Format(PlayerNamePrefix, engine::Random().Range(1, GuestNumberEnd));
}

void kx_LobbyField::GeneratePlayerName() {
    // A remembered player skips the name window and goes on with the stored name.
    if (rememberMe) {
        playerName = Preferences::GetString(RememberMeKey);
        Network::SetNickName(playerName);
        return GoToMainMenu();
    }
    if (!Preferences::HasKey(UserNameKey) || !kx_GameData::Instance()->RememberPlayerName) {
        playerName = GenerateGuestName();
    } else {
        playerName = Preferences::GetString(UserNameKey, GenerateGuestName());
    }
    const auto ui = kx_LobbyUIField::Instance();
    // Set without notifying, so the suggestion does not reach the field's listeners as if the
    // player had typed it.
    if (ui->NameInput) ui->NameInput->SetTextWithoutNotify(playerName);
    // A provisional nickname; SetPlayerName replaces it once the player confirms a name.
    Network::SetNickName(playerName);
    ui->StopLoading();
    ui->ShowTopPanel(false);
    ui->ShowNameWindow(true);
}

void kx_LobbyField::SetPlayerName(const std::string& InputName) {
    // The text is kept as typed because EnterPassword checks the password against this form and
    // strips line breaks only afterwards.
    CachePlayerName = InputName;
    playerName = WithoutLineBreaks(InputName);
    Preferences::SetString(UserNameKey, playerName);
    Network::SetNickName(playerName);
    // Offline there is no server to reach, so the menu opens directly; online the connection has
    // to be started first.
    if (OfflineState::Game()) {
        kx_LobbyUIField::Instance()->SetPlayerNameText(playerName);
        GoToMainMenu();
    } else {
        ConnectRealtime();
    }
    if (rememberMe) Preferences::SetString(RememberMeKey, playerName);
}

void kx_LobbyField::EnterPassword(const std::string& password, std::function<void(bool)> answer) {
    // The check answers through a callback, and CachePlayerName may have changed by then. The copy
    // keeps the confirmed name together with the password that was entered for it.
    const std::string name = CachePlayerName;
    kx_GameData::Instance()->CheckPasswordUse(name, password,
                                              [this, life = Life(), name, answer = std::move(answer)](bool confirmed) {
                                                  // The lobby may be gone when the answer comes. Its
                                                  // members must not be touched then, and the caller
                                                  // gets no answer.
                                                  if (!life.Alive()) return;
                                                  // A refused password leaves the name, nickname and
                                                  // preferences as they were.
                                                  if (!confirmed) return answer(false);
                                                  playerName = WithoutLineBreaks(name);
                                                  Network::SetNickName(playerName);
                                                  Preferences::SetString(UserNameKey, playerName);
                                                  if (rememberMe) Preferences::SetString(RememberMeKey, playerName);
                                                  OfflineState::Game() ? GoToMainMenu() : ConnectRealtime();
                                                  answer(true);
                                              });
}

// Each call takes one step: it connects when there is no connection, joins the lobby when outside
// it, and opens the home screen once inside.
void kx_LobbyField::GoToMainMenu() {
    const auto ui = kx_LobbyUIField::Instance();
    if (!Network::IsConnected()) return ConnectRealtime();
    if (!Network::InLobby()) {
        // Offline mode can count as connected without being in a lobby, so it ends at its own home
        // screen instead of trying to join.
        if (Network::OfflineMode()) {
            ResetValues();
            return ui->OfflineHome();
        }
        // While connecting, the arrival at the master server joins the lobby.
        if (Network::IsConnectedAndReady()) Network::JoinLobby();
        // The home screen is not opened yet; that takes a later call made from within the lobby.
        return ui->ShowTopPanel(true);
    }
    // The exchange lets Home run on the first arrival only. Later calls leave the open window
    // alone and just see to the chat.
    if (!std::exchange(alreadyLoadHome, true)) ui->Home();
    ConnectLobbyChat();
}

void kx_LobbyField::ResetValues() {
    // Falls back to the nickname first, because the room name below is built from playerName:
    // "Ann" and the text "Room" give "Ann's room".
    if (playerName.empty()) playerName = Network::NickName();
    hostName = engine::Format("{0}'s {1}", playerName, engine::ToLower(kx_Localization::Instance()->GetText("room")));
    kx_LobbyUIField::Instance()->SetRoomNameText(hostName);
    Network::SetMessageQueueRunning(true);
}

// An assigned chat wins over a search of the scene, which includes inactive objects. The result
// may be null, which both callers check, and the pointer does not pass ownership.
ILobbyChat* kx_LobbyField::LobbyChat() const {
    if (Chat) return Chat.Get();
    const auto found = engine::FindFirst<kx_LobbyChatField>(engine::Inactive::Include);
    return found ? found.Get() : nullptr;
}

void kx_LobbyField::ConnectLobbyChat() const {
    ILobbyChat* chat = LobbyChat();
    const auto data = kx_GameData::Instance();
    // GoToMainMenu gets here each time it runs inside the lobby, so an open chat connection must
    // not be opened again.
    if (chat && !chat->IsChatConnected() && data->UseLobbyChat) chat->Connect(data->GameVersion);
}

void kx_LobbyField::DisconnectLobbyChat() const {
    ILobbyChat* chat = LobbyChat();
    if (chat && chat->IsChatConnected()) chat->Disconnect();
}

// Closes the chat before the network. Offline mode is left running, which lets LoadLocalLevel call
// this in either mode.
void kx_LobbyField::Disconect() {
    DisconnectLobbyChat();
    if (Network::IsConnected() && !Network::OfflineMode()) Network::Disconnect();
}

// Unlike Disconect, this tests nothing and leaves the chat alone. It does not wait either, so a
// delay is up to the caller.
void kx_LobbyField::DelayDisconnect() {
    Network::Disconnect();
}

void kx_LobbyField::SignOut() {
    // Blanks the name that GeneratePlayerName would otherwise read for a remembered player.
    Preferences::SetString(RememberMeKey, "");
    online::kx_KeystileDataBase::Instance()->rememberMeBehave = KRTA::Passvane::RememberMeBehave::NoRemember;
    // The next player of this device must not take over the name.
    Network::SetNickName("");
    if (const auto session = kx_DataBase::Instance()) session->SignOut();
    Disconect();
    kx_DataBaseUtils::LoadLevel("Login");
}

void kx_LobbyField::LoadLocalLevel(const std::string& level) {
    // Done before loading, so the local level does not start with the online connection still
    // open.
    Disconect();
    kx_UtilityHelper::LoadLevelAsync(level);
}

// The list may be inactive when it is asked for, so the search includes such objects; with no list
// in the scene nothing happens.
void kx_LobbyField::ShowLevelList() {
    if (const auto list = engine::FindFirst<kx_LevelPreview>(engine::Inactive::Include)) list->ShowList();
}

// Passes the rooms on as they arrive, without filtering them or merging them with an earlier list.
void kx_LobbyField::ServerList(const std::vector<online::RoomInfo>& rooms) {
    kx_LobbyUIField::Instance()->SetRoomList(rooms);
}
