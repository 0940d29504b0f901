#include "game/accounts/services/level_manager.h"
#include "game/accounts/session/data_base.h"
#include "game/ground/localization/localization.h"
#include "game/ground/localization/shown_names.h"
#include "game/ground/network/property_keys.h"
#include "game/ground/network/room_properties.h"
#include "game/lobby/menu/lobby_field.h"
#include "game/lobby/menu/lobby_ui_field.h"
#include "game/lobby/rooms/installed_levels.h"
#include "game/lobby/rooms/room_info_field.h"
#include "game/lobby/rooms/room_recipes.h"
#include "online/sharing/sharing.h"

using online::Network;

namespace {

std::string Localized(std::string_view key) {
    return kx_Localization::Instance()->GetText(key);
}

/// The number that a selector's label starts with.
std::optional<int> LeadingNumber(std::string_view label) {
    return engine::ParseInt(engine::Split(label, ' ')[0]);
}

}  // namespace

void kx_LobbyUIField::FullSetUp() {
    const auto lobby = kx_LobbyField::Instance();
    if (PlayersSelector) {
        List<std::string> labels;
        for (const int size : lobby->maxPlayers) {
            labels.Add(engine::Format("{0} {1}", size, kx_Localization::Instance()->GetTextPlural("player")));
        }
        PlayersSelector->SetOptions(std::move(labels));
        PlayersSelector->SetValueWithoutNotify(lobby->players);
    }
    if (TimeSelector) {
        List<std::string> labels;
        for (const int seconds : lobby->RoomTime) {
            labels.Add(
                seconds >= RoomProperties::UnlimitedTime
                    ? Localized("unlimited")
                    : engine::Format("{0} {1}", seconds / 60, kx_Localization::Instance()->GetTextPlural("minute")));
        }
        TimeSelector->SetOptions(std::move(labels));
        TimeSelector->SetValueWithoutNotify(0);
    }
    if (ModeSelector) {
        List<std::string> labels;
        for (const auto& mode : lobby->GameModes) labels.Add(ShownModeName(mode.gameMode));
        ModeSelector->SetOptions(std::move(labels));
        ModeSelector->SetValueWithoutNotify(lobby->CurrentGameMode);
    }
    SetupGoals();
    if (MapSelector) SetupMapName();
    if (PingText) ChangeMaxPing(true), ChangeMaxPing(false);
    const auto ladder = kx_LevelManager::Instance();
    if (const LevelInfo* level = ladder->GetLevel()) {
        if (LevelIcon) LevelIcon->SetSprite(level->Icon);
        if (LevelText) LevelText->text = level->Label();
    }
    FinishedSetup = true;
}

void kx_LobbyUIField::SetupGoals() {
    const auto lobby = kx_LobbyField::Instance();
    if (lobby->GameModes.Count() == 0) return;
    const auto& mode = lobby->GetSelectedGameMode();
    if (GoalSelector) {
        List<std::string> labels;
        for (const int goal : mode.GameGoalsOptions) labels.Add(RoomRecipes::GoalFullName(goal, mode.GoalName));
        GoalSelector->SetOptions(std::move(labels));
        GoalSelector->SetValueWithoutNotify(0);
    }
    if (MaxKillsText) MaxKillsText->text = lobby->GetSelectedGoalFullName();
    if (WithBotsToggle) WithBotsToggle->Self().SetActive(RoomRecipes::TakesBots(mode.gameMode));
}

void kx_LobbyUIField::SetupMapName() {
    List<std::string> labels;
    for (const auto& map : kx_GameData::Instance()->AllScenes) labels.Add(map.ShowName);
    builtInMaps_ = labels.Count();
    MapSelector->SetOptions(std::move(labels));
    MapSelector->SetValueWithoutNotify(0);
    ChangeMap(MapSelector->options.Count() > 0 ? MapSelector->Chosen() : std::string());
    try {
        SetupModdedMaps();
    } catch (const std::exception& error) {
        Log::Warning("The installed levels could not be read: {}", error.what());
    }
}

void kx_LobbyUIField::SetupModdedMaps() {
    const auto data = kx_GameData::Instance();
    data->CustomScenes = InstalledLevels::Scan(online::Sharing::InstalledFolders());
    if (!MapSelector) return;
    List<std::string> labels;
    for (int i = 0; i < builtInMaps_ && i < MapSelector->options.Count(); ++i) labels.Add(MapSelector->options[i]);
    for (const auto& level : data->CustomScenes) labels.Add(level.ShowName);
    const std::string shown = MapSelector->options.Count() > 0 ? MapSelector->Chosen() : std::string();
    const int kept = std::max(0, labels.IndexOf(shown));
    MapSelector->SetOptions(std::move(labels));
    MapSelector->SetValueWithoutNotify(kept);
    MapSelector->Refresh();
    // The selection follows the label on show, whatever the scan changed.
    ChangeMap(MapSelector->options.Count() > 0 ? MapSelector->Chosen() : std::string());
}

// The create-room panel.

void kx_LobbyUIField::ChangeMap(const std::string& value) {
    const auto lobby = kx_LobbyField::Instance();
    const auto data = kx_GameData::Instance();
    const auto named = [&](const kx_GameData::SceneInfo& map) { return map.ShowName == value; };
    const kx_GameData::SceneInfo* map = nullptr;
    if (const int builtIn = data->AllScenes.FindIndex(named); builtIn >= 0) {
        lobby->CustomScene = false;
        lobby->CurrentScene = builtIn;
        map = &data->AllScenes[builtIn];
    } else if (const int level = data->CustomScenes.FindIndex(named); level >= 0) {
        lobby->CustomScene = true;
        lobby->CurrentScene = level;
        map = &data->CustomScenes[level];
    } else {
        lobby->CurrentScene = -1;
    }
    if (MapPicture && map && map->Preview) {
        MapPicture->SetSprite(map->Preview);
        MapPicture->color = engine::Colors::White;
    }
}

void kx_LobbyUIField::ChangeMaxPlayer(const std::string& value) {
    const auto lobby = kx_LobbyField::Instance();
    if (const auto size = LeadingNumber(value)) lobby->players = std::max(0, lobby->maxPlayers.IndexOf(*size));
}

void kx_LobbyUIField::ChangeRoundTime(const std::string&) {
    // The label is in the player's language: the chosen option's place says what it stands for.
    const auto lobby = kx_LobbyField::Instance();
    if (!TimeSelector || !lobby->RoomTime.HasIndex(TimeSelector->value)) return;
    const int seconds = lobby->RoomTime[TimeSelector->value];
    lobby->r_Time = seconds >= RoomProperties::UnlimitedTime ? RoomProperties::UnlimitedTime : seconds / 60;
}

void kx_LobbyUIField::ChangeRoundEnd(const std::string& value) {
    // A goal shown without a number is the mode's own, goal 0.
    kx_LobbyField::Instance()->CurrentGameGoal = LeadingNumber(value).value_or(0);
    if (MaxKillsText) MaxKillsText->text = kx_LobbyField::Instance()->GetSelectedGoalFullName();
}

void kx_LobbyUIField::ChangeGameMode(const std::string& value) {
    const auto lobby = kx_LobbyField::Instance();
    // The label is in the player's language, so it is compared with the label of each mode.
    lobby->CurrentGameMode = std::max(
        0, lobby->GameModes.FindIndex([&](const auto& mode) { return ShownModeName(mode.gameMode) == value; }));
    lobby->CurrentGameGoal = 0;
    SetupGoals();
}

void kx_LobbyUIField::ChangeMaxPing(bool fowr) {
    const auto lobby = kx_LobbyField::Instance();
    const int count = lobby->MaxPing.Count();
    if (count == 0) return;
    lobby->CurrentMaxPing = ((fowr ? lobby->CurrentMaxPing + 1 : lobby->CurrentMaxPing - 1) % count + count) % count;
    const int ping = lobby->MaxPing[lobby->CurrentMaxPing];
    if (PingText) PingText->text = ping == 0 ? Localized("nolimit") : engine::Format("{0} ms", ping);
}

void kx_LobbyUIField::ChangeAutoTeamSelection(bool on) {
    kx_LobbyField::Instance()->AutoTeamSelection = on;
}
void kx_LobbyUIField::ChangeFriendlyFire(bool on) {
    kx_LobbyField::Instance()->FriendlyFire = on;
}
void kx_LobbyUIField::ChangeAutofire(bool on) {
    kx_LobbyField::Instance()->Autofire = on;
}
void kx_LobbyUIField::ChangeSnipersOnly(bool on) {
    kx_LobbyField::Instance()->SnipersOnly = on;
}
void kx_LobbyUIField::ChangeServerMode(bool on) {
    kx_LobbyField::Instance()->ServerMode = on;
}
void kx_LobbyUIField::ChangeGamePerRound(bool on) {
    kx_LobbyField::Instance()->GamePerRounds = on;
}
void kx_LobbyUIField::ChangeRoomName(const std::string& t) {
    kx_LobbyField::Instance()->hostName = t;
}

void kx_LobbyUIField::CreateRoom() {
    if (!MapSelector || MapSelector->options.Count() == 0) return;
    ShowTopPanel(false);
    if (Network::InRoom()) Network::LeaveRoom();
    SetLoading(Localized("creatingroom"));
    kx_LobbyField::Instance()->CreateRoom();
}

void kx_LobbyUIField::AutoMatch() {
    kx_LobbyField::Instance()->AutoMatch();
}

// The room list.

void kx_LobbyUIField::ClearRoomList() {
    cachedRoomList.clear();
    for (const Ref<Object>& entry : CacheRoomList) engine::Destroy(entry);
    CacheRoomList.clear();
}

void kx_LobbyUIField::SetRoomList(const std::vector<wire::RoomInfo>& rooms) {
    for (const wire::RoomInfo& room : rooms) {
        if (room.isOpen && room.isVisible && !room.removedFromList) {
            cachedRoomList[room.name] = room;
        } else {
            cachedRoomList.erase(room.name);
        }
    }
    if (cachedRoomList.empty()) {
        for (const Ref<Object>& entry : CacheRoomList) engine::Destroy(entry);
        CacheRoomList.clear();
        if (NoRoomText) {
            NoRoomText->text = engine::ToUpper(Localized("norooms"));
            NoRoomText->Self().SetActive(true);
        }
        if (ServerBrowser) ServerBrowser->SetActive(false);
        return;
    }
    if (ServerBrowser) ServerBrowser->SetActive(true);
    if (NoRoomText) {
        NoRoomText->text.clear();
        NoRoomText->Self().SetActive(false);
    }
    if (!RoomInfoPrefab || !RoomListPanel) return;
    const std::string& hidden = kx_LobbyField::Instance()->justCreatedRoomName;
    // The always-on official rooms come first.
    std::vector<const wire::RoomInfo*> shown;
    for (const auto& [name, room] : cachedRoomList) {
        if (name != hidden) shown.push_back(&room);
    }
    std::ranges::stable_partition(
        shown, [](const wire::RoomInfo* room) { return room->properties.Get(RoomKeys::ServerMode, false); });

    // A room that stays keeps its row, so that a press on it is not lost to an update.
    std::map<std::string, Ref<Object>> rows;
    for (const Ref<Object>& entry : CacheRoomList) {
        const auto info = entry ? entry->GetComponent<kx_RoomInfoField>() : Ref<kx_RoomInfoField>();
        if (info) rows[info->cacheInfo.name] = entry;
    }
    List<Ref<Object>> kept;
    for (const wire::RoomInfo* room : shown) {
        const auto found = rows.find(room->name);
        const Ref<Object> entry =
            found != rows.end() ? found->second : engine::InstantiateUnder(RoomInfoPrefab, RoomListPanel);
        if (found != rows.end()) rows.erase(found);
        if (const auto info = entry->GetComponent<kx_RoomInfoField>()) info->GetInfo(*room);
        entry->SetSiblingIndex(kept.Count());
        kept.Add(entry);
    }
    for (const auto& [name, entry] : rows) engine::Destroy(entry);
    CacheRoomList = std::move(kept);
}
