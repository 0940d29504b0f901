/*
 * Lets the player turn a weapon model, open it into its parts and try on attachments and
 * camouflages. AttachmentsIDs holds the choice: a change is written there, applied to the weapon
 * and read back, so that both lists agree. OnFrame turns the model and, while it is open, looks
 * for the button under the pointer, whose press asks the manager to open that slot. Visible
 * movements run as named routines, and these are stopped or finished before another of the same
 * kind starts.
 */
#include "game/player/customizer/customizer.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/ground/settings/game_data.h"
#include "game/player/customizer/customizer_manager.h"
#include "game/player/input/game_pad_pointer.h"

namespace {

constexpr float PitchLimit = 40.0f;
/// Pitch eases back to level by this share a frame while the model turns by itself.
constexpr float PitchReturn = 0.1f;
/// In the exploded view the model swings round to show its nearer side, by this share a second.
constexpr float SideTurnRate = 6.0f;

/// Whether a press there reaches the scene, past the screen's widgets.
bool OffScreenWidgets(Vector2 pixels) {
    return !engine::Ui::Raycast(pixels);
}

}  // namespace

REGISTER_COMPONENT(kx_Customizer);

void kx_Customizer::Describe(engine::Type<kx_Customizer>& type) {
    type.Field("ShowHud", &kx_Customizer::ShowHud)
        .Field("WeaponID", &kx_Customizer::WeaponID)
        .Field("WeaponName", &kx_Customizer::WeaponName)
        .Field("Weapon", &kx_Customizer::Weapon, engine::Required)
        .Field("Positions", &kx_Customizer::Positions, engine::Required)
        .Field("Buttons", &kx_Customizer::Buttons, engine::Required)
        .Field("SeparateCurve", &kx_Customizer::SeparateCurve)
        .Field("ChangeMovementPath", &kx_Customizer::ChangeMovementPath)
        .Field("ChangeRise", &kx_Customizer::ChangeRise)
        .Field("AutoRot", &kx_Customizer::AutoRot)
        .Field("rootx", &kx_Customizer::rootx)
        .Field("rooty", &kx_Customizer::rooty)
        .Field("AttachmentsIDs", &kx_Customizer::AttachmentsIDs, engine::Transient)
        .Field("Customize", &kx_Customizer::Customize, engine::Transient);
}

// SetUp also hides the buttons, so they stay out of sight until Separate opens the model.
void kx_Customizer::OnCreate() {
    Buttons->Model = Ref<kx_Customizer>(this);
    Buttons->SetUp(*Positions);
}

void kx_Customizer::OnEnable() {
    // Loads on the first enabling only; hiding the model and showing it again keeps choices that
    // are not saved yet.
    if (std::exchange(loaded, true)) return;
    AttachmentsIDs = kx_CustomizerData::LoadAttachmentsForWeapon(WeaponName);
    Weapon->ApplyAttachments(AttachmentsIDs);
    AttachmentsIDs = Weapon->AttachmentsIds;
    availableCamos.clear();
    if (const CustomizerInfo* info = WeaponInfo()) {
        for (const CamoInfo& camo : info->Camos) availableCamos.Add(camo.ID);
    }
}

void kx_Customizer::OnDisable() {
    // Routines end with the object; what they were doing must not stay half done.
    StopMotion();
    SnapMounts();
    // A finger lifted while the object is off would never be seen to end, and its drag would go on
    // at the next enabling.
    dragging = fingerDragging = false;
}

const CustomizerInfo* kx_Customizer::WeaponInfo() const {
    return kx_CustomizerData::Instance()->GetWeapon(WeaponName);
}

int kx_Customizer::GunID() const {
    const CustomizerInfo* info = WeaponInfo();
    // A weapon without customizer data gives 0, and GetWeaponInfo then looks up that id.
    return info ? info->GunID : 0;
}

const kx_GunInfo& kx_Customizer::GetWeaponInfo() const {
    return kx_GameData::Instance()->GetWeapon(GunID());
}

// Parts and camouflages are found by their ID and not by their place in the list. An unknown
// weapon or ID gives an empty name.
std::string kx_Customizer::ChosenName(kx_AttachType slot) const {
    const CustomizerInfo* info = WeaponInfo();
    if (!info) return {};
    const int id = AttachmentsIDs[static_cast<int>(slot)];
    if (slot == kx_AttachType::Camo) {
        const auto camo = std::ranges::find(info->Camos, id, &CamoInfo::ID);
        return camo == info->Camos.end() ? std::string() : camo->Name;
    }
    const auto& parts = info->PartsOf(slot);
    const auto part = std::ranges::find(parts, id, &AttachInfo::ID);
    return part == parts.end() ? std::string() : part->Name;
}

void kx_Customizer::ChangeAttachment(kx_AttachType typ, int ID) {
    if (typ == kx_AttachType::Camo) return ChangeCamo(ID);
    const int slot = static_cast<int>(typ);
    AttachmentsIDs[slot] = ID;
    unsaved = true;
    Weapon->ApplyAttachments(AttachmentsIDs);
    AttachmentsIDs = Weapon->AttachmentsIds;
    // One part comes in at a time: a movement still running is finished first.
    EndChange();
    // Routines need an active object; on an inactive one the part is simply on, without the
    // movement.
    if (Self().ActiveInHierarchy()) StartRoutine("Change", ChangeMovement(slot));
}

void kx_Customizer::ChangeCamo(int ID) {
    const int slot = static_cast<int>(kx_AttachType::Camo);
    // The slot is given the new ID before the effect starts. A change that comes during the
    // flicker therefore first puts on the value held here, so that the weapon is not left in the
    // middle of the effect.
    const int before = AttachmentsIDs[slot];
    if (flickering) {
        StopRoutine("Camo");
        flickering = false;
        PutOnCamo(before);
    }
    AttachmentsIDs[slot] = ID;
    unsaved = true;
    if (Self().ActiveInHierarchy()) {
        StartRoutine("Camo", CamoEffect(ID));
    } else {
        PutOnCamo(ID);
    }
}

void kx_Customizer::PutOnCamo(int camo) {
    AttachmentsIDs[static_cast<int>(kx_AttachType::Camo)] = camo;
    Weapon->ApplyAttachments(AttachmentsIDs);
    AttachmentsIDs = Weapon->AttachmentsIds;
}

void kx_Customizer::Randomize() {
    const CustomizerInfo* info = WeaponInfo();
    if (!info) return;
    for (int slot = 0; slot < kx_AttachmentsPositions::MountCount; ++slot) {
        const int count = info->PartsOf(static_cast<kx_AttachType>(slot)).Count();
        AttachmentsIDs[slot] = count > 0 ? engine::Random().Range(0, count) : 0;
    }
    unsaved = true;
    Weapon->ApplyAttachments(AttachmentsIDs);
    AttachmentsIDs = Weapon->AttachmentsIds;
    // The mounts have already changed at once, without their movement. The camouflage goes through
    // ChangeCamo for its effect, and is skipped when the draw gives the one already on.
    if (availableCamos.empty()) return;
    const int camo = availableCamos[engine::Random().Range(0, availableCamos.Count())];
    if (camo != AttachmentsIDs[static_cast<int>(kx_AttachType::Camo)]) ChangeCamo(camo);
}

void kx_Customizer::Save() {
    kx_CustomizerData::Instance()->SaveAttachmentsForWeapon(WeaponName, AttachmentsIDs);
    unsaved = false;
}

// Toggles, and returns the new state. Turning by itself ends on opening, because the open model is
// held side-on. Running movements are stopped first, or two routines would move the same mounts.
bool kx_Customizer::Separate() {
    Customize = !Customize;
    if (Customize) AutoRot = false;
    StopMotion();
    Buttons->Show(Customize);
    if (!Customize) Buttons->Highlight(nullptr);
    StartRoutine("Separate", MoveMounts(Customize));
    return Customize;
}

bool kx_Customizer::AutoRotate(bool force) {
    AutoRot = force || !AutoRot;
    // Closes an open model. Separate clears AutoRot only when it opens, so the value set above
    // survives this call.
    if (Customize) Separate();
    return AutoRot;
}

void kx_Customizer::OnFrame() {
    Turn();
    if (Customize) Point();
}

// Adds up mouse and finger movement, then lets one of three cases move the angles: turning by
// itself comes before a drag, and a drag before the swing to the side. Only the stored rootx and
// rooty carry over between frames; the rotation is rebuilt from them.
void kx_Customizer::Turn() {
    const auto camera = engine::Camera::Main();
    const auto manager = kx_CustomizerManager::Instance();
    if (camera) {
        for (const Ref<kx_AttachButton>& button : Buttons->All()) {
            // A button is a disc seen from its back: it faces the camera when it looks away from it.
            const Vector3 away = button->Self().Position() - camera->Self().Position();
            button->Self().SetRotation(engine::LookRotation(away, camera->Self().Up()));
        }
    }
    Vector2 drag(0);
    // Only the place of the press counts. A drag begun on the scene goes on over a widget, and one
    // begun on a widget never turns the model.
    if (engine::Input::GetKeyDown(engine::KeyCode::Mouse0)) dragging = OffScreenWidgets(engine::Input::MousePosition());
    if (!engine::Input::GetKey(engine::KeyCode::Mouse0)) dragging = false;
    if (dragging) drag = {engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")};
    // A finger turns the model as the mouse does.
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase == engine::TouchPhase::Began) fingerDragging = OffScreenWidgets(touch.position);
        if (touch.phase == engine::TouchPhase::Ended) fingerDragging = false;
        if (fingerDragging) drag += touch.delta * engine::Input::MouseAxisPerPixel;
    }
    if (AutoRot) {
        if (!Customize && manager) rootx -= manager->AutoRotSpeed * Time::Delta();
        // Takes off a tenth of the pitch each frame: 40, 36, 32.4 and so on.
        rooty += (0 - rooty) * PitchReturn;
    } else if ((dragging || fingerDragging) && manager) {
        rootx += drag.x * manager->RotateSpeed;
        rooty = std::clamp(rooty - drag.y * manager->RotateSpeed, -PitchLimit, PitchLimit);
    } else if (Customize) {
        // Opened end on, the parts would hide each other.
        const float side = std::round((rootx - 90.0f) / 180.0f) * 180.0f + 90.0f;
        // `side` is the nearest of 90, 270, -90 and so on: from 30 the model swings to 90, from
        // 200 to 270. At 60 frames a second it covers a tenth of what is left each frame.
        rootx += (side - rootx) * std::min(1.0f, SideTurnRate * Time::Delta());
    }
    Self().SetLocalRotation(engine::Euler(rooty, -rootx, 0));
}

void kx_Customizer::Point() {
    const auto camera = engine::Camera::Main();
    if (!camera) return;
    // Later sources override earlier ones: the mouse, then the last touch, then the gamepad cursor
    // if it is active. A press from any of them counts, at whichever position won.
    Vector2 pointer = engine::Input::MousePosition();
    bool pressed = engine::Input::GetKeyDown(engine::KeyCode::Mouse0);
    for (const engine::Touch& touch : engine::Input::Touches()) {
        pointer = touch.position;
        pressed = pressed || touch.phase == engine::TouchPhase::Began;
    }
    // The gamepad's menu cursor points for a player who has only a gamepad.
    using KRTA::InputManager::kx_GamePadPointer, KRTA::InputManager::kx_GamePadPointerModule;
    const auto cursor = kx_GamePadPointer::Instance();
    const auto module = kx_GamePadPointerModule::Instance();
    if (cursor && module && cursor->Self().ActiveInHierarchy()) {
        pointer = cursor->Position();
        pressed = pressed || engine::Input::GetKeyDown(module->submitButton);
    }
    Ref<kx_AttachButton> hovered;
    // Over a widget nothing is hovered, so a press on the screen's controls does not also open the
    // mount behind them.
    if (OffScreenWidgets(pointer)) {
        // Casting against the Ui layer alone keeps objects on other layers from blocking a button.
        const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(pointer), PointerReach,
                                                  engine::LayerMask::Only(engine::Layers::Ui));
        if (hit) hovered = hit->object->GetComponent<kx_AttachButton>();
    }
    // Acts only when the hovered button changes, so the enter sound plays once and not every
    // frame. Leaving a button for empty space passes null, which clears the highlight.
    if (hovered != Buttons->ActiveButton) {
        Buttons->Highlight(hovered);
        if (hovered) hovered->PointerEnter();
    }
    // A hidden button can still be hovered, but a press on it opens nothing.
    if (!pressed || !hovered || !hovered->IsShown()) return;
    if (const auto manager = kx_CustomizerManager::Instance()) manager->OpenSlot(static_cast<int>(hovered->m_Type));
}
