/*
 * Checks how purchases are written as text and read back, and how the shop window lists, previews
 * and sells its goods. The window tests share a fixture that spawns the shop on a canvas and then
 * works through the shop's singleton. They read the offer from the cards on show and the charge
 * from the coins of a session that the test spawns itself. No purchase is carried through here:
 * each refusal is recognised by the busy flag staying clear, and where there is a session to
 * charge, by its coins staying the same.
 */
#include "game/accounts/session/data_base.h"
#include "game/ground/localization/localization.h"
#include "game/lobby/shop/shop_manager.h"
#include "game/match/operators/operator_stats.h"
#include "game/player/health/player_health_manager.h"
#include "tests/support/world_test.h"

namespace {

using namespace KRTA::Shop;

TEST(ShopPurchase, WritesEachGoodAsItsKindAndPlaceAndReadsBackWhatItCan) {
    // Each good ends in a dash, the last one included, so a reader meets an empty piece after the
    // final dash.
    EXPECT_EQ(kx_ShopPurchase::Write({{2, 3}, {1, 4}}), "2,3-1,4-");
    const struct {
        const char* text;
        List<kx_ShopPurchase> goods;
    } cases[] = {
        {"2,3-1,4-", {{2, 3}, {1, 4}}},
        {"--2,3--", {{2, 3}}},
        {"2,x-1,4-7-", {{1, 4}}},
        {"", {}},
    };
    // A piece that is empty, lacks its comma or holds something other than numbers is dropped
    // without harm to its neighbours: "2,x-1,4-7-" loses "2,x" and "7" and still yields {1, 4}.
    for (const auto& [text, goods] : cases) EXPECT_EQ(kx_ShopPurchase::Read(text), goods) << text;
    EXPECT_EQ(kx_ShopManager::KindName(ShopItemType::WeaponCamo), "WEAPON CAMO");
    EXPECT_EQ(kx_ShopManager::KindName(ShopItemType::PlayerSkin), "PLAYER SKIN");
}

/// The shop window on a canvas of its own, with the data cached.
class ShopScreen : public support::WorldTest {
protected:
    Ref<kx_ShopManager> OpenShop() {
        Spawn("components: {Canvas: {}}\nchildren: [{use: menu/shop/shop, active: true}]");
        Step(2);
        return kx_ShopManager::Instance();
    }
    // Takes the names from the cards, not from Items, so the result follows the current category
    // and the free-items setting. Empty entries in cacheUI are passed over.
    static List<std::string> Listed(const kx_ShopManager& shop) {
        List<std::string> names;
        for (const Ref<Object>& card : shop.cacheUI) {
            if (card) names.Add(card->GetComponent<kx_ShopItemUI>()->Info.Name);
        }
        return names;
    }
    /// A session as the login leaves it.
    Ref<kx_DataBase> Session(bool guest, int coins) {
        // No login runs here; the component is spawned alone and its flags and coins are set by
        // hand.
        auto session = Spawn("components: {kx_DataBase: {}}")->GetComponent<kx_DataBase>();
        session->isLogged = true;
        session->isGuest = guest;
        session->LocalUser.Coins = coins;
        return session;
    }
};

TEST_F(ShopScreen, ListsWeaponsFreeOperatorsAndCamouflagesButNeverTheFirstCamouflage) {
    const auto shop = OpenShop();
    const auto listed = Listed(*shop);
    EXPECT_TRUE(listed.Contains("Rifle"));
    EXPECT_TRUE(listed.Contains("Frost"));
    EXPECT_TRUE(listed.Contains("Tiger"));
    EXPECT_FALSE(listed.Contains("Factory"));
    EXPECT_FALSE(listed.Contains("Zombie"));
    // Weapons cost nothing, which is why Rifle disappears below once free items are hidden.
    for (const kx_ShopItemData& good : shop->Items) {
        if (good.Type == ShopItemType::Weapon) {
            EXPECT_EQ(good.Price, 0) << good.Name;
        }
    }

    shop->ChangeCategory(3);
    EXPECT_EQ(Listed(*shop).Count(), 6);
    EXPECT_TRUE(std::ranges::all_of(shop->cacheUI, [](const Ref<Object>& card) {
        return card->GetComponent<kx_ShopItemUI>()->TypeID == ShopItemType::PlayerSkin;
    }));

    // The setting lives in the shared shop data, so the category is chosen again to rebuild the
    // cards, and the setting is put back at the end.
    kx_ShopData::Instance()->ShowFreeItems = false;
    shop->ChangeCategory(0);
    EXPECT_FALSE(Listed(*shop).Contains("Rifle"));
    EXPECT_FALSE(Listed(*shop).Contains("Vanguard"));
    kx_ShopData::Instance()->ShowFreeItems = true;
}

TEST_F(ShopScreen, APricedGoodShowsItsPriceAndBuyButtonACamouflageHidesOnlyThePanel) {
    const auto shop = OpenShop();
    // The search result is dereferenced at once, so the name must be one that Items holds.
    const auto good = [&](std::string_view name) {
        return *std::ranges::find(shop->Items, name, &kx_ShopItemData::Name);
    };
    const kx_ShopItemData frost = good("Frost");
    shop->Preview(frost, false);
    EXPECT_EQ(shop->PreviewPriceText->text, "PRICE $500");
    EXPECT_TRUE(shop->BuyPreviewButton->ActiveSelf());
    ASSERT_TRUE(frost.PlayerSkinInfo);
    const auto health =
        frost.PlayerSkinInfo->Prefab->GetComponentInChildren<kx_PlayerHealthManager>(engine::Inactive::Include);
    // The bar shows a share of FullHealth: a template with half of that health would fill it to
    // 0.5.
    EXPECT_NEAR(shop->PreviewBars[0]->fill, health->health / KRTA::PlayerSelector::OperatorStats::FullHealth, 1e-4)
        << "his template's health on the fullest bar";

    shop->Preview(good("Tiger"), false);
    EXPECT_FALSE(shop->InfoPanel->ActiveSelf());
    // Asks about the whole chain of parents, because a button that is active itself would still be
    // invisible beneath the hidden panel.
    EXPECT_TRUE(shop->BuyPreviewButton->ActiveInHierarchy()) << "a camouflage can still be bought";

    shop->Preview(good("Rifle"), true);
    EXPECT_EQ(shop->PreviewPriceText->text, "PRICE $0");
    EXPECT_FALSE(shop->BuyPreviewButton->ActiveSelf());
}

TEST_F(ShopScreen, NobodyAGuestOrTheOwnerIsChargedAndTooFewCoinsOpenTheirWindow) {
    const auto shop = OpenShop();
    const kx_ShopItemData frost = *std::ranges::find(shop->Items, "Frost", &kx_ShopItemData::Name);
    // Makes Frost the good that the later BuyCurrent calls act on. The first of them comes before
    // any session exists.
    shop->PreviewItem(frost, {0, 0});
    shop->BuyCurrent();
    EXPECT_FALSE(shop->bussy);

    auto session = Session(true, 1000);
    const auto notice = [&] { return shop->notification->notificationText->text; };
    shop->BuyCurrent();
    EXPECT_FALSE(shop->bussy) << "a guest has no account to buy with";
    EXPECT_EQ(session->LocalUser.Coins, 1000);
    EXPECT_EQ(notice(), engine::ToUpper(LocalizedText("shopneedsaccount"))) << "he is told why";
    // Kept as a copy, since the next attempt replaces the notice.
    const std::string english = notice();
    kx_Localization::Instance()->SetLanguage(1);
    shop->BuyCurrent();
    // Both sides are now in language 1, so this alone would pass if the switch did nothing; the
    // comparison with the English copy rules that out.
    EXPECT_EQ(notice(), engine::ToUpper(LocalizedText("shopneedsaccount")));
    EXPECT_NE(notice(), english) << "in his own language";
    kx_Localization::Instance()->SetLanguage(0);

    session->isGuest = false;
    // Frost costs 500, so 300 coins fall short.
    session->LocalUser.Coins = 300;
    shop->BuyCurrent();
    EXPECT_TRUE(shop->NoCoinsWindow->ActiveSelf());
    EXPECT_FALSE(shop->bussy);
    EXPECT_EQ(session->LocalUser.Coins, 300);

    session->LocalUser.Coins = 1000;
    // With 1000 coins he could afford the 500, so only the stored purchase can be the reason for
    // the refusal.
    session->LocalUser.metaData.rawData.ShopPurchases =
        kx_ShopPurchase::Write({{static_cast<int>(frost.Type), frost.ID}});
    shop->BuyCurrent();
    EXPECT_FALSE(shop->bussy) << "what he owns is never paid for twice";
    EXPECT_EQ(session->LocalUser.Coins, 1000);
    EXPECT_EQ(notice(), engine::ToUpper(LocalizedText("shopowned")));
}

}  // namespace
