#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/widgets.h"
#include "game/lobby/shop/shop_data.h"

namespace KRTA::Shop {

class kx_ShopNotification : public engine::Component {
public:
    static void Describe(engine::Type<kx_ShopNotification>& type);

    void Show(const std::string& text);
    /// Hides the notice that many seconds later.
    void Hide(int delay);

    Ref<Object> content;
    Ref<engine::Text> notificationText;
};

/// One good of the shop's list.
class kx_ShopItemUI : public engine::Component, public engine::HoverHandler {
public:
    static void Describe(engine::Type<kx_ShopItemUI>& type);

    void Set(const kx_ShopItemData& info, bool owned);
    void SetIcon(const AssetRef<engine::Sprite>& icon, int id);
    void SetIcon(const AssetRef<engine::Texture>& icon, int id);
    void BuyThis();

    Ref<engine::Text> NameText, typeText;
    List<Ref<engine::Image>> Icons;
    Ref<Object> OwnedUI, BuyUI;
    kx_ShopItemData Info;
    ShopItemType TypeID = ShopItemType::None;
    bool isOwned = false;

private:
    void OnPointerEnter(const engine::PointerEvent& event) override;
};

/// The shop window of the menu: weapons, camouflages and operators for coins.
class kx_ShopManager : public engine::Component {
public:
    static constexpr int AllKinds = 99;
    /// The log's line for a guest's purchase; the guest is told in his own language.
    static constexpr const char* NeedsAccount = "You have to log in with an account in order to make a purchase.";

    static void Describe(engine::Type<kx_ShopManager>& type);
    static Ref<kx_ShopManager> Instance();
    /// The shop's text for a kind: "WeaponCamo" reads "WEAPON CAMO".
    static std::string KindName(ShopItemType type);
    /// The kind in the player's language, where the texts have it; `KindName` otherwise.
    static std::string ShownKindName(ShopItemType type);

    void BuildData();
    void InstanceItems();
    void ShowInventory();
    void CleanPanel();
    void SetUpUI();
    void ChangeCategory(int categoryID);
    void Preview(const kx_ShopItemData& info, bool isOwned);
    void ShowCurrentPreview();
    void PreviewItem(const kx_ShopItemData& info, Vector2 origin);
    void BuyCurrent();
    void CloseBuyWindow();
    void CloseNoCoinsWindow();
    /// Bought, or free.
    bool IsOwned(const kx_ShopItemData& info) const;

    Ref<Object> ContentUI, BuyWindow, NoCoinsWindow, InfoPanel, BuyPreviewButton, ItemPrefab, ListPanel;
    Ref<engine::Image> BuyIconImage;
    Ref<engine::Text> BuyNameText, BuyPriceText, PreviewNameText, PreviewPriceText, CoinsText;
    Ref<engine::Dropdown> catDropDown;
    List<Ref<engine::Image>> PreviewBars;
    List<Ref<engine::Image>> PreviewIcons;
    Ref<kx_ShopNotification> notification;
    engine::Curve ScaleCurve{{{0, 0}, {0.7f, 1.1f}, {1, 1}}};
    List<kx_ShopItemData> Items;
    std::optional<kx_ShopItemData> previewData, infoPreviewData;
    bool bussy = false;
    Vector2 defaultPosition{0.0f};
    List<Ref<Object>> cacheUI;
    int sortByType = AllKinds;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine StartUp();
    Routine PopWindow(Vector2 origin);
    void ListGoods(bool filtered);
    /// Shows on the listed cards what the account owns now, without listing them again.
    void MarkOwnedCards();
    void ShowPicture(const Ref<engine::Image>& image, const kx_ShopItemData& info) const;
    void Purchase(const kx_ShopItemData& good);
    void ShowCoins() const;
    /// Shows the notice for a few seconds.
    void Notify(const std::string& text) const;
};

}  // namespace KRTA::Shop
