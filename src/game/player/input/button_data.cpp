/*
 * Answers whether a binding is held, pressed or released, and turns a list of bindings into stored
 * text and back. A binding has two slots, each read as a key or as an axis by its own flag, and
 * either one can trigger the action. Saving writes the list to a node tree, swaps key names for
 * numbers and emits JSON; loading parses the text, swaps the numbers back and fills a new list.
 */
#include "game/player/input/button_data.h"

#include "engine/input/input.h"

namespace KRTA::InputManager {

using engine::Input;
using engine::KeyCode;
using engine::Node;

namespace {

constexpr const char* ListKey = "ButtonMap";

// These must equal the names that ButtonData::Describe registers, or the key would pass through
// unconverted.
bool IsKeyField(const std::string& name) {
    return name == "PrimaryKey" || name == "AlternativeKey";
}

/// Content names its keys, while the device stores their numbers; this turns one form of the list into the other.
Node WithKeys(const Node& mapped, Node (*convert)(const Node&)) {
    std::vector<Node> bindings;
    for (const Node& binding : mapped[ListKey].Items()) {
        std::vector<Node::Entry> fields = binding.Entries();
        for (Node::Entry& field : fields) {
            if (IsKeyField(field.key)) field.value = convert(field.value);
        }
        bindings.push_back(Node::Map(std::move(fields)));
    }
    // The result is built from the list alone, so another field added to Mapped would be lost here
    // in both directions.
    return Node::Map({{ListKey, Node::Sequence(std::move(bindings))}});
}

Node NumberOfKey(const Node& name) {
    return engine::Write(static_cast<int>(engine::Read<KeyCode>(name)));
}

Node NameOfKey(const Node& number) {
    return Node::Scalar(std::string(engine::KeyName(static_cast<KeyCode>(number.AsInt()))));
}

}  // namespace

void ButtonData::Describe(engine::Type<ButtonData>& type) {
    type.Field("KeyName", &ButtonData::KeyName)
        .Field("Description", &ButtonData::Description)
        .Field("PrimaryKey", &ButtonData::PrimaryKey)
        .Field("AlternativeKey", &ButtonData::AlternativeKey)
        .Field("PrimaryAxis", &ButtonData::PrimaryAxis)
        .Field("AlternativeAxis", &ButtonData::AlternativeAxis)
        .Field("PrimaryIsAxis", &ButtonData::PrimaryIsAxis)
        .Field("AlternativeIsAxis", &ButtonData::AlternativeIsAxis)
        .Field("AxisValue", &ButtonData::AxisValue);
}

bool ButtonData::isButton() const {
    const auto held = [this](bool isAxis, const std::string& axis, KeyCode key) {
        return isAxis ? isAxisTrue(axis) : Input::GetKey(key);
    };
    return held(PrimaryIsAxis, PrimaryAxis, PrimaryKey) || held(AlternativeIsAxis, AlternativeAxis, AlternativeKey);
}

// Each slot is judged alone: pressing the second key while the first is held reports a new press.
bool ButtonData::isButtonDown() const {
    const auto down = [this](bool isAxis, const std::string& axis, KeyCode key) {
        // With AxisValue 1, an axis going from 0 to 1 is a press; one that stays at 1 is not.
        return isAxis ? isAxisTrue(axis) && !WasAxisTrue(axis) : Input::GetKeyDown(key);
    };
    return down(PrimaryIsAxis, PrimaryAxis, PrimaryKey) || down(AlternativeIsAxis, AlternativeAxis, AlternativeKey);
}

bool ButtonData::isButtonUp() const {
    const auto up = [this](bool isAxis, const std::string& axis, KeyCode key) {
        return isAxis ? !isAxisTrue(axis) && WasAxisTrue(axis) : Input::GetKeyUp(key);
    };
    return up(PrimaryIsAxis, PrimaryAxis, PrimaryKey) || up(AlternativeIsAxis, AlternativeAxis, AlternativeKey);
}

bool ButtonData::isAxisTrue(const std::string& axisName) const {
    // The match is exact: with AxisValue -1, a stick at -0.7 does not count. HasAxis comes first,
    // so an unknown axis gives false without being read.
    return Input::HasAxis(axisName) && Input::GetAxis(axisName) == static_cast<float>(AxisValue);
}

bool ButtonData::WasAxisTrue(const std::string& axisName) const {
    return Input::HasAxis(axisName) && Input::GetPreviousAxis(axisName) == static_cast<float>(AxisValue);
}

void Mapped::Describe(engine::Type<Mapped>& type) {
    type.Field(ListKey, &Mapped::ButtonMap);
}

std::string Mapped::ToStoredText() const {
    return engine::WriteJson(WithKeys(engine::Write(*this), NumberOfKey));
}

Mapped Mapped::FromStoredText(const std::string& text) {
    Mapped mapped;
    // The converted tree is written out again because FromJson is given text. Only a local is
    // filled, so a throw leaves the caller's list as it was.
    engine::FromJson(engine::WriteJson(WithKeys(engine::ParseJson(text), NameOfKey)), mapped);
    return mapped;
}

void ButtonMapped::Describe(engine::Type<ButtonMapped>& type) {
    type.Field("inputType", &ButtonMapped::inputType).Field("mapped", &ButtonMapped::mapped);
}

REGISTER_ASSET(ButtonMapped);

}  // namespace KRTA::InputManager
