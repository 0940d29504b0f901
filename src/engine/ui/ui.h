#pragma once

#include "engine/scene/component.h"

/// Questions about the UI as a whole.
namespace engine::Ui {

/// The topmost object that takes the pointer at these pixels from the screen's bottom left.
Ref<Object> Raycast(Vector2 pixels);
bool IsPointerOverUi();

/// The object with the keyboard's focus. Selecting an input field starts editing it; selecting none ends that.
Ref<Object> Selected();
void Select(Ref<Object> object);
/// Whether an input field has the keyboard.
bool IsTyping();

/// Sends submit to the object, or to the nearest one above it that takes it.
void Submit(Ref<Object> object);

}  // namespace engine::Ui
