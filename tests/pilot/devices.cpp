#include "engine/input/input_queue.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/inspect.h"
#include "tests/pilot/pilot.h"

namespace pilot {
namespace {

using engine::InputQueue;
using engine::KeyCode;

NAMED_ENUM(PadAxisName, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, DPadX, DPadY);

/// Where the main camera shows an object in the scene that takes clicks through its collider, if it is on screen.
std::optional<Vector2> ScenePointOf(std::string_view name) {
    const auto object = engine::FindObject(name);
    const auto camera = engine::Camera::Main();
    const auto collider = object ? object->GetComponent<engine::Collider>() : nullptr;
    if (!camera || !collider || !object->ActiveInHierarchy()) return std::nullopt;
    const Vector3 point = camera->WorldToScreenPoint(collider->WorldBounds().Center());
    const Vector2 size = camera->PixelSize();
    if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x > size.x || point.y > size.y) return std::nullopt;
    return Vector2(point);
}

/// Where the widget that the request names by "text" or "object" is, or else its "x" and "y". An object that is no
/// widget may be a collider in the scene.
Vector2 PointOf(const Node& request) {
    const Node *text = request.Find("text"), *object = request.Find("object");
    if (!text && !object) return {request["x"].AsFloat(), request["y"].AsFloat()};
    const auto widget =
        text ? engine::FindWidgetByText(text->AsString()) : engine::FindWidgetByName(object->AsString());
    if (widget.problem.empty()) return widget.point;
    if (object && !widget.object) {
        if (const auto point = ScenePointOf(object->AsString())) return *point;
    }
    throw std::runtime_error(widget.problem);
}

Answer Locate(const Node& request) {
    return {{"point", engine::Write(PointOf(request))}};
}

Answer Click(const Node& request) {
    constexpr long TapFinger = 99;
    const Vector2 point = PointOf(request);
    const bool touch = engine::Options().touch;
    if (!touch) {
        InputQueue::MousePosition(point);
        Step();
    }
    for (const bool down : {true, false}) {
        touch ? InputQueue::Finger(TapFinger, point, down) : InputQueue::Key(KeyCode::Mouse0, down);
        Step(2);
    }
    return {};
}

Answer Type(const Node& request) {
    InputQueue::Text(request["text"].AsString());
    Step();
    return {};
}

/// Without "down" the key is pressed and released.
Answer Key(const Node& request) {
    const auto key = engine::Read<KeyCode>(request["key"]);
    if (const Node* down = request.Find("down")) {
        InputQueue::Key(key, down->AsBool());
        return {};
    }
    for (const bool down : {true, false}) {
        InputQueue::Key(key, down);
        Step(2);
    }
    return {};
}

Answer Mouse(const Node& request) {
    if (request.Find("x") || request.Find("text") || request.Find("object"))
        InputQueue::MousePosition(PointOf(request));
    if (request.Find("dx") || request.Find("dy"))
        InputQueue::MouseMove({Option(request, "dx", 0.0f), Option(request, "dy", 0.0f)});
    if (request.Find("wheel")) InputQueue::Scroll({0, request["wheel"].AsFloat()});
    return {};
}

Answer Touch(const Node& request) {
    const Vector2 point = PointOf(request);
    InputQueue::Finger(Option(request, "id", 0), point, Option(request, "down", true));
    return {{"point", engine::Write(point)}};
}

Answer Pad(const Node& request) {
    if (const Node* name = request.Find("connect")) InputQueue::PadConnected(name->AsString());
    if (const Node* name = request.Find("disconnect")) InputQueue::PadDisconnected(name->AsString());
    if (const Node* axis = request.Find("axis")) {
        InputQueue::Pad(static_cast<engine::PadAxis>(engine::Read<PadAxisName>(*axis)), request["value"].AsFloat());
    }
    if (const Node* button = request.Find("button")) {
        InputQueue::Key(static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + button->AsInt()),
                        Option(request, "down", true));
    }
    return {};
}

Answer Resize(const Node& request) {
    InputQueue::Resize(request["width"].AsInt(), request["height"].AsInt());
    Step(2);
    return {};
}

const bool registered = Register("locate", Locate) && Register("click", Click) && Register("type", Type) &&
                        Register("key", Key) && Register("mouse", Mouse) && Register("touch", Touch) &&
                        Register("pad", Pad) && Register("resize", Resize);

}  // namespace
}  // namespace pilot
