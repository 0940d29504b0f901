#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/gui.h"
#include "game/player/customizer/customizer.h"
#include "game/player/customizer/customizer_manager.h"

// How a customizer model moves: opening into its parts, a new part coming in, the camouflage's flicker, and the names
// beside its buttons.

namespace {

/// Overshoots, then settles at 1.
float ElasticOut(float c) {
    return std::clamp(std::sin(-6.5f * glm::pi<float>() * (c + 1)) * std::pow(2.0f, -10.0f * c) + 1, 0.0f, 1.0f);
}

float QuadraticOut(float c) {
    return std::clamp(c * (2 - c), 0.0f, 1.0f);
}

/// A root starts a change at no size; a scale of exactly 0 would leave it without a pose.
constexpr float SmallestScale = 0.001f;

/// Canvas units of the names beside the buttons.
constexpr float NameSize = 13.0f, NameGap = 16.0f, NameWidth = 220.0f, NameHeight = 22.0f;

}  // namespace

void kx_Customizer::StopMotion() {
    StopRoutine("Separate");
    EndChange();
    if (std::exchange(flickering, false)) {
        StopRoutine("Camo");
        PutOnCamo(AttachmentsIDs[static_cast<int>(kx_AttachType::Camo)]);
    }
}

void kx_Customizer::EndChange() {
    StopRoutine("Change");
    if (!changing) return;
    const Ref<Object> root = Positions->Root(*std::exchange(changing, std::nullopt));
    root->SetLocalPosition(changeStart);
    root->SetLocalScale(Vector3(1));
}

void kx_Customizer::SnapMounts() {
    for (int slot = 0; slot < kx_AttachmentsPositions::MountCount; ++slot) {
        const Ref<Object> root = Positions->Root(slot);
        Customize ? root->SetPosition(Positions->Separated(slot)->Position())
                  : root->SetLocalPosition(Positions->DefaultPosition(slot));
    }
}

Routine kx_Customizer::MoveMounts(bool open) {
    const auto manager = kx_CustomizerManager::Instance();
    // Closing is three times as fast as opening.
    const float duration = std::max(0.01f, manager ? manager->DetachDuration : 0.2f) / (open ? 1.0f : 3.0f);
    // Worked out in each root's parent, which may turn meanwhile.
    std::array<Vector3, kx_AttachmentsPositions::MountCount> from;
    for (int slot = 0; slot < std::ssize(from); ++slot) from[slot] = Positions->Root(slot)->LocalPosition();
    for (float d = 0; d < 1;) {
        d = std::min(1.0f, d + Time::Delta() / duration);
        const float c = SeparateCurve.Evaluate(d);
        for (int slot = 0; slot < std::ssize(from); ++slot) {
            const Ref<Object> root = Positions->Root(slot);
            if (open) {
                const Vector3 to = root->Parent()->InverseTransformPoint(Positions->Separated(slot)->Position());
                root->SetLocalPosition(glm::mix(from[slot], to, ElasticOut(c)));
            } else {
                root->SetLocalPosition(glm::mix(from[slot], Positions->DefaultPosition(slot), QuadraticOut(c)));
            }
        }
        if (d < 1) co_await engine::NextFrame();
    }
}

Routine kx_Customizer::ChangeMovement(int slot) {
    const Ref<Object> root = Positions->Root(slot);
    changing = slot;
    changeStart = root->LocalPosition();
    const Vector3 up = root->LocalRotation() * engine::Axis::Up;
    for (float d = 0; d < 1;) {
        d = std::min(1.0f, d + Time::Delta() / ChangeSeconds);
        root->SetLocalPosition(changeStart + up * (ChangeMovementPath.Evaluate(d) * d * ChangeRise));
        root->SetLocalScale(Vector3(std::max(SmallestScale, d)));
        if (d < 1) co_await engine::NextFrame();
    }
    changing.reset();
}

Routine kx_Customizer::CamoEffect(int camo) {
    flickering = true;
    bool putOn = false;
    // Frames may be longer than a step: the effect keeps to its time.
    for (const float start = Time::Now(); Time::Now() - start < CamoSeconds;) {
        if (!putOn && Time::Now() - start >= CamoSeconds / 2) putOn = true, PutOnCamo(camo);
        if (const auto render = Weapon->CamoRender.Render) {
            render->OwnMaterial().offset = {engine::Random().Range(-CamoJump.x, CamoJump.x),
                                            engine::Random().Range(-CamoJump.y, CamoJump.y)};
        }
        co_await engine::Seconds(CamoStepSeconds);
    }
    flickering = false;
    // The shared material again, which has no offset.
    PutOnCamo(camo);
}

void kx_Customizer::OnGui() {
    const auto camera = engine::Camera::Main();
    if (!ShowHud || !Customize || !camera) return;
    const float scale = engine::Gui::Scale();
    engine::TextLook look = engine::Gui::LabelLook(NameSize);
    look.weight = engine::FontWeight::Bold;
    for (const Ref<kx_AttachButton>& button : Buttons->All()) {
        const Vector3 point = camera->WorldToScreenPoint(button->Self().Position());
        if (point.z <= 0) continue;
        const std::string name = engine::ToUpper(ChosenName(button->m_Type));
        if (name.empty()) continue;
        // A name stands on the side of its button that faces the middle of the screen, clear of the panels.
        const bool onLeft = point.x > static_cast<float>(engine::Screen::Width()) / 2;
        look.align = onLeft ? engine::Alignment::Right : engine::Alignment::Left;
        const float width = NameWidth * scale;
        // A grown button pushes its name out with it.
        const float gap = NameGap * scale * button->Self().LocalScale().x / std::max(1e-4f, button->DefaultScale.x);
        const float left = onLeft ? point.x - gap - width : point.x + gap;
        const float top = static_cast<float>(engine::Screen::Height()) - point.y - NameHeight * scale / 2;
        engine::Gui::Label({left, top, width, NameHeight * scale}, name,
                           button->IsHighlighted() ? engine::Colors::White : Color(0.85f, 0.87f, 0.9f, 0.9f), look);
    }
}
