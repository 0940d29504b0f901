/*
 * Runs the shop window. StartUp waits for the game data, BuildData gathers weapons, operators and
 * camouflages into Items, and ListGoods makes the cards. Hovering over a card fills the info panel
 * through Preview, while its BuyThis action opens the buy window through PreviewItem; each
 * remembers its own good, in infoPreviewData and previewData. BuyCurrent checks the good of the
 * buy window, then Purchase saves the reduced coins first and the purchase second. Coins and
 * purchases are read from the signed-in session, which is looked up again after each wait.
 */
#include "game/lobby/shop/shop_manager.h"

#include "game/accounts/session/data_base.h"
#include "game/ground/localization/localization.h"
#include "game/ground/localization/shown_names.h"
#include "game/ground/settings/game_data.h"
#include "game/lobby/menu/lobby_ui_field.h"
#include "game/match/operators/operator_stats.h"

namespace KRTA::Shop {
namespace {

/// Shared by every shop screen of the run, and only for shuffling.
engine::RandomGenerator& Shuffler() {
    // Seeded on the first call alone; later calls continue the same sequence, so listing the goods
    // again gives a new order.
    static engine::RandomGenerator generator(static_cast<std::uint64_t>(Time::WallClock() * 1000));
    return generator;
}

/// The pop of the buy window takes a fifth of a second.
constexpr float PopSpeed = 5.0f;
/// How long a notice about a purchase stays.
constexpr int NoticeSeconds = 3;

}  // namespace

REGISTER_COMPONENT(kx_ShopNotification);
REGISTER_COMPONENT(kx_ShopManager);

void kx_ShopNotification::Describe(engine::Type<kx_ShopNotification>& type) {
    type.Field("content", &kx_ShopNotification::content, engine::Required)
        .Field("notificationText", &kx_ShopNotification::notificationText, engine::Required);
}

void kx_ShopNotification::Show(const std::string& text) {
    notificationText->text = engine::ToUpper(text);
    content->SetActive(true);
}

void kx_ShopNotification::Hide(int delay) {
    // Drops the hide still pending from an earlier notice. Without this, a notice shown one second
    // after another would vanish after two seconds instead of three.
    CancelInvoke("hide");
    Invoke("hide", static_cast<float>(delay), [this] { content->SetActive(false); });
}

void kx_ShopManager::Describe(engine::Type<kx_ShopManager>& type) {
    // The Required references are used below without a null check, while the optional widgets are
    // tested first; a field that loses Required needs a test at each use.
    type.Field("ContentUI", &kx_ShopManager::ContentUI)
        .Field("BuyWindow", &kx_ShopManager::BuyWindow, engine::Required)
        .Field("NoCoinsWindow", &kx_ShopManager::NoCoinsWindow, engine::Required)
        .Field("InfoPanel", &kx_ShopManager::InfoPanel, engine::Required)
        .Field("BuyPreviewButton", &kx_ShopManager::BuyPreviewButton, engine::Required)
        .Field("ItemPrefab", &kx_ShopManager::ItemPrefab, engine::Required)
        .Field("ListPanel", &kx_ShopManager::ListPanel, engine::Required)
        .Field("BuyIconImage", &kx_ShopManager::BuyIconImage)
        .Field("BuyNameText", &kx_ShopManager::BuyNameText)
        .Field("BuyPriceText", &kx_ShopManager::BuyPriceText)
        .Field("PreviewNameText", &kx_ShopManager::PreviewNameText)
        .Field("PreviewPriceText", &kx_ShopManager::PreviewPriceText)
        .Field("CoinsText", &kx_ShopManager::CoinsText)
        .Field("catDropDown", &kx_ShopManager::catDropDown)
        .Field("PreviewBars", &kx_ShopManager::PreviewBars)
        .Field("PreviewIcons", &kx_ShopManager::PreviewIcons)
        .Field("notification", &kx_ShopManager::notification)
        .Field("ScaleCurve", &kx_ShopManager::ScaleCurve)
        .Field("bussy", &kx_ShopManager::bussy, engine::Transient)
        .Field("sortByType", &kx_ShopManager::sortByType, engine::Transient)
        .Action("ChangeCategory", &kx_ShopManager::ChangeCategory)
        .Action("ShowCurrentPreview", &kx_ShopManager::ShowCurrentPreview)
        .Action("BuyCurrent", &kx_ShopManager::BuyCurrent)
        .Action("ShowInventory", &kx_ShopManager::ShowInventory)
        .Action("CloseBuyWindow", &kx_ShopManager::CloseBuyWindow)
        .Action("CloseNoCoinsWindow", &kx_ShopManager::CloseNoCoinsWindow);
}

Ref<kx_ShopManager> kx_ShopManager::Instance() {
    return engine::Singleton<kx_ShopManager>(engine::Inactive::Include);
}

std::string kx_ShopManager::KindName(ShopItemType type) {
    std::string spaced;
    // A space goes before each capital but the first letter: "PlayerSkin" becomes "Player Skin"
    // and then "PLAYER SKIN". The cast keeps isupper defined where char is signed and negative.
    for (const char c : engine::EnumName(type)) {
        if (std::isupper(static_cast<unsigned char>(c)) && !spaced.empty()) spaced += ' ';
        spaced += c;
    }
    return engine::ToUpper(spaced);
}

std::string kx_ShopManager::ShownKindName(ShopItemType type) {
    // PlayerSkin looks up "shopkindplayerskin". The key comes from the enumerator's name, so
    // renaming one also changes which text is found.
    const auto text = kx_Localization::Instance()->FindText("shopkind" + engine::ToLower(engine::EnumName(type)));
    return text ? engine::ToUpper(*text) : KindName(type);
}

void kx_ShopManager::OnCreate() {
    // Read before the first pop moves the window, because PopWindow takes this as the place to end
    // at.
    defaultPosition = engine::RectTransform::Of(*BuyWindow).position;
    StartRoutine(StartUp());
}

void kx_ShopManager::OnEnable() {
    ShowCoins();
    // On the first enable the goods may not be built yet, and StartUp lists them later. Further
    // enables rebuild the cards here.
    if (!Items.empty()) InstanceItems();
}

// Waits frame by frame until the data is cached or the weapons are there, since BuildData runs
// once and a list built too early would lack goods.
Routine kx_ShopManager::StartUp() {
    while (!kx_GameData::isDataCached && kx_GameData::Instance()->AllWeapons.empty()) co_await engine::NextFrame();
    if (Items.empty()) BuildData();
    InstanceItems();
    SetUpUI();
}

// ID is the index in the good's own catalogue, not in Items, which ListGoods may shuffle. Type and
// ID together are what a purchase stores, so reordering a catalogue changes what existing
// purchases refer to. The goods also point into the catalogues, whose elements must therefore stay
// in place while goods are in use.
void kx_ShopManager::BuildData() {
    Items.clear();
    const auto& weapons = kx_GameData::Instance()->AllWeapons;
    for (int i = 0; i < weapons.Count(); ++i) {
        // Weapons are unlocked by level, not sold; the zombie's hands are nobody's to have.
        if (weapons[i].Type == GunType::Zombie) continue;
        // With a price of 0, IsOwned holds for each weapon, and ShowFreeItems decides whether the
        // filtered list shows it.
        Items.Add({.Name = weapons[i].Name, .Price = 0, .Type = ShopItemType::Weapon, .ID = i, .GunInfo = &weapons[i]});
    }
    const auto& operators = PlayerSelector::kx_PlayerSelectorData::Instance()->AllPlayers;
    for (int i = 0; i < operators.Count(); ++i) {
        Items.Add({.Name = operators[i].Name,
                   .Price = operators[i].Price,
                   .Type = ShopItemType::PlayerSkin,
                   .ID = i,
                   .PlayerSkinInfo = &operators[i]});
    }
    const auto& camos = kx_CustomizerData::Instance()->GlobalCamos;
    // Entry 0 is not offered, yet ID keeps the catalogue's index, so the first camouflage in the
    // shop has ID 1.
    for (int i = 1; i < camos.Count(); ++i) {
        Items.Add({.Name = camos[i].Name,
                   .Price = camos[i].Price,
                   .Type = ShopItemType::WeaponCamo,
                   .ID = i,
                   .camoInfo = &camos[i]});
    }
}

void kx_ShopManager::CleanPanel() {
    for (const Ref<Object>& card : cacheUI) engine::Destroy(card);
    cacheUI.clear();
}

void kx_ShopManager::InstanceItems() {
    ListGoods(true);
}

void kx_ShopManager::ShowInventory() {
    ListGoods(false);
}

// Replaces all cards. The filtered list may be shuffled and obeys ShowFreeItems and the chosen
// category; the unfiltered one shows all of Items in the order they have now.
void kx_ShopManager::ListGoods(bool filtered) {
    CleanPanel();
    const auto data = kx_ShopData::Instance();
    if (filtered && sortByType == AllKinds && data->randomizeItemsInShop) {
        // Each round swaps a randomly picked good into place n - 1 and then leaves that place
        // alone: with five goods, places 4, 3, 2 and 1 are settled in turn. Items itself is
        // reordered, so a later ShowInventory follows this order too.
        for (int n = Items.Count(); n >= 2; --n) std::swap(Items[Shuffler().Range(0, n)], Items[n - 1]);
    }
    for (int i = 0; i < Items.Count(); ++i) {
        const kx_ShopItemData& good = Items[i];
        if (filtered && good.Price <= 0 && !data->ShowFreeItems) continue;
        if (filtered && sortByType != AllKinds && static_cast<int>(good.Type) != sortByType) continue;
        const auto card = engine::InstantiateUnder(ItemPrefab, ListPanel);
        card->SetName(good.Name);
        const bool owned = IsOwned(good);
        if (const auto ui = card->GetComponent<kx_ShopItemUI>()) ui->Set(good, owned);
        if (i == 0) Preview(Items[0], false);
        cacheUI.Add(card);
    }
}

void kx_ShopManager::MarkOwnedCards() {
    for (const Ref<Object>& card : cacheUI) {
        const auto ui = card ? card->GetComponent<kx_ShopItemUI>() : nullptr;
        // Set gets a reference to the card's own Info and assigns it to itself, which changes
        // nothing; what can differ afterwards is the owned state.
        if (ui) ui->Set(ui->Info, IsOwned(ui->Info));
    }
}

void kx_ShopManager::SetUpUI() {
    if (!catDropDown) return;
    // The entry for all kinds takes option 0, so each category sits one place later in the
    // dropdown than in the asset.
    List<std::string> options{LocalizedText("shopall")};
    for (const ShopCategoryInfo& category : kx_ShopData::Instance()->categorys)
        options.Add(engine::ToUpper(ShownContentName(category.Name)));
    catDropDown->options = options;
    // Selecting without notice keeps the dropdown from calling ChangeCategory, which would list
    // the goods a second time.
    catDropDown->SetValueWithoutNotify(0);
}

void kx_ShopManager::ChangeCategory(int categoryID) {
    const auto& categories = kx_ShopData::Instance()->categorys;
    // Undoes the shift made in SetUpUI: option 2 is categories[1]. Option 0 or an index outside
    // the list means all kinds, and so does a category whose itemType is None, as both are 99.
    sortByType = categoryID <= 0 || !categories.HasIndex(categoryID - 1)
                     ? AllKinds
                     : static_cast<int>(categories[categoryID - 1].itemType);
    InstanceItems();
}

void kx_ShopManager::ShowPicture(const Ref<engine::Image>& image, const kx_ShopItemData& info) const {
    if (!image) return;
    // Both are cleared first because the image may have shown another kind of good: camouflages
    // set the texture, weapons and operators the sprite, and the old picture would otherwise
    // remain.
    image->SetSprite(nullptr);
    image->texture = nullptr;
    if (info.GunInfo) image->SetSprite(info.GunInfo->GunIcon);
    if (info.PlayerSkinInfo) image->SetSprite(info.PlayerSkinInfo->Preview);
    if (info.camoInfo) image->texture = info.camoInfo->Preview;
}

// Fills the info panel and keeps a copy of the good for ShowCurrentPreview, so a later shuffle of
// Items does not change it. Icon slots 0, 1 and 2 belong to weapons, operators and camouflages;
// all are hidden first so that just the matching one shows.
void kx_ShopManager::Preview(const kx_ShopItemData& info, bool isOwned) {
    for (const Ref<engine::Image>& icon : PreviewIcons) {
        if (icon) icon->Self().SetActive(false);
    }
    InfoPanel->SetActive(true);
    infoPreviewData = info;
    if (PreviewNameText) PreviewNameText->text = engine::ToUpper(info.Name);
    if (PreviewPriceText) PreviewPriceText->text = engine::Format(LocalizedText("shopprice"), info.Price);
    // The label is searched for under the bar's grandparent, so the nesting of bar and label in
    // the window matters. A missing bar or label is skipped.
    const auto setBar = [this](int bar, const char* labelKey, float fill) {
        if (!PreviewBars.HasIndex(bar) || !PreviewBars[bar]) return;
        PreviewBars[bar]->fill = std::clamp(fill, 0.0f, 1.0f);
        const Ref<Object> parent = PreviewBars[bar]->Self().Parent();
        const Ref<Object> grandparent = parent ? parent->Parent() : nullptr;
        if (const auto text = grandparent ? grandparent->GetComponentInChildren<engine::Text>() : nullptr) {
            text->text = LocalizedText(labelKey);
        }
    };
    const auto showIcon = [&](int id) {
        if (!PreviewIcons.HasIndex(id) || !PreviewIcons[id]) return;
        PreviewIcons[id]->Self().SetActive(true);
        ShowPicture(PreviewIcons[id], info);
    };
    if (info.GunInfo) {
        showIcon(0);
        // Each figure is scaled to a fill from 0 to 1: damage 35 gives 0.35, accuracy 4 gives 0.8
        // and weight 2 gives 0.5. FireRate is taken as it is, so 1 or more fills the bar.
        setBar(0, "shopdamage", info.GunInfo->Damage / 100.0f);
        setBar(1, "shopfirerate", info.GunInfo->FireRate);
        setBar(2, "shopaccuracy", info.GunInfo->Accuracy / 5.0f);
        setBar(3, "shopweight", info.GunInfo->Weight * 0.25f);
    } else if (info.PlayerSkinInfo) {
        showIcon(1);
        // An operator without stats of its own gets the bars of a default OperatorStats.
        const auto stats =
            PlayerSelector::OperatorStats::Of(*info.PlayerSkinInfo).value_or(PlayerSelector::OperatorStats{});
        constexpr const char* labels[] = {"shophealth", "shopspeed", "shopregeneration", "shopnoise"};
        for (int bar = 0; bar < 4; ++bar) setBar(bar, labels[bar], stats.Fill(bar));
    } else if (info.camoInfo) {
        showIcon(2);
        // Has to come after the panel was switched on above; a camouflage has no bars to fill.
        InfoPanel->SetActive(false);
    }
    BuyPreviewButton->SetActive(!isOwned);
}

void kx_ShopManager::ShowCurrentPreview() {
    if (infoPreviewData) PreviewItem(*infoPreviewData, engine::RectTransform::Of(*BuyPreviewButton).ScreenPosition());
}

// Makes the good the one that BuyCurrent will buy and opens the buy window on it. The origin is a
// screen position, that of the card or button pressed, from which the window grows.
void kx_ShopManager::PreviewItem(const kx_ShopItemData& info, Vector2 origin) {
    ShowPicture(BuyIconImage, info);
    if (BuyNameText) BuyNameText->text = engine::ToUpper(info.Name);
    if (BuyPriceText) BuyPriceText->text = engine::Format("${0}", info.Price);
    previewData = info;
    BuyWindow->SetActive(false);
    BuyWindow->SetActive(true);
    // Two pops running at once would both set the window's scale and place in each frame.
    StopRoutine("pop");
    StartRoutine("pop", PopWindow(origin));
}

Routine kx_ShopManager::PopWindow(Vector2 origin) {
    auto& rect = engine::RectTransform::Of(*BuyWindow);
    // An interrupted pop may have left the window anywhere on its way, so it goes back first; the
    // screen position read next is then that of its resting place.
    rect.position = defaultPosition;
    const Vector2 rest = rect.ScreenPosition();
    for (float d = 0; d < 1;) {
        const float c = std::clamp(d, 0.0f, 1.0f);
        BuyWindow->SetLocalScale(Vector3(ScaleCurve.Evaluate(c)));
        // The move is linear, so c = 0.5 is halfway, while the default ScaleCurve overshoots to
        // 1.1 at 0.7 before it settles at 1.
        rect.SetScreenPosition(origin + (rest - origin) * c);
        co_await engine::NextFrame();
        d += PopSpeed * Time::Delta();
    }
    // The loop ends without drawing the last step: frames of 0.03 s add 0.15 each, so 0.9 is drawn
    // and 1.05 leaves. Scale and place are therefore set exactly here.
    BuyWindow->SetLocalScale(Vector3(1));
    rect.position = defaultPosition;
}

void kx_ShopManager::CloseBuyWindow() {
    BuyWindow->SetActive(false);
}

void kx_ShopManager::CloseNoCoinsWindow() {
    NoCoinsWindow->SetActive(false);
}

// Free goods count as owned even for a guest. For the rest, the session's purchases are parsed
// anew on each call, so a change there counts at once: camouflage 3 is owned when the text holds
// "1,3".
bool kx_ShopManager::IsOwned(const kx_ShopItemData& info) const {
    if (info.Price <= 0) return true;
    const auto session = kx_DataBase::SignedIn();
    if (!session) return false;
    const kx_ShopPurchase good{static_cast<int>(info.Type), info.ID};
    return kx_ShopPurchase::Read(session->LocalUser.metaData.rawData.ShopPurchases).Contains(good);
}

void kx_ShopManager::ShowCoins() const {
    const auto session = kx_DataBase::SignedIn();
    if (CoinsText) CoinsText->text = session ? std::to_string(session->LocalUser.Coins) : "-";
}

void kx_ShopManager::Notify(const std::string& text) const {
    if (!notification) return;
    notification->Show(text);
    notification->Hide(NoticeSeconds);
}

// The flag bussy turns away a repeated press while Purchase waits for its saves, so the good is
// not charged twice. A price equal to the coins passes.
void kx_ShopManager::BuyCurrent() {
    if (!previewData || bussy) return;
    // A guest has no account to charge or to keep the good.
    const auto session = kx_DataBase::SignedIn();
    // Each refusal is told, or the confirm button would seem dead.
    if (!session) {
        Log::Info(NeedsAccount);
        return Notify(LocalizedText("shopneedsaccount"));
    }
    if (IsOwned(*previewData)) return Notify(LocalizedText("shopowned"));
    if (previewData->Price > session->LocalUser.Coins) {
        NoCoinsWindow->SetActive(true);
        return;
    }
    Purchase(*previewData);
}

// Needs a signed-in session and enough coins, both checked by BuyCurrent. With 500 coins and a
// price of 200 it saves 300 first; if the purchase is then refused, it restores the old purchases
// text and saves 500 again.
void kx_ShopManager::Purchase(const kx_ShopItemData& good) {
    bussy = true;
    const auto session = kx_DataBase::SignedIn();
    const int before = session->LocalUser.Coins;
    // The saves answer later, when the shop may already be destroyed, so the callbacks hold a Ref
    // and test it before touching the shop.
    const auto fail = [self = Ref<kx_ShopManager>(this)] {
        if (!self) return;
        self->bussy = false;
        self->Notify(LocalizedText("purchasefailed"));
    };
    session->SaveCoins(before - good.Price, [self = Ref<kx_ShopManager>(this), good, before, fail](bool charged) {
        // The player may have signed out while the coins were being saved.
        const auto session = kx_DataBase::SignedIn();
        if (!charged || !session) return fail();
        auto& owned = session->LocalUser.metaData.rawData.ShopPurchases;
        const std::string previous = owned;
        List<kx_ShopPurchase> purchases = kx_ShopPurchase::Read(owned);
        purchases.Add({static_cast<int>(good.Type), good.ID});
        // Changed in memory before the save because the JSON is made from this metadata; the text
        // in previous allows going back.
        owned = kx_ShopPurchase::Write(purchases);
        session->TrySaveValue("meta", engine::ToJson(session->LocalUser.metaData),
                              [self, good, before, previous, fail](bool kept) {
                                  const auto session = kx_DataBase::SignedIn();
                                  // Stands before the test of self, so the coins go back even when
                                  // the shop no longer exists.
                                  if (!kept && session) {
                                      // Owned nothing, so pays nothing: the coins go back.
                                      session->LocalUser.metaData.rawData.ShopPurchases = previous;
                                      session->SaveCoins(before);
                                  }
                                  if (!kept) return fail();
                                  if (!self) return;
                                  self->bussy = false;
                                  self->BuyWindow->SetActive(false);
                                  self->ShowCoins();
                                  if (const auto menu = kx_LobbyUIField::Instance()) menu->UpdateCoinsText();
                                  // The cards stay where the player saw them, and the bought good in the preview.
                                  self->MarkOwnedCards();
                                  self->Preview(good, true);
                                  self->Notify(engine::Format(LocalizedText("shopisyours"), good.Name));
                              });
    });
}

void kx_ShopItemUI::Describe(engine::Type<kx_ShopItemUI>& type) {
    type.Field("NameText", &kx_ShopItemUI::NameText, engine::Required)
        .Field("typeText", &kx_ShopItemUI::typeText)
        .Field("Icons", &kx_ShopItemUI::Icons)
        .Field("OwnedUI", &kx_ShopItemUI::OwnedUI)
        .Field("BuyUI", &kx_ShopItemUI::BuyUI)
        .Field("isOwned", &kx_ShopItemUI::isOwned, engine::Transient)
        .Action("BuyThis", &kx_ShopItemUI::BuyThis);
}

REGISTER_COMPONENT(kx_ShopItemUI);

// Also runs on cards already filled, so the icons are hidden first and both the owned and the buy
// part are set either way.
void kx_ShopItemUI::Set(const kx_ShopItemData& info, bool owned) {
    for (const Ref<engine::Image>& icon : Icons) {
        if (icon) icon->Self().SetActive(false);
    }
    Info = info;
    TypeID = info.Type;
    NameText->text = engine::ToUpper(info.Name);
    if (typeText) typeText->text = kx_ShopManager::ShownKindName(info.Type);
    isOwned = owned;
    if (BuyUI) {
        BuyUI->SetActive(!owned);
        if (const auto price = BuyUI->GetComponent<engine::Text>()) price->text = std::to_string(info.Price);
    }
    if (OwnedUI) OwnedUI->SetActive(owned);
    // The slots follow the same order as in Preview, and the picture's type picks the overload:
    // sprites for weapons and operators, a texture for camouflages.
    if (info.GunInfo) SetIcon(info.GunInfo->GunIcon, 0);
    if (info.PlayerSkinInfo) SetIcon(info.PlayerSkinInfo->Preview, 1);
    if (info.camoInfo) SetIcon(info.camoInfo->Preview, 2);
}

void kx_ShopItemUI::SetIcon(const AssetRef<engine::Sprite>& icon, int id) {
    if (!Icons.HasIndex(id) || !Icons[id]) return;
    Icons[id]->Self().SetActive(true);
    Icons[id]->SetSprite(icon);
}

void kx_ShopItemUI::SetIcon(const AssetRef<engine::Texture>& icon, int id) {
    if (!Icons.HasIndex(id) || !Icons[id]) return;
    Icons[id]->Self().SetActive(true);
    Icons[id]->texture = icon;
}

void kx_ShopItemUI::BuyThis() {
    if (const auto shop = kx_ShopManager::Instance())
        shop->PreviewItem(Info, engine::RectTransform::Of(Self()).ScreenPosition());
}

void kx_ShopItemUI::OnPointerEnter(const engine::PointerEvent&) {
    // Passes on the state of the last Set, which is why a purchase has to update the cards.
    if (const auto shop = kx_ShopManager::Instance()) shop->Preview(Info, isOwned);
}

}  // namespace KRTA::Shop
