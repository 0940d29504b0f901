#pragma once

#include "engine/input/key_code.h"
#include "game/prelude.h"

namespace KRTA::InputManager {

NAMED_ENUM(InputType, Keyboard, Xbox, Playstation, Other, PCController);

/// One named action and the two keys or axes that trigger it.
struct ButtonData {
    static void Describe(engine::Type<ButtonData>& type);

    std::string KeyName;
    std::string Description;
    engine::KeyCode PrimaryKey = engine::KeyCode::None;
    engine::KeyCode AlternativeKey = engine::KeyCode::None;
    std::string PrimaryAxis;
    std::string AlternativeAxis;
    bool PrimaryIsAxis = false;
    bool AlternativeIsAxis = false;
    /// An axis counts as pressed while it equals this.
    int AxisValue = 1;

    bool isButton() const;
    /// Every query of a frame gets the same answer.
    bool isButtonDown() const;
    bool isButtonUp() const;
    bool isAxisTrue(const std::string& axisName) const;

private:
    bool WasAxisTrue(const std::string& axisName) const;
};

/// A list of bindings: the unit that is stored on the device.
struct Mapped {
    static void Describe(engine::Type<Mapped>& type);

    List<ButtonData> ButtonMap;

    /// The stored form, in which keys are numbers.
    std::string ToStoredText() const;
    /// Throws an engine::ContentError for any other text.
    static Mapped FromStoredText(const std::string& text);
};

/// The bindings for one kind of device.
class ButtonMapped : public engine::Asset {
public:
    static void Describe(engine::Type<ButtonMapped>& type);

    InputType inputType = InputType::Keyboard;
    Mapped mapped;
};

}  // namespace KRTA::InputManager
