#pragma once

// The engine's classes that the HUD's headers only refer to.
namespace engine {
class Animator;
class AudioClip;
class Button;
class Canvas;
class CanvasGroup;
class Choice;
class Graphic;
class Image;
class InputField;
class Light;
class RectTransform;
class Slider;
class Sprite;
class Text;
class Toggle;
}  // namespace engine
