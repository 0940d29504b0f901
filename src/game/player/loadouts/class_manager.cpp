/*
 * Loads, saves and applies the weapon loadouts of the player classes. Loading copies the default
 * assets and fills the copies from the account's text, or from the local preferences when there is
 * no such text. Saving always writes the preferences, and the account too when one can be read.
 * The gun manager's slots are then filled from the loadout of the current class. One table drives
 * loading, saving and lookup, so the order of its rows is part of the account's format.
 */
#include "game/player/loadouts/class_manager.h"

#include "engine/platform/preferences.h"
#include "game/ground/network/extensions.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"

using engine::Preferences;
using KRTA::ClassCustomization::ClassKey;

namespace {

// Ties a class to two members of the manager: the loadout in use and the default that it is copied
// from. Pointers to members let one loop serve all classes.
struct ClassEntry {
    PlayerClass playerClass;
    kx_ClassManager::Loadout kx_ClassManager::*live, kx_ClassManager::*initial;
};

/// In the order of an account's text.
constexpr ClassEntry Classes[] = {
    {PlayerClass::Assault, &kx_ClassManager::AssaultClass, &kx_ClassManager::DefaultAssaultClass},
    {PlayerClass::Engineer, &kx_ClassManager::EngineerClass, &kx_ClassManager::DefaultEngineerClass},
    {PlayerClass::Recon, &kx_ClassManager::ReconClass, &kx_ClassManager::DefaultReconClass},
    {PlayerClass::Support, &kx_ClassManager::SupportClass, &kx_ClassManager::DefaultSupportClass}};

// The index is the id kept in the preferences, so a new order would change the class of returning
// players. It differs from the table above: Support is 2 here and Recon 3.
constexpr PlayerClass ClassesById[] = {PlayerClass::Assault, PlayerClass::Engineer, PlayerClass::Support,
                                       PlayerClass::Recon};
constexpr int SniperRoomPrimary = 4, SniperRoomGrenade = 5;

// Created on first use, so a store can be set at any time, even before this file's other statics
// are ready.
kx_ClassManager::AccountStore& Account() {
    static kx_ClassManager::AccountStore store;
    return store;
}

std::optional<kx_ClassManager::AccountData> ReadAccount() {
    return Account().read ? Account().read() : std::nullopt;
}

std::string KeyOf(PlayerClass playerClass) {
    return engine::Format(kx_ClassManager::LOADOUT_KEY_FORMAT, playerClass);
}

}  // namespace

void kx_ClassManager::Describe(engine::Type<kx_ClassManager>& type) {
    type.Field("DefaultAssaultClass", &kx_ClassManager::DefaultAssaultClass, engine::Required)
        .Field("DefaultEngineerClass", &kx_ClassManager::DefaultEngineerClass, engine::Required)
        .Field("DefaultSupportClass", &kx_ClassManager::DefaultSupportClass, engine::Required)
        .Field("DefaultReconClass", &kx_ClassManager::DefaultReconClass, engine::Required);
}

AssetRef<kx_ClassManager> kx_ClassManager::Instance() {
    return engine::LoadAsset<kx_ClassManager>("ClassManager");
}

kx_ClassManager::AccountStore kx_ClassManager::SetAccountStore(AccountStore store) {
    // The caller gets the former store back and can restore it later.
    return std::exchange(Account(), std::move(store));
}

std::optional<PlayerClass> kx_ClassManager::ClassOfId(int id) {
    // A stored id can be anything: 2 gives Support, while -1 and 4 give nothing.
    return id >= 0 && id < std::ssize(ClassesById) ? std::optional(ClassesById[id]) : std::nullopt;
}

int kx_ClassManager::IdOfClass(PlayerClass playerClass) {
    // The distance from the start of the table is the id, so Recon gives 3. A class that is not in
    // the table would give 4, which ClassOfId turns down.
    return static_cast<int>(std::ranges::find(ClassesById, playerClass) - ClassesById);
}

void kx_ClassManager::Choose(PlayerClass playerClass) {
    // The choice is still stored for the next start when the manager asset cannot be loaded.
    if (const auto manager = Instance()) manager->m_Class = playerClass;
    Preferences::SetInt(ClassIdKey, IdOfClass(playerClass));
    kx_Extensions::SavePlayerClass(playerClass);
}

void kx_ClassManager::GetID() {
    // With nothing stored the id is 0, which is Assault. An id out of range leaves the class as it
    // was.
    m_Class = ClassOfId(Preferences::GetInt(ClassIdKey, 0)).value_or(m_Class);

    const std::optional<AccountData> account = ReadAccount();
    if (!account) Log::Info("Use local data since player is not logged yet.");
    // An account without loadout text counts as having none, and then the kit comes from the
    // preferences as well.
    const bool fromAccount = account && !account->WeaponsLoadouts.empty();
    ClassKit = fromAccount ? account->ClassKit : Preferences::GetInt(ClassKey::ClassKit, 0);

    // A bad text stops the load, but no class is left without weapons.
    bool isReadable = true;
    for (int part = 0; const auto& [playerClass, live, initial] : Classes) {
        // A copy, so that changes do not reach the default asset. If the second text is bad, Recon
        // and Support are no longer read: each keeps the loadout it has, or gets the default if it
        // has none.
        if (isReadable || !(this->*live)) this->*live = engine::MakeAsset<kx_PlayerClassLoadout>(*(this->*initial));
        if (!isReadable) continue;
        kx_PlayerClassLoadout& loadout = *(this->*live);
        // An account holds all loadouts in one text, so a class is found by its position. In the
        // preferences each has its own key, and a missing one falls back to the default's own
        // text.
        isReadable = fromAccount ? loadout.FromString(account->WeaponsLoadouts, part++)
                                 : loadout.FromString(Preferences::GetString(KeyOf(playerClass), loadout.ToString()));
    }
}

void kx_ClassManager::SaveClass(std::function<void()> callBack) {
    // Calling an empty std::function throws, so a missing callback is replaced by one that does
    // nothing.
    if (!callBack) callBack = [] {};
    if (ReadAccount()) {
        std::vector<std::string> texts;
        // Joined in table order, because GetID finds each class again by its position.
        for (const ClassEntry& entry : Classes) texts.push_back((this->*entry.live)->ToString());
        Account().save({engine::Join(texts, ","), ClassKit}, std::move(callBack));
    } else {
        // No account has to answer, so the caller is told at once, before the preferences below
        // are written.
        callBack();
    }
    for (const ClassEntry& entry : Classes)
        Preferences::SetString(KeyOf(entry.playerClass), (this->*entry.live)->ToString());
    Preferences::SetInt(ClassKey::ClassKit, ClassKit);
}

void kx_ClassManager::DeleteKeys() {
    // Removes the stored loadouts only. The chosen class, the kit and the loadouts in memory stay.
    for (const ClassEntry& entry : Classes) Preferences::DeleteKey(KeyOf(entry.playerClass));
}

kx_ClassManager::Loadout kx_ClassManager::LoadoutOf(PlayerClass playerClass) const {
    const auto entry = std::ranges::find(Classes, playerClass, &ClassEntry::playerClass);
    return entry == std::end(Classes) ? nullptr : this->*entry->live;
}

bool kx_ClassManager::isEquiped(int gunID, PlayerClass playerClass) const {
    const Loadout loadout = LoadoutOf(playerClass);
    // The loadout is null for a class outside the table, and for any class until GetID has run.
    return loadout && (gunID == loadout->Primary || gunID == loadout->Secondary || gunID == loadout->Perks ||
                       gunID == loadout->Letal);
}

void kx_ClassManager::SetUpClasses(kx_GunManager& gm) {
    // GetID fills all the loadouts in one go, so testing one of them is enough.
    if (!AssaultClass) GetID();
    const Loadout loadout = LoadoutOf(m_Class);
    if (!loadout) {
        Log::Error("Player Class Loadout has not been assigned for the class {}", engine::EnumName(m_Class));
        return;
    }
    gm.PlayerEquip[kx_GunManager::PrimarySlot] = gm.GetGunOnListById(loadout->Primary);
    gm.PlayerEquip[kx_GunManager::SecondarySlot] = gm.GetGunOnListById(loadout->Secondary);
    // The names differ from the slots: Letal goes into the grenade slot and Perks into the knife
    // slot.
    gm.PlayerEquip[kx_GunManager::GrenadeSlot] = gm.GetGunOnListById(loadout->Letal);
    gm.PlayerEquip[kx_GunManager::KnifeSlot] = gm.GetGunOnListById(loadout->Perks);
}

// Sets only the primary and grenade slots; the secondary and the knife stay as they are.
void kx_ClassManager::SetUpSnipers(kx_GunManager& gm) {
    gm.PlayerEquip[kx_GunManager::PrimarySlot] = gm.GetGunOnListById(SniperRoomPrimary);
    gm.PlayerEquip[kx_GunManager::GrenadeSlot] = gm.GetGunOnListById(SniperRoomGrenade);
}

REGISTER_ASSET(kx_ClassManager);
