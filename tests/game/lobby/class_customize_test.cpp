/*
 * Checks the loadout editor as a player uses it: choosing a class, opening the weapon list of a
 * slot, picking a weapon or kit, and saving. The editor writes to the class manager, whose state
 * and preferences are read back, once even after a restart. Weapon rows exist only while a list is
 * open, so the tests look them up again by their text after each step.
 */
#include "game/lobby/loadout/class_customize.h"

#include "engine/platform/preferences.h"
#include "engine/ui/toggle.h"
#include "game/ground/settings/game_data.h"
#include "game/player/loadouts/class_manager.h"
#include "tests/support/world_test.h"

namespace {

using engine::Preferences;
using KRTA::ClassCustomization::kx_ClassCustomize;
using KRTA::ClassCustomization::kx_ClassInfoUI;

class LoadoutEditor : public support::WorldTest {
protected:
    // The account store is static, so the one that was set before is put back for whatever runs
    // next.
    ~LoadoutEditor() override { kx_ClassManager::SetAccountStore(previous_); }

    Ref<kx_ClassCustomize> OpenEditor() {
        Open("ClassCustomizer");
        Step(2);
        return kx_ClassCustomize::Instance();
    }

    // Returns null when no row shows this text, which the tests also use to prove that a weapon is
    // not offered. The text is compared as displayed, in capitals.
    static Ref<kx_ClassInfoUI> Row(std::string_view name) {
        for (const Ref<kx_ClassInfoUI>& row : engine::FindAll<kx_ClassInfoUI>()) {
            if (row->NameText->text == name) return row;
        }
        return {};
    }

    static bool Shown(std::string_view name) {
        const auto object = engine::FindObject(name);
        return object && object->ActiveInHierarchy();
    }

private:
    // Setting an empty store hands back the earlier one. As a member initializer this runs before
    // the editor is opened, so loadouts don't go to an account.
    kx_ClassManager::AccountStore previous_ = kx_ClassManager::SetAccountStore({});
};

TEST_F(LoadoutEditor, ReconsNewFirstGunIsSavedForTheNextRun) {
    auto editor = OpenEditor();
    editor->ChangeClass(PlayerClass::Recon);
    EXPECT_EQ(Preferences::GetInt("ClassID"), 3);
    EXPECT_EQ(editor->UI.ClassText->text, "RECON CLASS");
    // Recon is stored as 3, yet its enlarged button has index 1: button order and class numbers
    // differ.
    EXPECT_GT(editor->UI.ClassButtons[1]->size.y, editor->UI.ClassButtons[0]->size.y);

    editor->ShowList(0);
    Step();
    // The first gun takes no pistol, knife or grenade; the gun in hand cannot be taken twice.
    EXPECT_FALSE(Row("PISTOL"));
    EXPECT_FALSE(Row("GRENADE"));
    // The weapon in hand stays in the list, but its row can't be pressed.
    EXPECT_FALSE(Row("SNIPER")->button->interactable);
    EXPECT_FALSE(Shown("SaveLoadout"));

    Row("RIFLE")->ChangeSlot();
    Step();
    EXPECT_EQ(editor->UI.PrimaryHUD.WeaponNameText->text, "RIFLE");
    EXPECT_FALSE(Row("RIFLE")) << "the list closes after a pick";
    EXPECT_TRUE(Shown("SaveLoadout"));
    editor->SaveClass();
    Step();
    EXPECT_FALSE(Shown("SaveLoadout"));
    EXPECT_TRUE(Shown("Saving"));
    Wait(1.2);
    EXPECT_FALSE(Shown("Saving"));

    // The old editor belongs to the run that ends here, so it is opened again. What it shows now
    // can only come from storage.
    Restart();
    editor = OpenEditor();
    EXPECT_EQ(kx_ClassManager::Instance()->m_Class, PlayerClass::Recon);
    EXPECT_EQ(kx_ClassManager::Instance()->ReconClass->Primary, 0);
    EXPECT_EQ(editor->UI.PrimaryHUD.WeaponNameText->text, "RIFLE");
}

TEST_F(LoadoutEditor, AWeaponAboveThePlayersLevelIsLockedUnlessLevelsLockNothing) {
    auto editor = OpenEditor();
    editor->ShowList(0);
    Step();
    // The next lines dereference the row, so a missing one must end the test here.
    ASSERT_TRUE(Row("BURST RIFLE"));
    EXPECT_FALSE(Row("BURST RIFLE")->button->interactable);
    EXPECT_EQ(Row("BURST RIFLE")->LockedText->text, "REQUIRE LEVEL: 3");
    EXPECT_TRUE(Row("BURST RIFLE")->LevelLock->ActiveSelf());
    EXPECT_TRUE(Row("SHOTGUN")->button->interactable);

    kx_GameData::Instance()->LockWeaponsByLevel = false;
    // Rows work out their lock when the list is built, so it is opened again for the changed
    // setting to show.
    editor->ShowList(0);
    Step();
    EXPECT_TRUE(Row("BURST RIFLE")->button->interactable);
    // The game data is shared with other tests, so the setting goes back to its usual value.
    kx_GameData::Instance()->LockWeaponsByLevel = true;
}

TEST_F(LoadoutEditor, PressingTheClassOrTheKitShownChangesNothing) {
    auto editor = OpenEditor();
    // With the key deleted, its absence after the press proves that nothing was written, not
    // merely that the value stayed the same.
    Preferences::DeleteKey("ClassID");
    editor->ChangeClass(PlayerClass::Assault);
    EXPECT_FALSE(Preferences::HasKey("ClassID"));

    const auto& kits = editor->UI.KitButtons;
    ASSERT_EQ(kits.Count(), 2);
    EXPECT_TRUE(kits[0]->isOn) << "the kit that he has";
    // Pressing the kit already in use must not count as a change, or the save button would appear.
    kits[0]->OnSubmit();
    EXPECT_FALSE(Shown("SaveLoadout"));
    kits[1]->OnSubmit();
    EXPECT_TRUE(Shown("SaveLoadout"));
    EXPECT_FALSE(kits[0]->isOn);
    EXPECT_EQ(kx_ClassManager::Instance()->ClassKit, 1);
}

TEST_F(LoadoutEditor, SlotFiltersFollowTheWeaponKinds) {
    const auto editor = OpenEditor();
    const auto& guns = kx_GameData::Instance()->AllWeapons;
    // These are indices into the shipped weapon list, so they have to follow any change in its
    // order.
    const int launcher = 7, pistol = 1, shotgun = 6;
    EXPECT_TRUE(editor->isAllowedWeapon(guns[launcher], 3)) << "a grenade launcher counts as a grenade";
    EXPECT_FALSE(editor->isAllowedWeapon(guns[pistol], 0));
    EXPECT_TRUE(editor->isAllowedWeapon(guns[pistol], 1));
    EXPECT_TRUE(editor->isAllowedWeapon(guns[shotgun], 0));
    EXPECT_FALSE(editor->isAllowedWeapon(guns[shotgun], 2));
}

}  // namespace
