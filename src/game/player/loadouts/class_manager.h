#pragma once

#include <functional>

#include "game/ground/enums.h"
#include "game/player/loadouts/player_class_loadout.h"

class kx_GunManager;

namespace KRTA::ClassCustomization {
struct ClassKey {
    static constexpr const char* ClassKit = "class.kit.id";
};
}  // namespace KRTA::ClassCustomization

/// The asset "ClassManager": the weapons of each class, the selected class and the selected supply kit. They are kept
/// on the device and, for a signed-in player, in his account.
class kx_ClassManager : public engine::Asset {
public:
    using Loadout = AssetRef<kx_PlayerClassLoadout>;

    /// The loadouts as an account keeps them.
    struct AccountData {
        /// Empty when the account has never saved any.
        std::string WeaponsLoadouts;
        int ClassKit = 0;
    };
    /// The way to the signed-in account.
    struct AccountStore {
        /// Empty while nobody is signed in.
        std::function<std::optional<AccountData>()> read;
        /// Calls `done` once the server has answered, whatever it said.
        std::function<void(const AccountData&, std::function<void()> done)> save;
    };

    static constexpr const char* LOADOUT_KEY_FORMAT = "krta.loadout.{0}";
    static constexpr const char* ClassIdKey = "ClassID";

    static void Describe(engine::Type<kx_ClassManager>& type);
    static AssetRef<kx_ClassManager> Instance();
    /// Gives the store that it replaces.
    static AccountStore SetAccountStore(AccountStore store);

    /// The numbering of the preference "ClassID", the level rule and the in-match buttons: Assault, Engineer, Support,
    /// Recon.
    static std::optional<PlayerClass> ClassOfId(int id);
    static int IdOfClass(PlayerClass playerClass);
    /// Makes it the class of the next spawn, and keeps it on the device under both keys that the menus and the match
    /// read, so that a choice made in one shows in the other.
    static void Choose(PlayerClass playerClass);

    void Init() { GetID(); }
    /// Loads the class, the kit and the live loadouts again.
    void GetID();
    void SaveClass(std::function<void()> callBack = {});
    void DeleteKeys();

    void SetUpClasses(kx_GunManager& gm);
    void SetUpSnipers(kx_GunManager& gm);
    bool isEquiped(int gunID, PlayerClass playerClass) const;
    /// The live loadout; empty for a value that is no class.
    Loadout LoadoutOf(PlayerClass playerClass) const;

    PlayerClass m_Class = PlayerClass::Assault;
    int ClassKit = 0;
    Loadout DefaultAssaultClass, DefaultEngineerClass, DefaultSupportClass, DefaultReconClass;
    /// Copies that the editor changes.
    Loadout AssaultClass, EngineerClass, SupportClass, ReconClass;

private:
    void OnLoaded() override { GetID(); }
};
