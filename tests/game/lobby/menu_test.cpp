/*
 * Drives the main menu as a guest without the service: naming the player, setting up a room,
 * options, windows and staff passwords. The menu's logic and its widgets are two components, and
 * the tests act through the widgets' handlers, then read the logic, the preferences or the created
 * room. A name has to be accepted before the create panel opens, and a room takes its properties
 * from the choices made there. The last part checks ping colours, regions, password hashes and
 * room names, mostly without opening the menu.
 */
#include "engine/audio/audio_listener.h"
#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "engine/ui/widgets.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/property_keys.h"
#include "game/ground/settings/option_keys.h"
#include "game/ground/settings/properties_keys.h"
#include "game/lobby/menu/lobby_field.h"
#include "game/lobby/menu/lobby_ui_field.h"
#include "game/lobby/menu/realtime_statistics.h"
#include "game/lobby/rooms/room_info_field.h"
#include "game/lobby/rooms/room_password.h"
#include "game/lobby/rooms/room_recipes.h"
#include "online/accounts/keystile_data_base.h"
#include "tests/support/world_test.h"

namespace {

using engine::Preferences;
using online::Network;

/// The game's menu, started offline, with its name window open.
class Menu : public support::WorldTest {
protected:
    void OpenMenu() {
        // Both settings must be in place before the scene opens, since the menu reads them as it
        // starts. The wait gives it time to reach the name window.
        online::kx_KeystileDataBase::Instance()->ForceLoginScene = false;
        kx_GameData::Instance()->offlineMode = true;
        Open("OfflineMainMenu");
        Wait(1);
        lobby = kx_LobbyField::Instance();
        ui = kx_LobbyUIField::Instance();
    }

    /// Confirms the name and opens the create panel.
    void EnterAs(const std::string& name) {
        ui->NameInput->SetTextWithoutNotify(name);
        ui->EnterName();
        Step(2);
    }

    /// The properties of the room that the create button makes.
    const wire::Table& CreateRoom() {
        // The reference points to the current room's own table, so read it while the client is
        // still in that room.
        ui->CreateRoom();
        Step(2);
        EXPECT_TRUE(Network::InRoom());
        return Network::CurrentRoom().Properties();
    }

    bool Active(std::string_view name) {
        // A missing object and a hidden one both give false.
        const auto object = engine::FindObject(name);
        return object && object->ActiveInHierarchy();
    }

    // Both are set by OpenMenu and belong to that menu. After another Open, take the instance
    // again.
    Ref<kx_LobbyField> lobby;
    Ref<kx_LobbyUIField> ui;
};

TEST_F(Menu, ANewGuestNamesHimselfAndAStaffNameBehindALineBreakStillNeedsItsPassword) {
    OpenMenu();
    EXPECT_TRUE(Active("NameWindow"));
    EXPECT_THAT(ui->NameInput->text, testing::MatchesRegex("Guest [0-9]+"));
    // "Guest " is six characters long, so the rest of the text is the number.
    const int number = std::stoi(ui->NameInput->text.substr(6));
    EXPECT_TRUE(number >= 1 && number <= 9998);

    kx_GameData::Instance()->GameTeam.Add({"Warden"});
    // The line break is taken out before the staff check. Checked with it, the name would pass as
    // an ordinary one and become "Warden" afterwards.
    EnterAs("War\nden");
    EXPECT_TRUE(Active("StaffPassword")) << "the check sees the name without its line break";
    EXPECT_EQ(lobby->CachePlayerName, "Warden");
    EXPECT_TRUE(Network::NickName().empty() || Network::NickName() != "Warden");

    EnterAs("[Clan] Kite");
    EXPECT_EQ(ui->NameInput->text, "") << "brackets are refused";
    EnterAs("Ki\r\nte");
    EXPECT_FALSE(Active("NameWindow"));
    EXPECT_EQ(lobby->playerName, "Kite");
    EXPECT_EQ(Preferences::GetString(kx_LobbyField::UserNameKey), "Kite");
    EXPECT_EQ(ui->currentWindow, "create room") << "offline there is no room list";
}

TEST_F(Menu, TheStoredNameIsProposedAndARememberedOneSkipsTheWindow) {
    // This key only fills in the field. The remember key further down is what skips the window.
    Preferences::SetString(kx_LobbyField::UserNameKey, "Kite");
    OpenMenu();
    EXPECT_EQ(ui->NameInput->text, "Kite");

    Preferences::SetString(kx_LobbyField::RememberMeKey, "Kite");
    Open("OfflineMainMenu");
    Wait(1);
    EXPECT_FALSE(Active("NameWindow"));
    EXPECT_EQ(Network::NickName(), "Kite");

    // The scene was opened again, so the lobby kept by the fixture is the earlier one and the
    // current instance is used.
    kx_LobbyField::Instance()->SignOut();
    EXPECT_EQ(Network::NickName(), "") << "the next player of the device starts afresh";
    EXPECT_EQ(Preferences::GetString(kx_LobbyField::RememberMeKey), "");
}

TEST_F(Menu, TheCreatePanelWritesAllFifteenPropertiesAsSelected) {
    OpenMenu();
    EnterAs("Kite");
    ui->CreatePasswordInput->SetTextWithoutNotify("fort knox");
    // The unlimited time is added before FullSetUp rebuilds the selectors, which makes it the last
    // entry. Language 1 is Spanish, so its label is translated while the value behind it stays the
    // same.
    lobby->RoomTime.Add(RoomProperties::UnlimitedTime);
    kx_Localization::Instance()->SetLanguage(1);
    ui->FullSetUp();
    ui->TimeSelector->SetValue(lobby->RoomTime.Count() - 1);
    EXPECT_EQ(ui->TimeSelector->Chosen(), "Sin límite") << "the label is in the player's language, the choice is not";
    kx_Localization::Instance()->SetLanguage(0);
    // The handler expects the label as shown, so the text is fetched after the language has been
    // set back.
    ui->ChangeGameMode(kx_Localization::Instance()->GetText("ctf"));
    // Bots are asked for in a capture mode, so the room must come out without them.
    ui->WithBotsToggle->SetOnWithoutNotify(true);
    ui->ChangeMaxPing(true);
    const wire::Table& room = CreateRoom();

    // The keys are spelled out instead of taken from RoomKeys, so that a changed constant fails
    // here. Other clients find the properties by these exact names.
    const std::vector<std::string> keys = {"rTr", "rGm",  "rLn", "rGpr", "rAt", "rCsn", "rG", "rFf",
                                           "rMp", "rPsw", "rWb", "raf",  "rso", "rSm",  "mId"};
    for (const std::string& key : keys) EXPECT_TRUE(room.Has(key)) << key;
    EXPECT_EQ(Network::CurrentRoom().Name(), "Offline Room");
    EXPECT_EQ(lobby->justCreatedRoomName, "Offline Room") << "the list hides the room by its own name";
    // Unlimited time travels as a very large ordinary number, so readers need no special case for
    // a missing one.
    EXPECT_EQ(room.Get(RoomKeys::RoundTime, 0), 5999940);
    EXPECT_EQ(room.Get(RoomKeys::Mode, ""), "CTF");
    EXPECT_EQ(room.Get(RoomKeys::Goal, 0), 3) << "no goal chosen: the mode's first";
    EXPECT_FALSE(room.Get(RoomKeys::WithBots, true)) << "bots only play deathmatches";
    EXPECT_EQ(room.Get(RoomKeys::MaxPing, 0), 1000) << "the ping choice is the auto-match's";
    EXPECT_EQ(room.Get(RoomKeys::ModId, 0), -1);
    EXPECT_EQ(room.Get(RoomKeys::Scene, ""), "Map_v3");
    EXPECT_EQ(room.Get(RoomKeys::MapName, ""), "Harbour");
    EXPECT_TRUE(room.Get(RoomKeys::AutoFire, false));
    // The property holds a salted check value, not the password. It can't be compared with a fixed
    // text, only through Matches.
    const std::string check = room.Get(RoomKeys::Password, "");
    EXPECT_NE(check, "fort knox");
    EXPECT_TRUE(RoomPassword::Matches("fort knox", check));
    EXPECT_FALSE(RoomPassword::Matches("fort box", check));
}

TEST_F(Menu, TheSelectionFollowsTheLabelsShown) {
    OpenMenu();
    EnterAs("Kite");
    ui->ChangeRoundEnd("Kills");
    EXPECT_EQ(lobby->CurrentGameGoal, 0) << "a label without a number is the mode's own goal";
    // The goal is the number found in the label, here 75.
    ui->ChangeRoundEnd("75 Kills");
    EXPECT_EQ(lobby->GetSelectedRoomGoal(), 75);
    // players is an index into the list of sizes, not a head count: eight players is the second
    // choice.
    ui->ChangeMaxPlayer("8 Players");
    EXPECT_EQ(lobby->players, 1);
    ui->ChangeMaxPing(false);
    EXPECT_EQ(ui->PingText->text, "800 ms") << "backwards from the first wraps to the last";

    kx_Localization::Instance()->SetLanguage(1);
    ui->ChangeGameMode(kx_Localization::Instance()->GetText("elim"));
    EXPECT_EQ(lobby->GetSelectedGameMode().gameMode, GameMode::ELIM) << "the label is compared in its own language";
    kx_Localization::Instance()->SetLanguage(0);

    // An unknown map sets the selection to -1, and creating a room must stop there instead of
    // using it as an index.
    ui->ChangeMap("Nowhere");
    EXPECT_EQ(lobby->CurrentScene, -1);
    ui->CreateRoom();
    Step(2);
    EXPECT_FALSE(Network::InRoom()) << "an unknown map makes no room";
    ui->ChangeMap("Harbour");
    EXPECT_FALSE(lobby->CustomScene);
    EXPECT_EQ(lobby->CurrentScene, 0);
}

TEST_F(Menu, OptionsAreStoredAsTheMatchReadsThem) {
    // Volume is a fraction from 0 to 1, so a stored 40 is taken as a percentage and becomes 0.4.
    // The kick flag is shown once and then reset, or the notice would return at each start.
    Preferences::SetFloat(OptionKeys::Volume, 40);
    Preferences::SetInt("Kick", 1);
    OpenMenu();
    EXPECT_FLOAT_EQ(ui->m_volume, 0.4f) << "a percentage is read as one";
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.4f);
    EXPECT_TRUE(Active("Kicked"));
    EXPECT_EQ(Preferences::GetInt("Kick"), 0);

    // The handler takes a percentage, while the stored value is the fraction: 70 becomes 0.7. The
    // weapon view angle is cut to a whole number, 62.7 to 62, not rounded to 63.
    ui->ChangeVolume(70);
    ui->ChangeWeaponFov(62.7f);
    ui->Save();
    EXPECT_FLOAT_EQ(Preferences::GetFloat(OptionKeys::Volume), 0.7f);
    EXPECT_EQ(Preferences::GetInt(OptionKeys::WeaponFov), 62);
}

TEST_F(Menu, AChosenQualityReachesTheMatchWithEachOfItsSettings) {
    OpenMenu();
    ui->OnChangeQuality(3);
    using Setting = PropertiesKeys::UserSettings;
    // These settings are read before Save, so choosing a level must write them at once.
    EXPECT_TRUE(PropertiesKeys::GetBool(Setting::SSAO));
    EXPECT_TRUE(PropertiesKeys::GetBool(Setting::Bloom));
    EXPECT_EQ(PropertiesKeys::GetInt(Setting::ShadowType), static_cast<int>(engine::ShadowType::Soft));
    EXPECT_EQ(PropertiesKeys::GetInt(Setting::ShadowQuality), 3);
    ui->Save();
    EXPECT_EQ(Preferences::GetInt(OptionKeys::Anisotropy), 2) << "the menu's own filtering follows the level";

    ui->OnChangeQuality(0);
    EXPECT_FALSE(PropertiesKeys::GetBool(Setting::SSAO));
    // The lowest level still has shadows, of the hard kind.
    EXPECT_EQ(PropertiesKeys::GetInt(Setting::ShadowType), static_cast<int>(engine::ShadowType::Hard));
    EXPECT_FLOAT_EQ(PropertiesKeys::GetFloat(Setting::ResolutionScale), engine::Graphics::Preset(0).renderScale);
}

TEST_F(Menu, WindowsChangeOnceAndPopUpsAreFoundByNameOrLocalizedText) {
    OpenMenu();
    EnterAs("Kite");
    ui->ChangeWindow("options");
    EXPECT_TRUE(Active("Options"));
    EXPECT_FALSE(Active("CreateRoom"));
    EXPECT_TRUE(Active("TopBar")) << "persistent";
    ui->ChangeWindow("nowhere");
    EXPECT_EQ(ui->currentWindow, "options");
    EXPECT_TRUE(support::LoggedError("No window is named 'nowhere'")) << "a misspelt name shows in the log";
    ui->SetEnableWindow("nowhere", true);
    EXPECT_TRUE(support::LoggedError("No window is named 'nowhere'"));
    // Pop-ups are found by their exact name, so the spaces make this one unknown. It is reported
    // and nothing opens.
    ui->ShowPopUpWindow("ping too high");
    ui->HidePopUpWindow("ping too high");
    EXPECT_TRUE(support::LoggedError("No pop-up is named 'ping too high'"));
    ui->ShowPopUpWindow("pingtoohigh");
    EXPECT_TRUE(Active("PingTooHigh"));
    ui->HidePopUpWindow("pingtoohigh");
    // Here the pop-up is named by the message shown to the player, in the current language,
    // instead of by its own name.
    ui->ShowPopUpWindow(kx_Localization::Instance()->GetText("errormodupdate"));
    EXPECT_TRUE(Active("UpdateFailed"));
}

TEST_F(Menu, AMenuStartedOfflineOffersTheWayOnlineAndNothingThatNeedsTheServer) {
    OpenMenu();
    EnterAs("Kite");
    EXPECT_TRUE(Active("GoOnline"));
    // Also those in windows that are first shown now, after the menu has been made.
    for (const char* window : {"room list", "create room"}) {
        // Objects in a window that has not been shown yet may still need hiding, so each window is
        // visited before the buttons are checked.
        ui->ChangeWindow(window);
        Step();
    }
    for (const char* name :
         {"ToRooms", "AutoMatchButton", "ServerRegion", "OpenRankingList", "OpenSupport", "CancelCreate"}) {
        // The button is looked up below the lobby, hidden or not, and must exist. A misspelt name
        // would otherwise pass as a hidden button.
        const auto button = lobby->Self().FindDescendant(name);
        ASSERT_TRUE(button) << name;
        EXPECT_FALSE(button->ActiveSelf()) << name;
    }
    EXPECT_TRUE(Active("CreateRoomButton")) << "a room can still be made here";
    EXPECT_FALSE(lobby->Self().FindDescendant("OpenProfile")->ActiveSelf()) << "without a session there is no profile";
}

TEST_F(Menu, GoingOnlineWithoutARememberedAccountSaysSo) {
    OpenMenu();
    EnterAs("Kite");
    ui->GoOnline();
    EXPECT_TRUE(Active("Modal"));
    EXPECT_EQ(ui->ModalTitle->text, "Login Error");
    EXPECT_EQ(ui->ModalText->text, "Credentials could not be found on this device. Have you signed in before?");
    // The attempt has to take its loading screen away again, or it would cover the message.
    EXPECT_FALSE(Active("Loading"));
}

TEST_F(Menu, ThePhoneNameOpensTheSameMenu) {
    // OpenMenu is not used here because it opens the other scene name, so the login scene is
    // switched off by hand.
    online::kx_KeystileDataBase::Instance()->ForceLoginScene = false;
    Open("Mobile Menu");
    EXPECT_TRUE(kx_LobbyField::Instance());
    EXPECT_TRUE(kx_LobbyUIField::Instance());
}

TEST_F(Menu, AStaffNameNeedsTheAccountServersYesAndARightPasswordStillMindsThePing) {
    OpenMenu();
    kx_GameData::Instance()->GameTeam.Add({"Warden"});
    kx_GameData::SetStaffVerifier([](const std::string& name, const std::string& password, auto answer) {
        answer(name == "Warden" && password == "keys");
    });
    EnterAs("Warden");
    ui->StaffPasswordInput->SetTextWithoutNotify("locks");
    ui->EnterPassword();
    EXPECT_TRUE(Active("StaffPassword"));
    EXPECT_EQ(ui->StaffPasswordInput->text, "") << "a wrong password is cleared";
    ui->StaffPasswordInput->SetTextWithoutNotify("keys");
    ui->EnterPassword();
    Step(2);
    EXPECT_FALSE(Active("StaffPassword"));
    EXPECT_EQ(Network::NickName(), "Warden");
    // The verifier is static and would outlive this test.
    kx_GameData::SetStaffVerifier(nullptr);

    // Offline the ping is 0, which a limit of 0 does not allow.
    const wire::RoomInfo room{
        .name = "Tight",
        .maxPlayers = 4,
        .properties = {{RoomKeys::Password, RoomPassword::CheckValue("pass")}, {RoomKeys::MaxPing, 0}}};
    // This call remembers the room that the next one checks the typed password against, so the
    // order matters.
    lobby->CheckRoomPassword(room);
    // True means only that the password fits. The ping is checked after it and still keeps the
    // player out.
    EXPECT_TRUE(lobby->SetRoomPassworld("pass"));
    EXPECT_TRUE(Active("PingTooHigh")) << "the right password with too high a ping says so";
    EXPECT_FALSE(Network::InRoom());
}

TEST(MenuStatistics, ThePingIsColouredByItsBand) {
    // The pairs sit on both sides of each border: green up to 150, yellow from 151 to 224, red
    // from 225.
    const struct {
        int ping;
        Color color;
    } cases[] = {{150, engine::Colors::Green},
                 {151, {1, 235 / 255.0f, 4 / 255.0f, 1}},
                 {224, {1, 235 / 255.0f, 4 / 255.0f, 1}},
                 {225, engine::Colors::Red}};
    for (const auto& each : cases) EXPECT_EQ(kx_RealtimeStatistics::PingColor(each.ping), each.color) << each.ping;
    // The bar shrinks as the ping grows: full at 0 and half at 250.
    EXPECT_FLOAT_EQ(kx_RealtimeStatistics::PingFill(250), 0.5f);
    EXPECT_FLOAT_EQ(kx_RealtimeStatistics::PingFill(0), 1.0f);
}

TEST_F(Menu, TheStatisticsShowNoMadeUpCountsWhileTheySpin) {
    auto panel = Spawn(R"(
components: {Canvas: {}}
children:
  - name: Panel
    components: {kx_RealtimeStatistics: {RootUI: ./Figures, AllRoomText: ./Rooms, AllPlayerText: ./Players}}
    children:
      - {name: Figures}
      - {name: Rooms, components: {RectTransform: {}, Text: {rich: true}}}
      - {name: Players, components: {RectTransform: {}, Text: {rich: true}}}
)");
    auto statistics = panel->GetComponentInChildren<kx_RealtimeStatistics>();
    // The labels are checked in every frame, since a made-up count could flash up in just one of
    // them.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_EQ(engine::FindObject("Rooms")->GetComponent<engine::Text>()->text, "<b>ROOMS CREATED:</b> 0");
        EXPECT_EQ(engine::FindObject("Players")->GetComponent<engine::Text>()->text, "<b>PLAYERS ONLINE:</b> 0");
    }
    // Either count may happen to be 0 at the last frame, so one that is not 0 is enough.
    EXPECT_TRUE(statistics->AllRooms != 0 || statistics->AllPlayers != 0) << "the counts still spin underneath";
}

TEST(MenuRegions, TheDropdownSkipsNone) {
    // Both directions are checked around the step from 3 to 4, so the two mappings have to stay
    // each other's inverse.
    EXPECT_EQ(kx_LobbyField::RegionOfDropdown(3), ServerRegionCode::ussc);
    EXPECT_EQ(kx_LobbyField::RegionOfDropdown(4), ServerRegionCode::eu);
    EXPECT_EQ(kx_LobbyField::RegionOfDropdown(14), ServerRegionCode::za);
    EXPECT_EQ(kx_LobbyField::DropdownOfRegion(ServerRegionCode::eu), 4);
    EXPECT_EQ(kx_LobbyField::DropdownOfRegion(ServerRegionCode::ussc), 3);
}

TEST(MenuRooms, APasswordIsKeptAsASaltedHash) {
    // An empty password gives an empty check value, so an open room doesn't look like one with a
    // password.
    EXPECT_EQ(RoomPassword::CheckValue(""), "");
    const std::string first = RoomPassword::CheckValue("pass"), second = RoomPassword::CheckValue("pass");
    // Each call uses a new salt, so equal passwords give different values, and both must still
    // match.
    EXPECT_NE(first, second);
    EXPECT_TRUE(RoomPassword::Matches("pass", first) && RoomPassword::Matches("pass", second));
    EXPECT_FALSE(RoomPassword::Matches("", first));
    // A property that holds the bare password is no check value and must not match.
    EXPECT_FALSE(RoomPassword::Matches("pass", "pass"));
}

TEST_F(Menu, OfficialAndPublicRoomsAreNamedFromTheirSettings) {
    // With untouched metadata the official room falls back to Harbour.
    kx_UserMetaData::RawData meta;
    const RoomProperties harbour = RoomRecipes::OfficialRoom(meta, 9999);
    EXPECT_EQ(RoomRecipes::OfficialRoomName(harbour), "[Official] 24/7 Harbour");
    EXPECT_TRUE(harbour.serverMode && harbour.withBots && harbour.autoTeamSelection);
    EXPECT_EQ(harbour.maxPlayers, 10);
    // An unknown map name is not replaced by the default. The map stays empty, and the room's name
    // ends after its prefix.
    meta.MapName = "Elsewhere";
    const RoomProperties elsewhere = RoomRecipes::OfficialRoom(meta, 9999);
    EXPECT_EQ(elsewhere.mapName, "");
    EXPECT_EQ(RoomRecipes::OfficialRoomName(elsewhere), "[Official] 24/7 ");
    // The name takes at most the first two letters of the player's name, followed by the number:
    // "Kite" and 5 give "Ki5".
    EXPECT_EQ(RoomRecipes::PublicRoomName("K", 417), "[PUBLIC] K417");
    EXPECT_EQ(RoomRecipes::PublicRoomName("Kite", 5), "[PUBLIC] Ki5");
}

}  // namespace
