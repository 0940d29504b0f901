/*
 * Loads the game's settings asset once and shares it through a weak cache, which Instance fills on
 * demand and AsyncLoadData a frame later. On loading, the graphics defaults are replaced by those
 * of the quality level recommended for the device. The rest looks up weapons, checks player names
 * against the staff list and reads the table of user defaults. CurrentTeamUser links the name
 * check, the password check and the role prefix.
 */
#include "game/ground/settings/game_data.h"

#include <stdexcept>

#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "game/ground/settings/option_keys.h"

namespace {

constexpr const char* ResourceName = "GameData";

// The asset library owns the asset, so this empties when the run ends.
std::weak_ptr<kx_GameData> cachedData;
// Empty until SetStaffVerifier installs one; until then every password check fails.
kx_GameData::StaffVerifier staffVerifier;

/// Marks a background load for as long as its routine lives, also if that is stopped half way.
struct CachingMark {
    CachingMark() { kx_GameData::isCaching = true; }
    // The destructor clears the flag on every way out, so a stopped routine cannot leave it set.
    ~CachingMark() { kx_GameData::isCaching = false; }
};

void LoadIntoCache() {
    cachedData = engine::LoadAsset<kx_GameData>(ResourceName).Shared();
    // Only a weak reference is kept, so the flag records whether the asset is really held
    // elsewhere.
    kx_GameData::isDataCached = !cachedData.expired();
}

}  // namespace

kx_GameData::~kx_GameData() {
    // An asset's own weak references have expired by the time its destructor runs. If the cache
    // already points to a newer asset, it has not expired and the flag stays true.
    if (cachedData.expired()) isDataCached = false;
}

kx_GameData::PresetSettings kx_GameData::SettingsOfQuality(int level) {
    // The shadow-map sizes of the shadow qualities, but for the highest.
    const List<int> shadowResolutions = {256, 1024, 2048};
    const engine::GraphicsSettings preset = engine::Graphics::Preset(level);
    // The quality is the number of listed sizes below the preset's: 256 gives 0, 1024 gives 1,
    // 2048 gives 2 and 4096 gives 3.
    const auto shadowQuality =
        std::ranges::count_if(shadowResolutions, [&](int size) { return size < preset.shadowResolution; });
    return {.renderScale = preset.renderScale,
            .shadowType = static_cast<int>(preset.shadows),
            .shadowQuality = static_cast<int>(shadowQuality),
            .anisotropicFiltering = preset.anisotropicFiltering,
            .upscaling = preset.upscaling,
            .ambientOcclusion = preset.ambientOcclusion,
            .antialiasing = preset.antialiasing,
            .bloom = preset.bloom > 0.0f};
}

// Overwrites the player's separate graphics choices with those of the level. It only stores them;
// nothing here applies them to the running graphics.
void kx_GameData::StoreQualityLevel(int level) {
    using Setting = PropertiesKeys::UserSettings;
    using Keys = PropertiesKeys;
    const PresetSettings preset = SettingsOfQuality(level);
    // The level and the anisotropy are stored under OptionKeys, the others under keys made by
    // GetKey. Readers must use the same keys.
    engine::Preferences::SetInt(OptionKeys::Quality, level);
    Keys::SetFloatPrefs(Keys::GetKey(Setting::ResolutionScale), preset.renderScale);
    Keys::SetIntPrefs(Keys::GetKey(Setting::ShadowType), preset.shadowType);
    Keys::SetIntPrefs(Keys::GetKey(Setting::ShadowQuality), preset.shadowQuality);
    Keys::SetIntPrefs(Keys::GetKey(Setting::FSR), preset.upscaling);
    Keys::SetBoolPrefs(Keys::GetKey(Setting::SSAO), preset.ambientOcclusion);
    Keys::SetBoolPrefs(Keys::GetKey(Setting::Antialiasing), preset.antialiasing);
    Keys::SetBoolPrefs(Keys::GetKey(Setting::Bloom), preset.bloom);
    engine::Preferences::SetInt(OptionKeys::Anisotropy, preset.anisotropicFiltering);
}

// Replaces whatever graphics defaults the asset was read with. Each setting named here must have
// an entry in the asset, because the index operator throws for a missing one.
void kx_GameData::OnLoaded() {
    using Setting = PropertiesKeys::UserSettings;
    const int level = engine::Graphics::RecommendedQualityLevel();
    const PresetSettings preset = SettingsOfQuality(level);
    // The user defaults and DefaultSettings both hold this value and are written together so that
    // they agree. Antialiasing, bloom and FSR below are written to the user defaults only.
    _userDefaults[Setting::QualityLevel].DefaultInt = DefaultSettings.DefaultQualityLevel = level;
    _userDefaults[Setting::ResolutionScale].DefaultFloat = DefaultSettings.DefaultResolutionScale = preset.renderScale;
    _userDefaults[Setting::ShadowType].DefaultInt = DefaultSettings.DefaultShadowType = preset.shadowType;
    _userDefaults[Setting::ShadowQuality].DefaultInt = DefaultSettings.DefaultShadowQuality = preset.shadowQuality;
    _userDefaults[Setting::AnisotropicFiltering].DefaultInt = DefaultSettings.DefaultAnisoTropic =
        preset.anisotropicFiltering;
    _userDefaults[Setting::SSAO].DefaultBool = DefaultSettings.DefaultSSAO = preset.ambientOcclusion;
    _userDefaults[Setting::Antialiasing].DefaultBool = preset.antialiasing;
    _userDefaults[Setting::Bloom].DefaultBool = preset.bloom;
    _userDefaults[Setting::FSR].DefaultInt = preset.upscaling;
}

AssetRef<kx_GameData> kx_GameData::Instance() {
    // Loads on the spot if nobody has done so, which blocks the caller; AsyncLoadData beforehand
    // avoids that.
    if (cachedData.expired()) LoadIntoCache();
    return cachedData.lock();
}

Routine kx_GameData::AsyncLoadData() {
    // Leaves before the mark is made, so isCaching does not flicker when the data is already
    // there.
    if (!cachedData.expired()) co_return;
    const CachingMark mark;
    // The loading screen gets a frame to appear before the settings and the templates that they name are read.
    co_await engine::NextFrame();
    LoadIntoCache();
}

kx_GunInfo& kx_GameData::GetWeapon(int id) {
    // An id outside the list, such as -1, gives the first weapon, so the list must not be empty.
    // The reference is to the shared entry: a change to it is seen by all users of the asset.
    return AllWeapons[AllWeapons.HasIndex(id) ? id : 0];
}

// The whole name must match, including case.
int kx_GameData::GetWeaponID(std::string_view gunName) const {
    return AllWeapons.FindIndex([&](const kx_GunInfo& gun) { return gun.Name == gunName; });
}

List<std::string> kx_GameData::AllWeaponStringList() const {
    List<std::string> names;
    for (const kx_GunInfo& gun : AllWeapons) names.Add(gun.Name);
    return names;
}

int kx_GameData::CheckPlayerName(std::string_view playerName) {
    // Staff names are checked first, so one that holds a bracket still counts as staff.
    if (GameTeam.Exists([&](const GameTeamInfo& staff) { return staff.UserName == playerName; })) return NameIsStaff;
    // One such character anywhere is enough: "ab[1" is forbidden. RolePrefix opens a role with the
    // same square bracket.
    if (playerName.find_first_of("[{") != std::string_view::npos) return NameIsForbidden;
    // A free name ends an earlier staff identity, so its role prefix does not carry over. The two
    // other results leave CurrentTeamUser as it was.
    CurrentTeamUser.reset();
    return NameIsFree;
}

void kx_GameData::CheckPasswordUse(const std::string& playerName, const std::string& password,
                                   std::function<void(bool)> done) {
    // Here `done` runs before this method returns, so the caller must be ready for the answer at
    // once.
    if (!staffVerifier) return done(false);
    staffVerifier(playerName, password, [playerName, done = std::move(done)](bool confirmed) {
        // The answer may come later, so the callback holds its own copy of the name and fetches
        // the data anew.
        const auto data = Instance();
        const auto* staff =
            data->GameTeam.Find([&](const GameTeamInfo& entry) { return entry.UserName == playerName; });
        // Set before `done` is called, so that the receiver can already read the role. The name
        // must also be on the staff list.
        if (confirmed && staff) data->CurrentTeamUser = *staff;
        done(confirmed);
    });
}

void kx_GameData::SetStaffVerifier(StaffVerifier verifier) {
    staffVerifier = std::move(verifier);
}

std::string kx_GameData::RolePrefix() const {
    if (!CurrentTeamUser || CurrentTeamUser->UserName.empty()) return {};
    // The placeholders are numbered: the colour is the second argument but is printed first, and
    // the role follows in square brackets.
    return engine::Format("<color=#{1}>[{0}]</color>", CurrentTeamUser->m_Role, CurrentTeamUser->m_Color.ToHex(true));
}

kx_GameData::UserDefaults kx_GameData::UserDefaults::FromNode(const engine::Node& node) {
    UserDefaults defaults;
    for (const auto& [name, value] : node.Entries()) {
        const auto setting = engine::ParseEnum<PropertiesKeys::UserSettings>(name);
        // An unknown name ends the reading here, which the next line relies on when it
        // dereferences `setting`.
        if (!setting) value.Fail("there is no user setting '" + name + "'");
        defaults.values_[*setting] = engine::Read<UserSettingsValue>(value);
    }
    return defaults;
}

kx_GameData::UserSettingsValue& kx_GameData::UserDefaults::operator[](PropertiesKeys::UserSettings setting) {
    const auto found = values_.find(setting);
    // A plain map index would add an empty default for a missing setting; throwing names the
    // missing entry instead. The returned reference is writable, which OnLoaded uses.
    if (found == values_.end()) throw std::out_of_range("GameData has no default for " + engine::EnumName(setting));
    return found->second;
}
