/*
 * Checks the shipped game data and the user settings built on it: complete defaults, weapon
 * lookup, background loading, staff names, and widgets that read and write preferences. The data
 * is reached through one shared instance, and the staff verifier and the caching flags are static.
 * Widgets load their setting once a frame has run, and then write each change to the preferences
 * that PropertiesKeys reads.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "game/ground/localization/localization.h"
#include "game/ground/settings/frame_rate_manager.h"
#include "game/ground/settings/game_data.h"
#include "tests/support/world_test.h"

namespace {

using Settings = support::WorldTest;
using Setting = PropertiesKeys::UserSettings;

TEST_F(Settings, TheShippedAssetIsComplete) {
    const auto data = kx_GameData::Instance();
    for (const Setting setting : engine::EnumValues<Setting>()) EXPECT_NO_THROW(data->_userDefaults[setting]);
    for (const auto& map : data->AllScenes) EXPECT_TRUE(engine::SceneExists(map.RealSceneName)) << map.ShowName;
    // The mode's name must equal the localized text stored under its lower-case enum name, for
    // example "ctf" for CTF. An empty goal list would leave a new room without a first goal to
    // fall back on.
    for (const auto& mode : data->gameModes) {
        EXPECT_EQ(mode.ModeName,
                  kx_Localization::Instance()->GetText(engine::ToLower(engine::EnumName(mode.gameMode))));
        EXPECT_FALSE(mode.GameGoalsOptions.empty()) << mode.ModeName;
    }
    // Players are instantiated over the network by the names of these.
    EXPECT_EQ(engine::FindTemplate(data->Player1->Name()), data->Player1);
    EXPECT_EQ(engine::FindTemplate(data->Player2->Name()), data->Player2);
}

TEST_F(Settings, UnknownWeaponsFallBack) {
    const auto data = kx_GameData::Instance();
    EXPECT_EQ(data->GetWeapon(-1).Name, "Rifle");
    // The count is one past the last index, so this and -1 test both ends of the range.
    EXPECT_EQ(data->GetWeapon(data->AllWeapons.Count()).Name, "Rifle");
    EXPECT_EQ(data->GetWeaponID("Pistol"), 1);
    EXPECT_EQ(data->GetWeaponID("pistol"), -1);
}

TEST_F(Settings, ABackgroundLoadEndsCached) {
    // The routine runs up to its first wait as soon as it is started, so the caching flag is
    // already set before a frame is stepped.
    Object::Create("Loader")->AddComponent<engine::Component>().StartRoutine(kx_GameData::AsyncLoadData());
    EXPECT_TRUE(kx_GameData::isCaching);
    EXPECT_FALSE(kx_GameData::isDataCached);
    Step(2);
    EXPECT_FALSE(kx_GameData::isCaching);
    EXPECT_TRUE(kx_GameData::isDataCached);
}

TEST_F(Settings, OnlyAVerifiedStaffMemberWearsHisTag) {
    const auto data = kx_GameData::Instance();
    data->GameTeam.Add({"[Boss]", kx_GameData::Role::Moderator, engine::Colors::Red});
    EXPECT_EQ(data->CheckPlayerName("[Boss]"), kx_GameData::NameIsStaff);
    EXPECT_EQ(data->CheckPlayerName("a{b"), kx_GameData::NameIsForbidden);

    const auto passes = [&](const char* password) {
        bool passed = false;
        // The callback writes to a local variable that is read straight afterwards, so this helper
        // works only with a verifier that answers before it returns.
        data->CheckPasswordUse("[Boss]", password, [&](bool confirmed) { passed = confirmed; });
        return passed;
    };
    kx_GameData::SetStaffVerifier([](auto&, const std::string& password, auto answer) { answer(password == "right"); });
    EXPECT_FALSE(passes("wrong"));
    EXPECT_EQ(data->RolePrefix(), "");
    EXPECT_TRUE(passes("right"));
    EXPECT_EQ(data->RolePrefix(), "<color=#FF0000FF>[Moderator]</color>");
    // Without a verifier nobody can be confirmed, so even the password that was right before is
    // refused.
    kx_GameData::SetStaffVerifier({});
    EXPECT_FALSE(passes("right"));

    // Checking a free name also drops the role gained earlier; otherwise the tag would stay with
    // the next name.
    EXPECT_EQ(data->CheckPlayerName("Plain"), kx_GameData::NameIsFree);
    EXPECT_EQ(data->RolePrefix(), "");
}

TEST_F(Settings, AWidgetFollowsItsSettingAndTheLowEndMode) {
    engine::Preferences::SetInt("KRTA.Korvane.Bloom", 1);
    const auto bloom = Spawn("components: {Toggle: {}, kx_PrefsLoader: {Setting: Bloom, DisabledByPotatoMode: true}}")
                           ->GetComponent<engine::Toggle>();
    const auto lowEnd =
        Spawn("components: {Toggle: {}, kx_PrefsLoader: {Setting: PotatoMode}}")->GetComponent<engine::Toggle>();
    Step();
    EXPECT_TRUE(bloom->isOn);
    bloom->SetOn(false);
    EXPECT_FALSE(PropertiesKeys::GetBool(Setting::Bloom));

    // Turning the low-end mode on reaches the other widget at once and locks it, because that one
    // is marked DisabledByPotatoMode.
    lowEnd->SetOn(true);
    EXPECT_FALSE(bloom->interactable);

    // ResetToDefault overrides a stored value: 70 is replaced by the default 55, in the
    // preferences too.
    PropertiesKeys::SetFloatPrefs(PropertiesKeys::GetKey(Setting::FOV), 70.0f);
    Spawn("components: {Slider: {max: 90}, kx_PrefsLoader: {m_Type: Slider, Setting: FOV, ResetToDefault: true}}");
    Step();
    EXPECT_EQ(PropertiesKeys::GetFloat(Setting::FOV), 55.0f);

    // A stored 2 reads as off, although 1 reads as on.
    engine::Preferences::SetInt("KRTA.Korvane.Bloom", 2);
    EXPECT_FALSE(PropertiesKeys::GetBool(Setting::Bloom));
}

TEST_F(Settings, TheFrameRateChoiceIsAppliedAndStoredByIndex) {
    // 99 is no index in the list of choices, so the rate falls back to 60.
    PropertiesKeys::SetIntPrefs(PropertiesKeys::GetKey(Setting::DefaultFrameRate), 99);
    const auto object = Spawn("components: {Selector: {}, kx_FrameRateManager: {optionDropdown: .}}");
    EXPECT_EQ(Time::TargetFrameRate(), 60);

    const int unlimited = object->GetComponent<engine::Choice>()->options.IndexOf("UNLIMITED");
    object->GetComponent<kx_FrameRateManager>()->OnChange(unlimited);
    EXPECT_EQ(Time::TargetFrameRate(), 300);
    // What is stored is the position in the list, not the rate of 300, so reordering the options
    // would change the meaning of saved choices.
    EXPECT_EQ(PropertiesKeys::GetInt(Setting::DefaultFrameRate), unlimited);
}

}  // namespace
