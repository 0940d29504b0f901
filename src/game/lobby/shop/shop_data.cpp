/*
 * Describes the shop asset's fields to the engine and converts an account's purchases to and from
 * a single text, where Read takes apart what Write has joined.
 */
#include "game/lobby/shop/shop_data.h"

namespace KRTA::Shop {

void ShopCategoryInfo::Describe(engine::Type<ShopCategoryInfo>& type) {
    type.Field("Name", &ShopCategoryInfo::Name).Field("itemType", &ShopCategoryInfo::itemType);
}

void kx_ShopData::Describe(engine::Type<kx_ShopData>& type) {
    type.Field("categorys", &kx_ShopData::categorys)
        .Field("ShowFreeItems", &kx_ShopData::ShowFreeItems)
        .Field("randomizeItemsInShop", &kx_ShopData::randomizeItemsInShop);
}

AssetRef<kx_ShopData> kx_ShopData::Instance() {
    return engine::LoadAsset<kx_ShopData>("ShopData");
}

std::string kx_ShopPurchase::Write(const List<kx_ShopPurchase>& purchases) {
    std::string text;
    for (const kx_ShopPurchase& purchase : purchases) text += engine::Format("{0},{1}-", purchase.TypeID, purchase.ID);
    return text;
}

List<kx_ShopPurchase> kx_ShopPurchase::Read(std::string_view text) {
    List<kx_ShopPurchase> purchases;
    for (const std::string& part : engine::Split(text, '-')) {
        // The dash that closes the last purchase leaves an empty part behind it, which is no
        // damage and so gets no warning.
        if (part.empty()) continue;
        const List<std::string> numbers = engine::Split(part, ',');
        // The count is tested before indexing: "5" or "1,2,3" leaves both values empty and ends in
        // the warning, while the other purchases are still read.
        const std::optional<int> type = numbers.Count() == 2 ? engine::ParseInt(numbers[0]) : std::nullopt;
        const std::optional<int> id = numbers.Count() == 2 ? engine::ParseInt(numbers[1]) : std::nullopt;
        if (!type || !id) {
            Log::Warning("The purchase '{}' cannot be read and is left out.", part);
            continue;
        }
        purchases.Add({*type, *id});
    }
    return purchases;
}

REGISTER_ASSET(kx_ShopData);

}  // namespace KRTA::Shop
