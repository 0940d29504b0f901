#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// One-purpose components of the menus.

/// Slides a window in and out through an animator flag, and turns the arrows on its button round.
class kx_WindowAnimator : public engine::Component {
public:
    static void Describe(engine::Type<kx_WindowAnimator>& type);

    void Do();

    Ref<engine::Animator> Anim;
    std::string Parameter;
    Ref<engine::Text> m_Text;
    bool Showing = true;

private:
    void OnCreate() override;

    bool hasDefaultVert_ = false;
};

/// Moves a rectangle's upper or lower edge, as a distance inwards from its anchor.
class RectTransformExtensions {
public:
    static void SetTop(engine::RectTransform& rectangle, float top);
    static void SetBottom(engine::RectTransform& rectangle, float bottom);
};

/// Moves the backdrop of a drop-down list that hangs from the top of its parent.
class FixDropdown : public engine::Component {
    void OnStart() override;
};

/// Opens a web page.
class OpenLink : public engine::Component {
public:
    static void Describe(engine::Type<OpenLink>& type);

    void OpenURL();

    std::string URL;
};

/// Fills the drop-down or selector on its object with the quality levels.
class PopulateQualitySettings : public engine::Component {
    void OnCreate() override;
};

/// Makes pictures for the interface from image files.
class IMG2Sprite : public engine::Component {
public:
    static Ref<IMG2Sprite> instance();
    /// Empty for a file that is missing or no image. The interface scales a picture to its rectangle.
    static AssetRef<engine::Sprite> LoadNewSprite(const std::filesystem::path& filePath);
};

/// Knows the animator of a clickable object.
class Click : public engine::Component {
public:
    Ref<engine::Animator> animator;

private:
    void OnStart() override;
};
