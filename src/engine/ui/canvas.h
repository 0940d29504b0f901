#pragma once

#include <optional>

#include "engine/assets/type.h"

namespace engine {

/// The root of a tree of UI objects. On the screen it is scaled so that at least `reference` units fit both ways.
/// Disabling a canvas, also one inside another, hides everything in it while its components keep running.
class Canvas final : public Component {
public:
    static void Describe(Type<Canvas>& type);

    static constexpr Vector2 DefaultReference{1280.0f, 720.0f};

    /// Higher orders lie on top. A canvas inside another is drawn in its place in the tree unless it has an order.
    std::optional<int> order;
    Vector2 reference = DefaultReference;
    /// Drawn in the scene at the object's pose, as large as its RectTransform's `size`. It takes no pointer.
    bool world = false;

    /// Pixels for each canvas unit.
    float ScaleFactor() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades and switches everything on and below its object. What is fully faded takes no pointer.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1.0f;
    /// False disables every widget in the group.
    bool interactable = true;
    /// False lets the pointer through the group.
    bool blocks = true;

    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }
};

/// Hides whatever reaches beyond this object's rectangle.
class Clip : public Component {};

}  // namespace engine
