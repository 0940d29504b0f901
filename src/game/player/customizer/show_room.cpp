/*
 * Keeps a single child active and moves the choice with the arrow keys, every change passing
 * through ShowOnly.
 */
#include "game/player/customizer/show_room.h"

#include "engine/input/input.h"

REGISTER_COMPONENT(ShowRoom);

void ShowRoom::Describe(engine::Type<ShowRoom>& type) {
    type.Field("current", &ShowRoom::current);
}

void ShowRoom::OnStart() {
    ShowOnly(current);
}

void ShowRoom::OnFrame() {
    if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) Step(1);
    if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) Step(-1);
}

void ShowRoom::Step(int step) {
    ShowOnly(current + step);
}

void ShowRoom::ShowOnly(int index) {
    const auto& children = Self().Children();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    // Adding count handles a negative remainder: with 4 children, -1 becomes 3, and 4 becomes 0.
    current = ((index % count) + count) % count;
    for (int child = 0; child < count; ++child) children[child]->SetActive(child == current);
}
