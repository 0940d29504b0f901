/*
 * Covers the weapon customizer from the stored text to the gun in the player's hands. A weapon's
 * choices are five numbers, for muzzle, sight, foregrip, magazine and camouflage, kept in the
 * preferences as a line such as "0,2,0,0,4" under the weapon's name. The scene tests change the
 * choices through kx_CustomizerManager and check what is shown, saved or warned of. The weapon
 * tests store a line first, then start a game and compare the gun with its template, which has no
 * parts fitted.
 */
#include "engine/animation/animator.h"
#include "engine/input/input_queue.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/inspect.h"
#include "game/player/customizer/attachment_gun_modifier.h"
#include "game/player/customizer/customizer_manager.h"
#include "game/player/customizer/show_room.h"
#include "game/player/weapons/scopes/sniper_scope.h"
#include "tests/game/player/weapons/weapon_test.h"

namespace {

using engine::InputQueue;
using engine::Preferences;

TEST(AttachmentLine, ReadsFiveNumbersAndTakesTheFirstChoiceForWhatIsNoNumber) {
    const struct {
        const char* text;
        // Numbers that are missing or unreadable become 0, and what follows the fifth is dropped:
        // "1,2" gives 1,2,0,0,0 and "4,4,4,4,4,9" loses its 9.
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
    // Saving also stores the weapon's place in the customizer's list, here 2 for the Shotgun. A
    // name that is not in the list stores -1.
    EXPECT_EQ(Preferences::GetInt("cmz.cweaponid"), 2);
    EXPECT_EQ(kx_CustomizerData::LoadAttachmentsForWeapon("Shotgun"), (AttachmentLine{2, 0, 1, 0, 3}));
    data->SaveAttachmentsForWeapon("Nothing", {});
    EXPECT_EQ(Preferences::GetInt("cmz.cweaponid"), -1);
    // The game's weapon ids and the places in the customizer's list differ: id 4, the sniper
    // rifle, is at place 3. An unknown id gives 0, which is the first weapon and not a mark of
    // failure.
    EXPECT_EQ(data->GetCustomizerID(4), 3);
    EXPECT_EQ(data->GetCustomizerID(99), 0);
    EXPECT_EQ(data->GlobalCamos[0].Price, 0) << "everybody has the first camouflage";
    for (const CustomizerInfo& weapon : data->Weapons) {
        // A stored line holds the camouflage as a number, so a camouflage's ID has to agree with
        // its place in the list.
        for (int camo = 0; camo < weapon.Camos.Count(); ++camo) EXPECT_EQ(weapon.Camos[camo].ID, camo);
    }
}

/// The customizer scene, opened on the weapon stored last.
class CustomizerScene : public support::WorldTest {
protected:
    Ref<kx_CustomizerManager> OpenScene() {
        Open("Customizer");
        // The stand's change animation puts the weapon on halfway through.
        Wait(0.5);
        return kx_CustomizerManager::Instance();
    }
    static bool Shown(std::string_view name) {
        // A name that finds no object counts as not shown, just like a hidden object.
        const auto object = engine::FindObject(name);
        return object && object->ActiveInHierarchy();
    }
    static Ref<kx_AttachButton> ButtonOf(const kx_Customizer& weapon, kx_AttachType slot) {
        return weapon.Buttons->Of(slot);
    }
    /// Puts the mouse on the button, and presses it with `click`.
    void Point(const kx_AttachButton& button, bool click = false) {
        const auto camera = engine::Camera::Main();
        const auto collider = button.GetComponent<engine::Collider>();
        // The buttons stand in the 3D scene, so the centre of the collider is projected onto the
        // screen to get the mouse position. The step after it lets the hover register before a
        // press.
        InputQueue::MousePosition(Vector2(camera->WorldToScreenPoint(collider->WorldBounds().Center())));
        Step();
        if (!click) return;
        // Press and release get a step each, so that the button is seen going down and coming up
        // again.
        InputQueue::Key(engine::KeyCode::Mouse0, true);
        Step();
        InputQueue::Key(engine::KeyCode::Mouse0, false);
        Step();
    }
    static List<Ref<kx_AttachmentInfoButton>> Rows() {
        List<Ref<kx_AttachmentInfoButton>> rows;
        for (Object* row : kx_CustomizerManager::Instance()->ListPanel->Children()) {
            // Children of the panel that carry no kx_AttachmentInfoButton are passed over.
            if (const auto info = row->GetComponent<kx_AttachmentInfoButton>()) rows.Add(info);
        }
        return rows;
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
    // The sight is the second number and the camouflage the fifth. The slots that were not touched
    // keep 0.
    EXPECT_EQ(Preferences::GetString("cmz.att.Rifle"), "0,2,0,0,4");
    EXPECT_TRUE(manager->isSave);
    manager->OnSelectAttachment(kx_AttachType::Magazine, 1);
    EXPECT_FALSE(manager->isSave) << "a change after saving is not saved";
    manager->Exit();
    // Exit with an unsaved change raises the warning and stays in the scene. A second of the two
    // half-second waits is for the warning to go again.
    Wait(0.5);
    EXPECT_TRUE(manager->WarningAnim->GetBool("show"));
    // An empty `problem` means that the button is there and can be pressed. Any other text says
    // that it cannot.
    EXPECT_EQ(engine::FindWidgetByText("Leave").problem, "");
    EXPECT_EQ(engine::SceneName(), "Customizer");
    manager->HideWarning();
    Wait(0.5);
    EXPECT_NE(engine::FindWidgetByText("Leave").problem, "") << "the warning is gone";

    manager->showCustomizerWeapon(3);
    // The change has two halves: the stand shrinks with the old weapon on it and grows with the
    // new one. Code that reads `current` straight after showCustomizerWeapon still gets the old
    // weapon.
    EXPECT_EQ(manager->current->WeaponName, "Rifle") << "until the stand has shrunk away";
    Wait(0.3);
    EXPECT_EQ(manager->current->WeaponName, "Sniper");
    EXPECT_FALSE(Shown("RifleStand"));
    manager->Save();
    // After the restart, the scene has to find its weapon through the stored place.
    Restart();
    manager = OpenScene();
    EXPECT_EQ(manager->current->WeaponName, "Sniper") << "the next visit starts on the weapon saved last";
}

TEST_F(CustomizerScene, LeavingWarnsOfAWeaponChangedAndLeftUnsavedForAnother) {
    const auto manager = OpenScene();
    manager->OnSelectAttachment(kx_AttachType::Sights, 1);
    manager->showCustomizerWeapon(3);
    Wait(0.5);
    // Save writes the weapon on the stand, here the sniper rifle. The rifle's change stays
    // unsaved, so Exit has to look at more than the current weapon.
    manager->Save();
    manager->Exit();
    Wait(0.5);
    EXPECT_EQ(engine::SceneName(), "Customizer");
    EXPECT_TRUE(manager->WarningAnim->GetBool("show")) << "the rifle's sight is not saved";
    EXPECT_FALSE(Preferences::HasKey("cmz.att.Rifle"));
}

TEST_F(CustomizerScene, ABadStoredLineShowsTheFirstChoiceOfEachSlotWithoutAnError) {
    Preferences::SetString("cmz.att.Rifle", "9,-1,x,2,77");
    const auto manager = OpenScene();
    // Each number is judged by itself: 9 and 77 are beyond their lists, -1 is below them and x is
    // no number, so these become 0. The 2 for the magazine is valid and stays, which the last
    // check sees as the third magazine on the gun.
    EXPECT_EQ(manager->current->AttachmentsIDs, (AttachmentLine{0, 0, 0, 2, 0}));
    EXPECT_TRUE(Shown("RifleStand/Body/Attachments/Muzzles/Bare"));
    EXPECT_TRUE(Shown("RifleStand/Body/Attachments/Magazines/Second"));
}

TEST_F(CustomizerScene, AWeaponAboveThePlayersLevelIsLocked) {
    // Id 4 is the sniper rifle. The scene has to be opened after this line, as the buttons are
    // checked in the state they get on opening.
    kx_GameData::Instance()->GetWeapon(4).LevelUnlock = 6;
    OpenScene();
    const auto sniper = engine::FindObject("WeaponChoices/Sniper")->GetComponent<kx_CustomizerInfoButton>();
    EXPECT_FALSE(sniper->button->interactable);
    EXPECT_EQ(sniper->LockedText->text, "REQUIRES LEVEL: 6");
    const auto pistol = engine::FindObject("WeaponChoices/Pistol")->GetComponent<kx_CustomizerInfoButton>();
    EXPECT_TRUE(pistol->button->interactable);

    // The level of 6 stays in place here, so the button can only be free because of this switch.
    kx_GameData::Instance()->LockWeaponsByLevel = false;
    OpenScene();
    EXPECT_TRUE(
        engine::FindObject("WeaponChoices/Sniper")->GetComponent<kx_CustomizerInfoButton>()->button->interactable)
        << "without locking by level";
    // The settings were changed on the shared instance, so they are put back for whoever reads it
    // next.
    kx_GameData::Instance()->LockWeaponsByLevel = true;
    kx_GameData::Instance()->GetWeapon(4).LevelUnlock = 0;
}

TEST_F(CustomizerScene, TheExplodedViewMovesTheMountsOutAndBackAndShowsTheirButtonsMeanwhile) {
    const auto manager = OpenScene();
    const auto rifle = manager->current;
    // This is a reference to the weapon's own mounts, so the loops below read their positions as
    // they are at that moment.
    const auto& mounts = *rifle->Positions;
    EXPECT_FALSE(ButtonOf(*rifle, kx_AttachType::Sights)->IsShown());

    manager->Separate();
    EXPECT_EQ(manager->SeparateText->text, "UNITE");
    // Opening the view also stops the model from turning by itself. The end of this test shows the
    // reverse, where turning closes the view.
    EXPECT_EQ(manager->AutoRotateText->text, "AUTOROTATE [OFF]");
    Wait(manager->DetachDuration + 0.05);
    for (int slot = 0; slot < kx_AttachmentsPositions::MountCount; ++slot) {
        EXPECT_LT(engine::Distance(mounts.Root(slot)->Position(), mounts.Separated(slot)->Position()), 1e-3f) << slot;
        EXPECT_TRUE(ButtonOf(*rifle, static_cast<kx_AttachType>(slot))->IsShown());
    }
    // The camouflage has a button but no mount that moves, so it lies outside the loop over
    // MountCount.
    EXPECT_TRUE(ButtonOf(*rifle, kx_AttachType::Camo)->IsShown());

    // A list is opened first, so that closing the view has one to remove.
    manager->OpenSlot(1);
    manager->Separate();
    EXPECT_EQ(manager->SeparateText->text, "SEPARATE");
    // The rows are looked for after a step, which gives their removal time to take effect.
    Step();
    EXPECT_TRUE(Rows().empty()) << "closing removes the open list";
    EXPECT_FALSE(ButtonOf(*rifle, kx_AttachType::Sights)->IsShown());
    // Coming together takes a third of the time that moving apart takes.
    Wait(manager->DetachDuration / 3 + 0.05);
    for (int slot = 0; slot < kx_AttachmentsPositions::MountCount; ++slot) {
        // The way back is measured in local positions, because DefaultPosition is relative to the
        // mount's parent. The way out compares two objects and can use world positions.
        EXPECT_LT(engine::Distance(mounts.Root(slot)->LocalPosition(), mounts.DefaultPosition(slot)), 1e-3f) << slot;
    }

    manager->Separate();
    manager->AutoRotate();
    EXPECT_FALSE(rifle->Customize) << "turning by itself closes the view";
    EXPECT_EQ(manager->SeparateText->text, "SEPARATE");
    EXPECT_EQ(manager->AutoRotateText->text, "AUTOROTATE [ON]");
}

TEST_F(CustomizerScene, TheButtonUnderThePointerGrowsAndAClickOpensItsListWhoseRowsFadeIn) {
    const auto manager = OpenScene();
    const auto rifle = manager->current;
    // The second sight is fitted beforehand, so the list has to open with row 1 as the one that
    // cannot be chosen.
    manager->OnSelectAttachment(kx_AttachType::Sights, 1);
    manager->Separate();
    Wait(0.5);
    const auto sight = ButtonOf(*rifle, kx_AttachType::Sights);
    Point(*sight);
    Wait(0.5);
    EXPECT_EQ(rifle->Buttons->ActiveButton, sight);
    // The button under the pointer grows to twice its default size. The wait before this lets the
    // growth finish.
    EXPECT_NEAR(sight->Self().LocalScale().x, sight->DefaultScale.x * 2, 0.01f);
    EXPECT_TRUE(sight->TextRender->ActiveSelf());
    EXPECT_EQ(rifle->ChosenName(kx_AttachType::Sights), "Reflex sight");

    // Pointing at another button has to take the highlight from the first. The click that follows
    // then starts from a button that is not highlighted.
    Point(*ButtonOf(*rifle, kx_AttachType::Camo));
    EXPECT_FALSE(sight->IsHighlighted());
    Point(*sight, true);
    Step();
    const auto rows = Rows();
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(manager->PanelTitle->text, "SIGHT");
    EXPECT_FALSE(rows[1]->button->interactable) << "the sight on the weapon";
    EXPECT_TRUE(rows[0]->button->interactable);
    Wait(0.15);
    // After 0.15 s the first row is already fading in while the third is still at zero, so the
    // rows start one after another and not together.
    EXPECT_GT(rows[0]->Group->alpha, 0.0f);
    EXPECT_EQ(rows[2]->Group->alpha, 0.0f) << "the third row waits its turn";
    Wait(1);
    EXPECT_EQ(rows[2]->Group->alpha, 1.0f);

    rows[2]->Choose();
    // Choosing a row swaps the locks: the row of the part now fitted can no longer be pressed, and
    // the one before it can.
    EXPECT_EQ(rifle->AttachmentsIDs[1], 2);
    EXPECT_TRUE(rows[1]->button->interactable);
    EXPECT_FALSE(rows[2]->button->interactable);
}

TEST_F(CustomizerScene, ADragTurnsTheModelUnlessItStartsOnAPanel) {
    const auto manager = OpenScene();
    const auto rifle = manager->current;
    // This switches the model's own turning off. With it on, `rootx` would change without a drag
    // and the second drag could not read exactly zero.
    manager->AutoRotate();
    const auto drag = [&](Vector2 from) {
        const float before = rifle->rootx;
        // The pointer is put in place a step before the press, so that the press counts as
        // starting there.
        InputQueue::MousePosition(from);
        Step();
        InputQueue::Key(engine::KeyCode::Mouse0, true);
        Step();
        for (int frame = 0; frame < 5; ++frame) {
            // Five moves of 20 make a drag of 100 to the right. The function returns how far the
            // model turned meanwhile.
            InputQueue::MouseMove({20, 0});
            Step();
        }
        InputQueue::Key(engine::KeyCode::Mouse0, false);
        Step();
        return rifle->rootx - before;
    };
    const Vector2 screen = engine::Camera::Main()->PixelSize();
    EXPECT_GT(drag(screen * Vector2(0.5f, 0.3f)), 5.0f);
    EXPECT_EQ(drag(engine::FindWidgetByText("Pistol").point), 0.0f) << "a press on the weapon list";
}

TEST_F(CustomizerScene, ANewPartRisesIntoItsMountAndANewCamouflageFlickersOn) {
    const auto manager = OpenScene();
    const auto rifle = manager->current;
    const Ref<Object> grips = rifle->Positions->FeederRoot;
    // The place of rest is noted before any change, since the mount is moved while a part rises
    // into it.
    const Vector3 rest = grips->LocalPosition();
    manager->OnSelectAttachment(kx_AttachType::Foregrips, 1);
    Step(3);
    EXPECT_LT(grips->LocalScale().x, 1.0f);
    EXPECT_GT(grips->LocalPosition().y, rest.y) << "it rises along its mount";
    // The second part is chosen while the first is still rising. The mount has to end at its place
    // of rest and at full size, and not where the first rise was cut off.
    manager->OnSelectAttachment(kx_AttachType::Foregrips, 2);
    Wait(kx_Customizer::ChangeSeconds + 0.05);
    EXPECT_EQ(grips->LocalScale(), Vector3(1));
    EXPECT_LT(engine::Distance(grips->LocalPosition(), rest), 1e-4f);

    const auto render = rifle->Weapon->CamoRender.Render;
    const auto desert = engine::LoadAsset<engine::Material>("weapons/camos/desert");
    manager->OnSelectCamo(3);
    Step();
    EXPECT_NE(render->SharedMaterial(), desert) << "the old one first";
    // During the flicker the material on the weapon has a shifted offset, which tells it from the
    // settled state.
    EXPECT_NE(render->SharedMaterial()->offset, Vector2(0));
    Wait(kx_Customizer::CamoSeconds + 0.02);
    EXPECT_EQ(render->SharedMaterial(), desert);
    // The material is the loaded asset itself, so an offset left on it by the flicker would show
    // wherever the asset is used.
    EXPECT_EQ(render->SharedMaterial()->offset, Vector2(0));

    // Opening the view cuts a flicker short, with the new camouflage on.
    manager->OnSelectCamo(5);
    Step();
    manager->Separate();
    EXPECT_EQ(render->SharedMaterial(), engine::LoadAsset<engine::Material>("weapons/camos/carbon"));
    EXPECT_FALSE(rifle->IsChanging());
}

TEST_F(CustomizerScene, TheSavedMarkFadesInTurnsAndFadesOut) {
    const auto manager = OpenScene();
    manager->Save();
    Wait(0.25);
    const auto mark = manager->LoadingRect;
    // A quarter of a second after saving, the mark is in the middle of its fade, neither invisible
    // nor full.
    EXPECT_GT(mark->alpha, 0.2f);
    EXPECT_LT(mark->alpha, 0.8f);
    const Quaternion turned = manager->LoadingSpinner->LocalRotation();
    Step();
    EXPECT_NE(manager->LoadingSpinner->LocalRotation(), turned);
    // With the 0.25 s and the step before, this reaches a little over 2.1 s, when the mark is
    // still there. The next 0.3 s take it past its end.
    Wait(1.85);
    EXPECT_TRUE(mark->Self().ActiveSelf());
    Wait(0.3);
    EXPECT_FALSE(mark->Self().ActiveSelf());
}

TEST_F(CustomizerScene, AShowcaseShowsOneChildAndStepsRoundWithTheArrowKeys) {
    const auto room = Spawn("{name: Room, components: {ShowRoom: {}}, children: [{name: A}, {name: B}, {name: C}]}");
    Step();
    const auto shown = [&] {
        std::string names;
        // The names of all active children are joined, so two children shown at once would read
        // "AB" and fail the comparison.
        for (const Object* child : room->Children()) names += child->ActiveSelf() ? child->Name() : "";
        return names;
    };
    EXPECT_EQ(shown(), "A");
    // Left from A goes round to C, right from C goes round to A, and one more right reaches B.
    for (const auto& [key, expected] : {std::pair{engine::KeyCode::LeftArrow, "C"},
                                        {engine::KeyCode::RightArrow, "A"},
                                        {engine::KeyCode::RightArrow, "B"}}) {
        InputQueue::Key(key, true);
        Step();
        // The key is let go before the next round, because the right arrow comes twice in a row
        // and has to count as a new press.
        InputQueue::Key(key, false);
        Step();
        EXPECT_EQ(shown(), expected);
    }
}

class CustomizedWeapon : public WeaponTest {
protected:
    /// The weapon as its template makes it, before any part is fitted.
    static const kx_Gun& Stock(std::string_view weapon) {
        // Templates are named in lower case: "Rifle" is looked up as weapons/first_person/rifle.
        const auto gun = engine::FindTemplate("weapons/first_person/" + engine::ToLower(weapon));
        EXPECT_TRUE(gun) << weapon;
        return *gun->GetComponent<kx_Gun>();
    }
    /// What a part changes of the weapon; none for a part that changes nothing.
    static Ref<kx_AttachmentGunModifier> Change(const CustomizerModelInfo& part) {
        return part.Model->GetComponent<kx_AttachmentGunModifier>();
    }
    static Ref<kx_CustomizerWeapon> Parts() {
        // The parts are searched from the gun in hand, so the tests take the weapon before they
        // call this.
        return Gun().Self().GetComponentInChildren<kx_CustomizerWeapon>(engine::Inactive::Include);
    }
};

TEST_F(CustomizedWeapon, TheFirstPersonRifleWearsTheSavedLineAndItsMagazineGrowsOnce) {
    // The line is stored before the game starts, so that the gun is fitted with it from its first
    // draw. It asks for the second muzzle, sight and magazine, the first foregrip and the third
    // camouflage.
    Preferences::SetString("cmz.att.Rifle", "1,1,0,1,2");
    PlayWith(Rifle);
    Take(Rifle);
    const auto weapon = Parts();
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->AttachmentsIds, (AttachmentLine{1, 1, 0, 1, 2}));
    EXPECT_TRUE(weapon->Attachments.Suppressers[1].Model->ActiveSelf());
    EXPECT_FALSE(weapon->Attachments.Suppressers[0].Model->ActiveSelf());
    EXPECT_EQ(weapon->CamoRender.Render->SharedMaterial(), engine::LoadAsset<engine::Material>("weapons/camos/arctic"));
    // The expected size is worked out from the template and the part, so the test still holds when
    // either number is tuned.
    const int extended = Stock("Rifle").bulletsPerClip + Change(weapon->Attachments.Magazines[1])->ExtraBullets;
    EXPECT_GT(extended, Stock("Rifle").bulletsPerClip) << "the extended magazine holds more";
    EXPECT_EQ(Gun().bulletsPerClip, extended);
    EXPECT_EQ(Gun().bulletsLeft, extended) << "drawn with the extended magazine full";

    // Drawing the rifle again, and taking the magazine off and putting it back, are both chances
    // to add ExtraBullets a second time. The clip has to stay at the stock size plus one extra.
    for (int round = 0; round < 3; ++round) {
        Take(Pistol);
        Take(Rifle);
    }
    weapon->ApplyAttachments(std::string("0,0,0,0,0"));
    weapon->ApplyAttachments(std::string("0,0,0,1,0"));
    EXPECT_EQ(Gun().bulletsPerClip, extended) << "the extended magazine counts once for the weapon";
}

TEST_F(CustomizedWeapon, TheCompensatorNarrowsTheSpreadAlsoAfterAiming) {
    Preferences::SetString("cmz.att.Rifle", "2,0,0,0,0");
    PlayWith(Rifle);
    Take(Rifle);
    // The spread is noted before aiming. Afterwards it has to return to this narrowed value and
    // not to the template's own.
    const Vector2 hip = Gun().spreadMinMax;
    const float narrowing = Change(Parts()->Attachments.Suppressers[2])->extraSpread;
    EXPECT_LT(narrowing, 0.0f);
    EXPECT_NEAR(hip.y, Stock("Rifle").spreadMinMax.y + narrowing, 1e-4f) << "the rifle's own, narrowed once";
    HoldFor(KeyCode::Mouse1, 1.0);
    // The aim is released first, and this wait gives the spread time to come back.
    Wait(0.5);
    EXPECT_NEAR(Gun().spreadMinMax.x, hip.x, 1e-4f);
    EXPECT_NEAR(Gun().spreadMinMax.y, hip.y, 1e-4f);
}

TEST_F(CustomizedWeapon, AFittedSightTakesThePlaceOfTheSnipersOwnScopeAndOnlyAScopeShowsTheScopePicture) {
    // The sniper rifle shows the scope picture with "Iron" too, since its own long scope sits on
    // that first mount. A reflex sight shows no picture on either weapon.
    const struct {
        int gun;
        const char* weapon;
        const char* line;
        const char* shown;
        bool picture;
    } cases[] = {
        {Sniper, "Sniper", "0,0,0,0,0", "Iron", true},  {Sniper, "Sniper", "0,1,0,0,0", "Reflex", false},
        {Sniper, "Sniper", "0,2,0,0,0", "Scope", true}, {Rifle, "Rifle", "0,1,0,0,0", "Reflex", false},
        {Rifle, "Rifle", "0,2,0,0,0", "Scope", true},
    };
    for (const auto& [gun, weapon, line, shown, picture] : cases) {
        SCOPED_TRACE(std::string(weapon) + " " + line);
        Preferences::SetString(engine::Format("cmz.att.{0}", weapon), line);
        PlayWith(gun);
        Take(gun);
        const auto customizer = Parts();
        ASSERT_TRUE(customizer);
        const auto& sights = customizer->Attachments.Sights;
        for (const CustomizerModelInfo& sight : sights) {
            // All sights are compared, fitted or not, so a second one left visible would fail as
            // well.
            EXPECT_EQ(sight.Model->ActiveInHierarchy(), sight.Model->Name() == shown) << sight.Model->Name();
        }
        if (gun == Sniper) {
            const auto own = sights[0].Model->Find("LongScope");
            ASSERT_TRUE(own) << "the long scope is the first part of the sight mount";
            // The long scope is a child of the first sight, so it has to disappear together with
            // that sight when another is fitted.
            EXPECT_EQ(own->ActiveInHierarchy(), std::string_view(shown) == "Iron");
        }
        EXPECT_EQ(Gun().GetComponent<kx_SniperScope>()->Enabled(), picture);
        float zoom = Stock(weapon).aimZoom;
        for (const CustomizerModelInfo& sight : sights) {
            const auto change = Change(sight);
            // A sight without a modifier leaves the zoom at the template's value. For a sight that
            // has one, extraZoom is added once to the template's aimZoom.
            if (change && sight.Model->Name() == shown) zoom += static_cast<float>(change->extraZoom);
        }
        EXPECT_EQ(Gun().aimZoom, zoom) << "the weapon's own view, changed once by the sight fitted";
        // Each case starts a new game, as the next line is stored before PlayWith makes its
        // weapon.
        Restart();
    }
}

}  // namespace
