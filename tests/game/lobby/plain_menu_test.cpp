/*
 * Drives the plain menu as a player would and then looks at its widgets, the stored preferences
 * and the network client. Two singletons carry the tests: kx_Lobby creates and names rooms, and
 * kx_LobbyUI holds the windows, fields and settings. Each PlainMenu test begins with the menu open
 * offline under the name Alpha. Rooms from a list are made by hand and given to a row, to the
 * password window or to RoomJoin. Settings are tested by a round trip: change, save, load, and
 * then FullSetUp to bring the widgets up to date.
 */
#include "tests/game/lobby/plain_menu.h"
#include "base/archive.h"
#include "engine/platform/preferences.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/widgets.h"
#include "game/accounts/services/level_manager.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/property_keys.h"
#include "game/ground/settings/option_keys.h"
#include "game/ground/settings/properties_keys.h"
#include "game/lobby/plain/lobby.h"
#include "game/lobby/plain/room_info.h"
#include "game/lobby/rooms/room_join.h"
#include "game/lobby/rooms/room_password.h"
#include "game/player/loadouts/class_manager.h"
#include "online/sharing/sharing.h"
#include "server/server.h"
#include "server/sharing/package_service.h"

namespace {

using online::Network;

class PlainMenu : public PlainMenuTest {
protected:
    void SetUp() override {
        OpenPlainMenu();
        // Gives the opened scene a frame before a test uses the singletons below, which are
        // dereferenced without a check.
        Step();
    }

    static kx_Lobby& Lobby() { return *kx_Lobby::Instance(); }
    static kx_LobbyUI& Screens() { return *kx_LobbyUI::Instance(); }
};

/// Counts the joins that went out. An offline client finds no room to join, so each is refused.
struct JoinsAsked : online::Callbacks {
    // Registration lasts exactly as long as the object. One declared inside a loop therefore
    // starts at 0 for each case and is gone before the next.
    JoinsAsked() { Network::AddCallbackTarget(*this); }
    ~JoinsAsked() override { Network::RemoveCallbackTarget(*this); }
    void OnJoinRoomFailed(online::RoomError, const std::string&) override { ++count; }
    int count = 0;
};

/// Found only while it is on show.
bool Shown(std::string_view name) {
    const auto object = engine::FindObject(name);
    // A pop-up that is switched on under a hidden parent does not count as shown, hence the check
    // of the whole hierarchy.
    return object && object->ActiveInHierarchy();
}

// The entries of `more` are set last, so they replace a default with the same key: a Scene of
// "Fort" takes the place of "Map_v3".
online::RoomInfo Listed(const std::string& name, int players, int limit, wire::Table more = {}) {
    online::RoomInfo room{.name = name, .playerCount = players, .maxPlayers = limit};
    room.properties = {{RoomKeys::Mode, "TDM"}, {RoomKeys::Goal, 50}, {RoomKeys::Scene, "Map_v3"}};
    for (const wire::Entry& entry : more) room.properties.Set(entry.key, entry.value);
    return room;
}

// Offline the ping is 0, which a limit of 0 does not allow.
TEST_F(PlainMenu, ARowJoinsUnderItsRoomsPingLimitAndWithAFreePlaceOnly) {
    // Roomy, at 5 of 6, shows that the last place still counts as free. Full names no ping limit,
    // so only its missing place can refuse it, and no ping pop-up may appear.
    const struct {
        online::RoomInfo room;
        bool joins, pingPopUp;
    } cases[] = {{Listed("No limit named", 1, 6), true, false},
                 {Listed("Roomy", 5, 6, {{RoomKeys::MaxPing, 100}}), true, false},
                 {Listed("Tight", 1, 6, {{RoomKeys::MaxPing, 0}}), false, true},
                 {Listed("Full", 6, 6), false, false}};
    for (const auto& each : cases) {
        // Closes what an earlier case left open; otherwise the pop-up of Tight would still be on
        // show for Full.
        Screens().HidePopUpWindow("max room ping");
        const JoinsAsked joins;
        const auto row = engine::Instantiate(Screens().RoomInfoPrefab)->GetComponent<kx_RoomInfo>();
        row->GetInfo(each.room);
        row->JoinRoom();
        Step(2);
        EXPECT_EQ(joins.count, each.joins ? 1 : 0) << each.room.name;
        EXPECT_EQ(Shown("MaxRoomPing"), each.pingPopUp) << each.room.name;
    }
}

TEST_F(PlainMenu, TheRightPasswordOfAFullRoomIsTurnedAwayAsAWrongOne) {
    // The typed password is right in both cases and only the player count differs. The full room
    // goes first, so the second case also shows that the old message is cleared.
    for (const auto& [players, joined] : {std::pair{6, false}, {5, true}}) {
        const JoinsAsked joins;
        // Names the room that the typed password is then checked against, so it has to come before
        // OnEnterPassworld. The room carries a check value made from the password, not the
        // password itself.
        Screens().CheckRoomPassword(
            Listed("Locked", players, 6, {{RoomKeys::Password, RoomPassword::CheckValue("key")}}));
        Screens().RoomPasswordField->SetTextWithoutNotify("key");
        Screens().OnEnterPassworld();
        Step(2);
        EXPECT_EQ(Screens().PasswordLogText->text, joined ? "" : "Wrong room password") << players;
        EXPECT_EQ(joins.count, joined ? 1 : 0) << players;
    }
}

TEST_F(PlainMenu, ARoomOnASharedLevelIsJoinedAtOnceAndNothingIsDownloaded) {
    // Declared before the server so that it is destroyed after it, and the folder exists for as
    // long as the server runs.
    const support::TemporaryFolder serverFolder;
    server::Server service{{.dataFolder = serverFolder.Path()}};
    engine::Options().server = service.Url();
    // The package really is on offer, so an empty install folder at the end means that no download
    // took place, not that one failed for want of a package.
    const int fort = service.Packages().Add("Fort", base::PackArchive({{"Fort.level", "level"}}));
    const JoinsAsked joins;
    RoomJoin::Join(Lobby(), Listed("Fort room", 1, 6, {{RoomKeys::Scene, "Fort"}, {RoomKeys::ModId, fort}}));
    // No step runs before this check: the join has to go out within the call itself.
    EXPECT_EQ(joins.count, 1) << "the plain menu has no shared levels to fetch first";
    Wait(1);
    EXPECT_TRUE(online::Sharing::InstalledFolders().empty());
}

TEST_F(PlainMenu, ARoomCarriesTheChosenLengthOneMatchAndNoPackage) {
    // This is a choice of length and not a number of seconds: choice 1 reaches the room as a round
    // time of 600.
    Lobby().r_Time = 1;
    Lobby().CreateRoom();
    Step();
    ASSERT_TRUE(Network::InRoom());
    const wire::Table& room = Network::CurrentRoom().Properties();
    EXPECT_EQ(room.Get(RoomKeys::RoundTime, 0), 600);
    // The default of -1 keeps a room without the property from passing as OneMatch.
    EXPECT_EQ(room.Get(RoomKeys::Style, -1), static_cast<int>(RoundStyle::OneMatch));
    EXPECT_FALSE(room.Has(RoomKeys::ModId));
    EXPECT_EQ(Network::CurrentRoom().Name(), "Offline Room");
}

TEST_F(PlainMenu, TheOwnRoomIsNamedWithANumberUnlessOneIsTyped) {
    // The number is drawn anew by each reset, so several draws are tried against both ends of the
    // range.
    for (int draw = 0; draw < 20; ++draw) {
        Lobby().ResetValues();
        // Cuts off the prefix with its space, so that a name ending in 417 leaves "417". Anything
        // but a number after it fails the assertion below.
        const auto number = engine::ParseInt(Lobby().hostName.substr(std::string("Corwel ").size()));
        ASSERT_TRUE(number) << Lobby().hostName;
        EXPECT_GE(*number, 10);
        EXPECT_LE(*number, 998);
    }
    EXPECT_EQ(Screens().RoomNameField->text, Lobby().hostName);
}

TEST_F(PlainMenu, AStaffNameAsksForItsPasswordAndBracketsAreKept) {
    kx_GameData::Instance()->GameTeam = {{.UserName = "Boss"}};
    // The name matches "Boss" only once the line break is taken out, so the staff check has to
    // look at the cleaned name.
    Screens().PlayerNameField->SetTextWithoutNotify("Bo\nss");
    Screens().EnterName();
    EXPECT_TRUE(Screens().StaffPasswordField->Self().ActiveInHierarchy()) << "a line break hides no staff name";
    // The name is not taken over while the password is still being asked for.
    EXPECT_NE(Network::NickName(), "Boss");

    Screens().PlayerNameField->SetTextWithoutNotify("[Clan] {Ann}");
    Screens().EnterName();
    EXPECT_EQ(Network::NickName(), "[Clan] {Ann}");
}

TEST_F(PlainMenu, AVolumeInPercentIsReadAsAShare) {
    // 80 is a percentage and becomes 80 / 100 = 0.8, while 0.5 is a share already and stays as it
    // is.
    for (const auto& [stored, applied] : {std::pair{80.0f, 0.8f}, {0.5f, 0.5f}}) {
        engine::Preferences::SetFloat(OptionKeys::Volume, stored);
        Screens().LoadSettings();
        EXPECT_FLOAT_EQ(Screens().m_volume, applied) << stored;
    }
}

TEST_F(PlainMenu, QualityAndFilteringAreSavedAndShownAgain) {
    Screens().OnChangeQuality(3);
    EXPECT_TRUE(PropertiesKeys::GetBool(PropertiesKeys::UserSettings::SSAO)) << "the match applies the level's preset";
    EXPECT_EQ(Screens().AnisoDropdown->value, 2);
    Screens().OnChangeQuality(1);
    // Filtering is chosen after quality, because choosing a quality level sets the filtering as
    // well and would overwrite it.
    Screens().OnChangeAniso(2);
    Screens().Save();
    // Wipes the values in memory, so that what the dropdowns show below can only have come from
    // the preferences.
    Screens().m_currentQuality = Screens().m_stropic = 0;
    Screens().LoadSettings();
    Screens().FullSetUp();
    EXPECT_EQ(Screens().QualityDropdown->value, 1);
    EXPECT_EQ(Screens().QualityDropdown->Chosen(), "MEDIUM");
    EXPECT_EQ(Screens().AnisoDropdown->value, 2);
}

TEST_F(PlainMenu, TheChosenClassIsKeptAndItsButtonCannotBePressed) {
    // The engineer is numbered differently by the buttons and by the stored class of the next spawn.
    Screens().OnChangeClass(static_cast<int>(PlayerClass::Engineer));
    EXPECT_EQ(kx_Extensions::GetSavePlayerClass(), PlayerClass::Engineer);
    const auto& buttons = Screens().ClassButtons;
    // Exactly one button may be locked, the one whose index equals the chosen class.
    for (int id = 0; id < buttons.Count(); ++id)
        EXPECT_EQ(buttons[id]->interactable, id != static_cast<int>(PlayerClass::Engineer)) << id;

    const auto classes = kx_ClassManager::Instance();
    EXPECT_EQ(classes->m_Class, PlayerClass::Engineer) << "the match spawns the class that the menu shows";
    // Puts a different class in memory, as if nothing had been chosen, so that GetID has to bring
    // the engineer back from storage.
    classes->m_Class = PlayerClass::Assault;
    classes->GetID();
    EXPECT_EQ(classes->m_Class, PlayerClass::Engineer) << "and it is still chosen at the next start";
}

TEST_F(PlainMenu, ANewLevelIsAnnouncedOnceAndTheLevelShownBesideTheName) {
    const auto ladder = kx_LevelManager::Instance();
    // A short ladder of known levels: the player stands on the first, whose LevelID of 0 gives the
    // "LEVEL 0" expected below.
    ladder->Levels = {{.Name = "Private", .ScoreNeeded = 0, .LevelID = 0},
                      {.Name = "Corporal", .ScoreNeeded = 100, .LevelID = 1}};
    // Set by hand so that no score has to be earned. Showing the pop-up clears it, which keeps the
    // second LoadSettings silent.
    ladder->isNewLevel = true;
    Screens().LoadSettings();
    Screens().FullSetUp();
    EXPECT_TRUE(Screens().m_LevelUI.Root->ActiveSelf());
    EXPECT_EQ(Screens().m_LevelUI.LevelNameText->text, ladder->GetLevel()->Name);
    EXPECT_FALSE(ladder->isNewLevel);
    EXPECT_EQ(Screens().LevelText->text, "LEVEL 0");

    // Without this the pop-up would still be open from the first announcement and the last check
    // would fail.
    Screens().HidePopUpWindow("new level");
    Screens().LoadSettings();
    EXPECT_FALSE(Screens().m_LevelUI.Root->ActiveSelf());
}

TEST_F(PlainMenu, APlayerKickedFromHisMatchIsToldOnce) {
    // The preference carries the news from the match to the menu. Loading the settings shows the
    // window and resets it to 0, so the next load says nothing.
    engine::Preferences::SetInt("Kick", 1);
    Screens().LoadSettings();
    EXPECT_TRUE(engine::FindObject("Kicked")->ActiveSelf());
    EXPECT_EQ(engine::Preferences::GetInt("Kick"), 0);
}

TEST_F(PlainMenu, AMisspeltWindowOrPopUpIsLogged) {
    Screens().ChangeWindow("hosts");
    EXPECT_TRUE(support::LoggedError("No window is named 'hosts'"));
    // The pop-up is called "max room ping", so the shortened name matches none and is quoted in
    // the log.
    Screens().ShowPopUpWindow("max ping");
    Screens().HidePopUpWindow("max ping");
    EXPECT_TRUE(support::LoggedError("No pop-up is named 'max ping'"));
}

TEST_F(PlainMenu, SigningOutForgetsTheNameAndQuittingTheLogin) {
    Lobby().SignOut();
    EXPECT_EQ(Network::NickName(), "");

    const auto settings = online::kx_KeystileDataBase::Instance();
    settings->SetRememberCredentials("alpha:secret");
    // Has to come before the quit with true, which erases the credentials that this call must
    // leave alone.
    Screens().QuitGame(false);
    EXPECT_EQ(settings->RememberCredentials(), "alpha:secret") << "going back to the list keeps it";
    Screens().QuitGame(true);
    EXPECT_EQ(settings->RememberCredentials(), "");
}

TEST_F(PlainMenu, ARowCountsAServerModeRoomWithoutItsHostAndTwoKeptPlaces) {
    struct Case {
        int count, max;
        bool serverMode;
        std::string players;
        bool open;
    };
    // In server mode the host is taken off the count and two places off the limit: 6 of 10 reads
    // 5/8. The row closes when the full count reaches the reduced limit, so 8 of 10 reads 7/8 and
    // is closed already. Other rooms show their plain numbers and close at the limit.
    for (const Case& room :
         {Case{6, 10, true, "5/8", true}, Case{8, 10, true, "7/8", false}, Case{2, 3, true, "", false},
          Case{3, 4, false, "3/4", true}, Case{4, 4, false, "4/4", false}}) {
        const auto row = engine::Instantiate(Screens().RoomInfoPrefab)->GetComponent<kx_RoomInfo>();
        online::RoomInfo info{.name = "Room", .playerCount = room.count, .maxPlayers = room.max};
        info.properties = {{RoomKeys::ServerMode, room.serverMode}, {RoomKeys::Mode, "TDM"}, {RoomKeys::Goal, 50}};
        row->GetInfo(info);
        EXPECT_EQ(row->PlayersText->text, room.players) << room.count << " of " << room.max;
        EXPECT_EQ(row->JoinButton->ActiveSelf(), room.open) << room.count << " of " << room.max;
        // The full sign and the join button exclude each other: one of them is on show, never
        // both.
        EXPECT_NE(row->FullText->ActiveSelf(), room.open);
    }
}

}  // namespace
