/*
 * Buys goods in the shop with a fresh account and checks the owned mark, the coins and what the
 * screen shows. The helpers lead from the start screen to the shop, pick a category and carry out
 * a purchase; the tests then compare the cards with the figures of the account. Because the shop
 * shuffles its goods, no test counts on a fixed order: each looks for something it can buy and
 * remembers its name.
 */
#include "tests/journeys/harness/accounts.h"

namespace journey {
namespace {

bool Owns(Client& player, const std::string& good) {
    return player.One("kx_ShopItemUI", {{"object", good}}).Get<bool>("isOwned");
}

// Begins at the screen with Continue, so it serves after a first start and after a restart, but
// not from within the lobby.
void OpenShop(Client& player) {
    player.ClickObject("Continue");
    ASSERT_TRUE(player.WaitToSee("ROOMS"));
    player.ClickObject("ToShop");
    ASSERT_TRUE(player.WaitToSee("SHOP"));
}

/// Shows the soldiers, in the shop's order of the moment.
void ShowSoldiers(Journey& room, Client& player) {
    player.ClickObject("ShopCategory");
    player.Click("SOLDIERS");
    room.Wait(0.5);
}

/// The first soldier on show who costs 500 and is not owned yet; the shop shuffles its goods.
std::string FirstForSale(Client& player) {
    for (const std::string& text : player.Texts()) {
        for (const char* name : {"Frost", "Jackal"}) {
            // The cards show names in capitals while their objects keep the plain name: the text
            // FROST belongs to the object Frost.
            if (text == engine::ToUpper(name) && !Owns(player, name)) return name;
        }
    }
    return "";
}

/// Points at the good, opens the buy window and confirms.
void Buy(Journey& room, Client& player, const std::string& good) {
    player.ClickObject(good);
    player.ClickObject("BuyPreview");
    player.ClickObject("ConfirmBuy");
    // Leaves time for the answer of the server before a caller looks at the result.
    room.Wait(2);
}

TEST(ShopJourney, ABoughtOperatorIsOwnedAndPaidForAlsoAfterSigningInAgainAndNothingGoesWhileTheServerIsDown) {
    Journey room;
    Client& alpha = StartWithAccount(room, "Alpha");
    // The expected figures rest on this start: 1000 coins less the price of 500 leave 500.
    ASSERT_EQ(AccountFigure(alpha, "Coins"), 1000);
    OpenShop(alpha);
    ShowSoldiers(room, alpha);
    const std::string bought = FirstForSale(alpha);
    ASSERT_FALSE(bought.empty());
    Buy(room, alpha, bought);
    EXPECT_TRUE(Owns(alpha, bought));
    EXPECT_EQ(AccountFigure(alpha, "Coins"), 500);
    EXPECT_TRUE(alpha.Shows("500"));
    EXPECT_TRUE(alpha.Shows(engine::ToUpper(bought) + " IS YOURS"));
    alpha.Screenshot("shop_bought");

    // The restarted game has lost what it held in memory, so ownership and coins must come back
    // from the account.
    alpha.Restart();
    ASSERT_TRUE(alpha.WaitToSee("Welcome Alpha"));
    EXPECT_EQ(AccountFigure(alpha, "Coins"), 500);
    OpenShop(alpha);
    ShowSoldiers(room, alpha);
    EXPECT_TRUE(Owns(alpha, bought));

    room.Server().Stop();
    alpha.ExpectError("Couldn't connect");
    room.Wait(2);
    // The message about the lost connection may or may not be on screen, and it is closed only if
    // it is there.
    if (alpha.Shows("OK")) alpha.Click("OK");
    alpha.ClickObject("ToShop");
    ShowSoldiers(room, alpha);
    // Takes the soldier not bought above, who must stay unowned, with the coins still at 500.
    const std::string other = bought == "Frost" ? "Jackal" : "Frost";
    Buy(room, alpha, other);
    EXPECT_FALSE(Owns(alpha, other));
    EXPECT_EQ(AccountFigure(alpha, "Coins"), 500);
    EXPECT_TRUE(alpha.Shows("THE PURCHASE FAILED. NOTHING WAS CHARGED."));
    room.Server().Start();
}

bool Shown(Client& player, const std::string& objectName) {
    return !player.All("RectTransform", {{"object", objectName}, {"active", true}}).empty();
}

/// The goods as the shop's grid lists them, from the first card to the last.
std::vector<std::string> Grid(Client& player) {
    std::vector<std::string> names;
    for (const SceneObject& card : player.All("kx_ShopItemUI", {{"active", true}})) names.push_back(card.name);
    return names;
}

TEST(ShopJourney, AfterAPurchaseTheGridKeepsItsOrderAndThePreviewKeepsTheCamouflageByNameWithoutItsBuyButton) {
    Journey room;
    Client& alpha = StartWithAccount(room, "Alpha");
    OpenShop(alpha);
    room.Wait(0.5);
    // Everything is on show, shuffled: the first camouflage within reach is bought.
    std::string bought;
    // Twenty listings are the limit; the search ends as soon as one card has been clicked.
    for (int listing = 0; listing < 20 && bought.empty(); ++listing) {
        for (const char* camo : {"Woodland", "Arctic", "Desert", "Carbon", "Tiger"}) {
            // Try reports a failed click in its answer, so a card out of reach just leads to the
            // next name.
            if (alpha.Try("click", {{"object", camo}})["ok"].AsBool()) {
                bought = camo;
                break;
            }
        }
        // None within reach: everything is listed again, in another order.
        if (bought.empty()) {
            for (const char* category : {"WEAPONS", "ALL"}) {
                alpha.ClickObject("ShopCategory");
                alpha.Click(category);
                room.Wait(0.2);
            }
        }
    }
    ASSERT_FALSE(bought.empty()) << engine::Join(alpha.Texts(), " | ");
    // Taken after the last reshuffle and before the purchase, so a difference later on comes from
    // buying.
    const std::vector<std::string> before = Grid(alpha);
    alpha.ClickObject("BuyPreview");
    alpha.ClickObject("ConfirmBuy");
    // The grid may be compared once the purchase is confirmed; earlier it would be unchanged
    // anyway.
    ASSERT_TRUE(alpha.WaitToSee(engine::ToUpper(bought) + " IS YOURS"));
    alpha.Screenshot("shop_bought_camouflage");
    EXPECT_EQ(Grid(alpha), before);
    EXPECT_TRUE(Owns(alpha, bought));
    EXPECT_EQ(alpha.One("Text", {{"object", "PreviewName"}}).Get<std::string>("text"), engine::ToUpper(bought));
    EXPECT_TRUE(Shown(alpha, "PreviewName"));
    EXPECT_FALSE(Shown(alpha, "BuyPreview")) << "nothing to buy";
}

}  // namespace
}  // namespace journey
