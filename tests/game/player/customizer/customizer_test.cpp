#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/customizer/customizer_manager.h"
#include "tests/game/player/weapons/weapon_test.h"

namespace {

using engine::Preferences;

TEST(AttachmentLine, ReadsFiveNumbersAndTakesTheFirstChoiceForWhatIsNoNumber) {
    const struct {
        const char* text;
        AttachmentLine ids;
    } cases[] = {
        {"2,0,1,0,3", {2, 0, 1, 0, 3}}, {"2,x,1,0,3", {2, 0, 1, 0, 3}},   {"1,2", {1, 2, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0}},          {"4,4,4,4,4,9", {4, 4, 4, 4, 4}},
    };
    for (const auto& [text, ids] : cases) EXPECT_EQ(kx_CustomizerData::DecompileLine(text), ids) << text;
    EXPECT_EQ(kx_CustomizerData::CompileArray({2, 0, 1, 0, 3}), "2,0,1,0,3");
}

class CustomizerData : public support::WorldTest {};

TEST_F(CustomizerData, SavingKeepsTheLineAndTheWeaponsPlaceAndNothingStoredReadsAsZeros) {
    const auto data = kx_CustomizerData::Instance();
    EXPECT_EQ(kx_CustomizerData::LoadAttachmentsForWeapon("Rifle"), AttachmentLine{});
    data->SaveAttachmentsForWeapon("Shotgun", {2, 0, 1, 0, 3});
    EXPECT_EQ(Preferences::GetString("cmz.att.Shotgun"), "2,0,1,0,3");
    EXPECT_EQ(Preferences::GetInt("cmz.cweaponid"), 2);
    EXPECT_EQ(kx_CustomizerData::LoadAttachmentsForWeapon("Shotgun"), (AttachmentLine{2, 0, 1, 0, 3}));
    data->SaveAttachmentsForWeapon("Nothing", {});
    EXPECT_EQ(Preferences::GetInt("cmz.cweaponid"), -1);
    EXPECT_EQ(data->GetCustomizerID(4), 3);
    EXPECT_EQ(data->GetCustomizerID(99), 0);
    EXPECT_EQ(data->GlobalCamos[0].Price, 0) << "everybody has the first camouflage";
    for (const CustomizerInfo& weapon : data->Weapons) {
        for (int camo = 0; camo < weapon.Camos.Count(); ++camo) EXPECT_EQ(weapon.Camos[camo].ID, camo);
    }
}

/// The customizer scene, opened on the weapon stored last.
class CustomizerScene : public support::WorldTest {
protected:
    Ref<kx_CustomizerManager> OpenScene() {
        Open("Customizer");
        Step(2);
        return kx_CustomizerManager::Instance();
    }
    static bool Shown(std::string_view name) {
        const auto object = engine::FindObject(name);
        return object && object->ActiveInHierarchy();
    }
};

TEST_F(CustomizerScene, APartChosenAfterSavingNeedsSavingAgainBeforeLeavingQuietly) {
    auto manager = OpenScene();
    ASSERT_EQ(manager->current->WeaponName, "Rifle");
    manager->OnSelectAttachment(kx_AttachType::Sights, 2);
    manager->OnSelectCamo(4);
    EXPECT_TRUE(Shown("RifleStand/Body/Attachments/Sights/Scope"));
    EXPECT_FALSE(Shown("RifleStand/Body/Attachments/Sights/Iron"));

    manager->Save();
    EXPECT_EQ(Preferences::GetString("cmz.att.Rifle"), "0,2,0,0,4");
    EXPECT_TRUE(manager->isSave);
    manager->OnSelectAttachment(kx_AttachType::Magazine, 1);
    EXPECT_FALSE(manager->isSave) << "a change after saving is not saved";
    manager->Exit();
    Step();
    EXPECT_TRUE(Shown("LeaveWarning"));
    EXPECT_EQ(engine::SceneName(), "Customizer");
    manager->HideWarning();
    EXPECT_FALSE(Shown("LeaveWarning"));

    manager->showCustomizerWeapon(3);
    manager->Save();
    Restart();
    manager = OpenScene();
    EXPECT_EQ(manager->current->WeaponName, "Sniper") << "the next visit starts on the weapon saved last";
}

TEST_F(CustomizerScene, ABadStoredLineShowsTheFirstChoiceOfEachSlotWithoutAnError) {
    Preferences::SetString("cmz.att.Rifle", "9,-1,x,2,77");
    const auto manager = OpenScene();
    EXPECT_EQ(manager->current->AttachmentsIDs, (AttachmentLine{0, 0, 0, 2, 0}));
    EXPECT_TRUE(Shown("RifleStand/Body/Attachments/Muzzles/Bare"));
    EXPECT_TRUE(Shown("RifleStand/Body/Attachments/Magazines/Second"));
}

TEST_F(CustomizerScene, AWeaponAboveThePlayersLevelIsLocked) {
    kx_GameData::Instance()->GetWeapon(4).LevelUnlock = 6;
    OpenScene();
    const auto sniper = engine::FindObject("WeaponChoices/Sniper")->GetComponent<kx_CustomizerInfoButton>();
    EXPECT_FALSE(sniper->button->interactable);
    EXPECT_EQ(sniper->LockedText->text, "REQUIRES LEVEL: 6");
    const auto pistol = engine::FindObject("WeaponChoices/Pistol")->GetComponent<kx_CustomizerInfoButton>();
    EXPECT_TRUE(pistol->button->interactable);
    kx_GameData::Instance()->GetWeapon(4).LevelUnlock = 0;
}

class CustomizedWeapon : public WeaponTest {};

TEST_F(CustomizedWeapon, TheFirstPersonRifleWearsTheSavedLineAndItsMagazineGrowsOnce) {
    Preferences::SetString("cmz.att.Rifle", "1,1,0,1,2");
    PlayWith(Rifle);
    Take(Rifle);
    const auto weapon = Gun().Self().GetComponentInChildren<kx_CustomizerWeapon>(engine::Inactive::Include);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->AttachmentsIds, (AttachmentLine{1, 1, 0, 1, 2}));
    EXPECT_TRUE(weapon->Attachments.Suppressers[1].Model->ActiveSelf());
    EXPECT_FALSE(weapon->Attachments.Suppressers[0].Model->ActiveSelf());
    EXPECT_EQ(weapon->CamoRender.Render->SharedMaterial(), engine::LoadAsset<engine::Material>("weapons/camos/arctic"));
    EXPECT_EQ(Gun().bulletsPerClip, 40);

    for (int round = 0; round < 3; ++round) {
        Take(Pistol);
        Take(Rifle);
    }
    weapon->ApplyAttachments(std::string("0,0,0,0,0"));
    weapon->ApplyAttachments(std::string("0,0,0,1,0"));
    EXPECT_EQ(Gun().bulletsPerClip, 40) << "the extended magazine counts once for the weapon";
}

}  // namespace
