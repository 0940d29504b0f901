#pragma once

#include "game/ground/settings/gun_info.h"
#include "game/match/operators/player_selector_data.h"
#include "game/player/customizer/customizer_data.h"

namespace KRTA::Shop {

NAMED_ENUM(ShopItemType, Weapon = 0, WeaponCamo = 1, PlayerSkin = 2, PlayerAccesory = 3, None = 99);

struct ShopCategoryInfo {
    static void Describe(engine::Type<ShopCategoryInfo>& type);

    std::string Name;
    ShopItemType itemType = ShopItemType::None;
};

/// The asset "ShopData": the categories of the shop's filter and how it lists its goods.
class kx_ShopData : public engine::Asset {
public:
    static void Describe(engine::Type<kx_ShopData>& type);
    static AssetRef<kx_ShopData> Instance();

    List<ShopCategoryInfo> categorys;
    bool ShowFreeItems = true;
    bool randomizeItemsInShop = true;
};

/// One good of the shop, with the catalogue entry that it sells.
struct kx_ShopItemData {
    std::string Name;
    /// Coins; 0 or less is free.
    int Price = 0;
    ShopItemType Type = ShopItemType::None;
    /// Its place in its catalogue.
    int ID = 0;
    const kx_GunInfo* GunInfo = nullptr;
    const PlayerSelector::kx_PlayerSelectorInfo* PlayerSkinInfo = nullptr;
    const GlobalCamo* camoInfo = nullptr;
};

/// A good that the account has bought.
struct kx_ShopPurchase {
    int TypeID = 0, ID = 0;
    bool operator==(const kx_ShopPurchase&) const = default;

    /// "1,3-2,4-": each purchase as its kind and place, each ended by "-".
    static std::string Write(const List<kx_ShopPurchase>& purchases);
    /// Skips empty parts; a part that is not two numbers is logged and left out.
    static List<kx_ShopPurchase> Read(std::string_view text);
};

}  // namespace KRTA::Shop
