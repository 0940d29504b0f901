/*
 * Checks the room list of the offline main menu and the levels that are found in package folders.
 * RoomList opens the menu and feeds its list with rooms made by hand; successive calls to
 * SetRoomList add up, each changing or removing rows by room name and leaving the others alone.
 * The SharedLevels test opens no menu: it writes package folders, scans them and puts the result
 * into the game data, where the lookup by name finds it.
 */
#include "engine/ui/widgets.h"
#include "game/ground/network/property_keys.h"
#include "game/lobby/menu/lobby_field.h"
#include "game/lobby/menu/lobby_ui_field.h"
#include "game/lobby/rooms/installed_levels.h"
#include "game/lobby/rooms/room_info_field.h"
#include "game/lobby/rooms/room_join.h"
#include "online/accounts/keystile_data_base.h"
#include "tests/support/world_test.h"

namespace {

namespace fs = std::filesystem;

wire::RoomInfo Room(const std::string& name, int players, int limit, wire::Table more = {}) {
    wire::Table properties = {{RoomKeys::Scene, "Map_v3"}, {RoomKeys::MapName, "Harbour"},
                              {RoomKeys::Mode, "TDM"},     {RoomKeys::Goal, 50},
                              {RoomKeys::Password, ""},    {RoomKeys::ServerMode, false}};
    // Applied last, so a key given by the test replaces the default above.
    for (const wire::Entry& entry : more) properties.Set(entry.key, entry.value);
    return {.name = name, .playerCount = players, .maxPlayers = limit, .properties = properties};
}

class RoomList : public support::WorldTest {
protected:
    RoomList() {
        // Both settings are made before the scene opens, so that it starts without the login and
        // as an offline menu.
        online::kx_KeystileDataBase::Instance()->ForceLoginScene = false;
        kx_GameData::Instance()->offlineMode = true;
        Open("OfflineMainMenu");
        Wait(1);
        ui = kx_LobbyUIField::Instance();
    }

    /// The entries in the order shown.
    std::vector<Ref<kx_RoomInfoField>> Entries() {
        // Lets a frame pass so that rows just added, moved or removed have settled before they are
        // read.
        Step();
        std::vector<Ref<kx_RoomInfoField>> entries;
        for (const Ref<Object>& entry : ui->CacheRoomList) entries.push_back(entry->GetComponent<kx_RoomInfoField>());
        return entries;
    }

    Ref<kx_LobbyUIField> ui;
};

TEST_F(RoomList, EntriesShowTheRoomAndOfficialRoomsComeFirst) {
    // The list recognises one's own room by this name and leaves it out.
    kx_LobbyField::Instance()->justCreatedRoomName = "Mine";
    ui->SetRoomList({Room("Hosted by Kite-417", 1, 6, {{RoomKeys::Password, "p1$x$y"}}),
                     Room("[Official] 24/7 Harbour", 5, 12, {{RoomKeys::ServerMode, true}}),
                     Room("Hosted by Zed-3", 2, 2, {{RoomKeys::Scene, "Fort"}, {RoomKeys::ModId, 12}}),
                     Room("Mine", 1, 6), Room("Closed", 1, 6)});
    // An update for a room already listed: it names only what matters, and the row must go. Of the
    // five rooms above, three remain.
    ui->SetRoomList({{.name = "Closed", .isOpen = false}});
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 3u) << "one's own room and a closed one are not listed";

    EXPECT_EQ(entries[0]->RoomNameText->text, "<color=#71f7ff>[Official] 24/7 Harbour</color>");
    // Without the host and the two kept places, 5 of 12 reads as 4/10.
    EXPECT_EQ(entries[0]->PlayersText->text, "4/10");
    EXPECT_TRUE(entries[0]->JoinButton->interactable);

    // The number after the dash belongs to the room's name but is not shown.
    EXPECT_EQ(entries[1]->RoomNameText->text, "Hosted by Kite");
    EXPECT_EQ(entries[1]->PlayersText->text, "1/6");
    EXPECT_EQ(entries[1]->MaxKillText->text, "50 Kills");
    EXPECT_TRUE(entries[1]->PrivateUI->ActiveSelf());
    EXPECT_FALSE(entries[1]->Download->Self().ActiveSelf());

    // The room names package 12, which is not installed here, so its row announces a download.
    EXPECT_EQ(entries[2]->Download->text, "Download required");
    EXPECT_TRUE(entries[2]->Download->Self().ActiveSelf());
    EXPECT_FALSE(entries[2]->JoinButton->interactable) << "full";
    EXPECT_FALSE(entries[2]->PrivateUI->ActiveSelf());

    // 10 players reach 12 - 2, so the official room closes. The removal names only the room, and
    // Kite's room, which is not mentioned, stays: two rows are left.
    ui->SetRoomList({Room("[Official] 24/7 Harbour", 10, 12, {{RoomKeys::ServerMode, true}}),
                     {.name = "Hosted by Zed-3", .removedFromList = true}});
    const auto later = Entries();
    ASSERT_EQ(later.size(), 2u);
    EXPECT_FALSE(later[0]->JoinButton->interactable) << "the official room keeps two places";
    // Compares the objects' addresses, not their contents, so a row rebuilt with the same text
    // would fail.
    EXPECT_EQ(&later[0]->Self(), &entries[0]->Self()) << "a room that stays keeps its row, and a press on it";
    ui->ClearRoomList();
    EXPECT_TRUE(Entries().empty()) << "a new visit to the lobby starts from an empty list";
}

TEST_F(RoomList, APasswordRoomAsksAndARoomWithoutAPackageIdIsABuiltInMap) {
    const wire::RoomInfo locked = Room("Hosted by Kite-1", 1, 6, {{RoomKeys::Password, "p1$x$y"}});
    RoomJoin::Join(*kx_LobbyField::Instance(), locked);
    Step();
    EXPECT_TRUE(engine::FindObject("RoomPasswordWindow"));
    // The room is kept here while the window is open, for the typed password to be checked
    // against.
    EXPECT_EQ(kx_LobbyField::Instance()->checkingRoom->name, "Hosted by Kite-1");
    EXPECT_EQ(RoomJoin::PackageOf({{RoomKeys::Scene, "Map_v3"}}), -1);
    EXPECT_FALSE(kx_LobbyField::Instance()->SetRoomPassworld("wrong"));
}

using SharedLevels = support::WorldTest;

TEST_F(SharedLevels, PacksAreSkippedAndDependenciesReadLeniently) {
    const fs::path root = dataFolder.Path() / "packages";
    dataFolder.WriteFile("packages/12_3/Fort.level", "level");
    // The number before the underscore is the package id, so 7_2 is read as 7. Blank lines are
    // skipped and spaces around an entry ignored.
    dataFolder.WriteFile("packages/12_3/Fort.deps", "7_2\n\n 9_1 \n");
    // This folder and the next hold no level file, so the scan passes over them and four folders
    // give two levels.
    dataFolder.WriteFile("packages/13_1/wall.manifest", "");
    dataFolder.WriteFile("packages/14_1/asset.json", "{}");
    dataFolder.WriteFile("packages/15_1/Fort.level", "another fort");
    dataFolder.WriteFile("packages/15_1/a.deps", "1");
    dataFolder.WriteFile("packages/15_1/b.deps", "2");
    dataFolder.WriteFile("packages/16_1/Bad.level", "");
    // A line that is no number spoils the whole list: the answer is nullopt, which differs from
    // the empty list of a package without usable dependencies.
    dataFolder.WriteFile("packages/16_1/Bad.deps", "7_2\nseven\n");

    const auto levels = InstalledLevels::Scan({root / "12_3", root / "13_1", root / "14_1", root / "15_1"});
    ASSERT_EQ(levels.Count(), 2);
    EXPECT_EQ(levels[0].ShowName, "Fort");
    EXPECT_EQ(levels[0].ModId, 12);
    EXPECT_TRUE(levels[0].CustomLevel);
    EXPECT_FALSE(levels[0].Preview);

    EXPECT_EQ(InstalledLevels::Dependencies(root / "12_3"), (std::vector<int>{7, 9}));
    EXPECT_EQ(InstalledLevels::Dependencies(root / "15_1"), std::vector<int>{}) << "two lists: none is followed";
    EXPECT_EQ(InstalledLevels::Dependencies(root / "16_1"), std::nullopt);

    // Find searches this list, so the scanned levels have to be stored before the lookups below.
    kx_GameData::Instance()->CustomScenes = levels;
    EXPECT_EQ(InstalledLevels::Find("Fort", 15)->ModId, 15) << "of two levels of one name, the room's package";
    // Package 99 is not installed, so the first level of that name is taken.
    EXPECT_EQ(InstalledLevels::Find("Fort", 99)->ModId, 12);
    EXPECT_FALSE(InstalledLevels::Find("Keep", -1));
    // Built-in maps are found by the same call and are told apart by CustomLevel.
    EXPECT_FALSE(InstalledLevels::Find("Map_v3", -1)->CustomLevel);
}

}  // namespace
