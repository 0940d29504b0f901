/*
 * Walks a client through the menus in Spanish and checks the words on each screen. One helper goes
 * from the language choice through the guest login to the room list, and another compares the
 * screen with texts that must and must not show. The test then visits the create panel, the shop,
 * the loadout scene and a waiting room, in that order, because each step starts from where the
 * last one ended. English texts are listed as well as Spanish ones, so a label left in English
 * fails even beside a translated one.
 */
#include "tests/journeys/harness/accounts.h"

namespace journey {
namespace {

/// From the first screen, in Spanish, as a guest of his own name, to the room list.
void EnterInSpanish(Journey& room, Client& player) {
    room.Wait(1);
    player.ClickObject("LanguageChoice");
    player.Click("ESPAÑOL");
    player.ClickObject("Guest");
    // ASSERT returns from the function it stands in, so this helper has to be void, and a failure
    // here does not by itself end the test that called it.
    ASSERT_TRUE(player.WaitForScene("MainMenu"));
    ASSERT_TRUE(player.WaitToSee("ELIGE TU NOMBRE"));
    player.Fill("NameInput", player.Name());
    player.ClickObject("ConfirmName");
    ASSERT_TRUE(player.WaitToSee("SALAS"));
}

// Looks at the screen as it is at this moment, so callers first let it settle. The text is added
// to the failure because the loop's line alone would not say which one it was.
void ExpectShown(Client& player, std::initializer_list<const char*> shown, std::initializer_list<const char*> gone) {
    for (const char* text : shown) EXPECT_TRUE(player.Shows(text)) << text;
    for (const char* text : gone) EXPECT_FALSE(player.Shows(text)) << text;
}

TEST(Spanish, TheNamesThatContentKeepsInEnglishReadInSpanishWhereTheTextsHaveThem) {
    Journey room;
    Client& alpha = room.Start("Alpha");
    // Set before the login, so that the room created at the end of the test opens in a waiting
    // room.
    alpha.Do("set", {{"asset", "GameData"}, {"field", "lobbyJoinMethod"}, {"value", "WaitingRoom"}});
    EnterInSpanish(room, alpha);
    room.Wait(1);
    ExpectShown(alpha, {"GENERAL"}, {"LOBBY"});

    alpha.ClickObject("ToCreate");
    room.Wait(0.5);
    ExpectShown(alpha, {"50 Bajas"}, {"Kills"});

    alpha.ClickObject("ToShop");
    room.Wait(1);
    alpha.ClickObject("ShopCategory");
    alpha.Click("CAMUFLAJES");
    room.Wait(0.5);
    ExpectShown(alpha, {"CAMUFLAJE"}, {"WEAPON CAMO", "CAMOUFLAGES"});

    alpha.ClickObject("ToRooms");
    alpha.ClickObject("ToLoadout");
    ASSERT_TRUE(alpha.WaitForScene("ClassCustomizer"));
    room.Wait(1);
    alpha.Screenshot("spanish_loadout");
    ExpectShown(alpha,
                {"EQUIPAMIENTO", "CLASE ASALTO", "EXPLORADOR", "ARMA PRINCIPAL", "DAÑO", "CADENCIA", "ARMAS",
                 "KIT DE SUMINISTROS", "MUNICIÓN"},
                {"ASSAULT", "FIRST GUN", "DAMAGE", "FIRE RATE", "WEAPONS", "SUPPLY KIT", "AMMUNITION"});
    alpha.ClickObject("Back");
    ASSERT_TRUE(alpha.WaitForScene("MainMenu"));
    ASSERT_TRUE(alpha.WaitToSee("SALAS"));

    alpha.ClickObject("ToCreate");
    room.Wait(0.5);
    alpha.ClickObject("CreateRoomButton");
    ASSERT_TRUE(alpha.WaitToSee("SALA DE ESPERA"));
    room.Wait(1);
    alpha.Screenshot("spanish_waiting_room");
    ExpectShown(alpha, {"DUELO POR EQUIPOS", "50 BAJAS", "EQUIPO 1", "EQUIPO 2"},
                {"TEAM DEATHMATCH", "KILLS", "TEAM 1"});
}

}  // namespace
}  // namespace journey
