#include "engine/audio/audio_listener.h"
#include "engine/input/input_queue.h"
#include "engine/physics/physics.h"
#include "engine/platform/cursor.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/inspect.h"
#include "tests/pilot/pilot.h"

namespace pilot {
namespace {

using engine::Component;
using engine::Write;

bool HasAbove(const Object& object, const std::function<bool(const Object&)>& test) {
    return test(object) || (object.Parent() && HasAbove(*object.Parent(), test));
}

/// The components of the type "component", narrowed by "object" (its object's name), "under" (the name of that or an
/// ancestor), "tag" (likewise) and "active".
List<Ref<Component>> Select(const Node& request) {
    const engine::TypeInfo* type = engine::TypeInfo::Find(request["component"].AsString());
    if (!type || !type->cast) throw std::runtime_error("unknown component");
    const Node *name = request.Find("object"), *under = request.Find("under"), *tag = request.Find("tag");
    auto components = engine::FindAll<Component>(Option(request, "active", false) ? engine::Inactive::Skip
                                                                                  : engine::Inactive::Include);
    components.RemoveAll([&](const Ref<Component>& component) {
        const Object& object = component->Self();
        return !type->cast(component.Get()) || (name && object.Name() != name->AsString()) ||
               (under && !HasAbove(object, [&](const Object& above) { return above.Name() == under->AsString(); })) ||
               (tag && !HasAbove(object, [&](const Object& above) { return above.HasTag(tag->AsString()); }));
    });
    return components;
}

List<Ref<Component>> SelectSome(const Node& request) {
    auto components = Select(request);
    if (components.empty()) throw std::runtime_error("no such component in the scene");
    return components;
}

Node Describe(Object& object, Node fields) {
    return Node::Map({{"name", Write(object.Name())},
                      {"path", Write(object.Path())},
                      {"tag", Write(object.Tag())},
                      {"position", Write(object.Position())},
                      {"rotation", Write(object.Rotation())},
                      {"active", Write(object.ActiveInHierarchy())},
                      {"fields", std::move(fields)}});
}

Answer Wait(const Node& request) {
    Step(Option(request, "frames", engine::RoundToInt(Option(request, "seconds", 0.0f) * 60)));
    return {};
}

Answer State(const Node&) {
    return {{"scene", Write(engine::SceneName())},
            {"texts", Write(engine::VisibleTexts())},
            {"errors", Write(Log::Errors())},
            {"cursorLocked", Write(engine::Cursor::IsLocked())},
            {"quitting", Write(engine::IsQuitting())}};
}

Answer Sounds(const Node&) {
    std::vector<std::string> clips;
    for (const auto& sound : engine::AudioListener::RecentSounds()) clips.push_back(sound.clip);
    return {{"sounds", Write(clips)}};
}

Answer Get(const Node& request) {
    std::vector<Node> objects;
    for (const Ref<Component>& component : Select(request)) {
        const engine::TypeInfo* type = component->Description();
        Answer fields = type ? type->WriteFields(dynamic_cast<void*>(component.Get())).Entries() : Answer();
        fields.push_back({"enabled", Write(component->Enabled())});
        objects.push_back(Describe(component->Self(), Node::Map(std::move(fields))));
    }
    return {{"objects", Node::Sequence(std::move(objects))}};
}

void SetField(const engine::TypeInfo& type, void* instance, const Node& request) {
    const engine::FieldInfo* field = type.FindField(request["field"].AsString());
    if (!field) throw std::runtime_error("unknown field");
    field->codec->read(field->In(instance), request["value"], {});
}

/// Sets "field" to "value" on the selected components, or on the named "asset".
Answer Set(const Node& request) {
    if (const Node* name = request.Find("asset")) {
        const auto asset = engine::LoadAsset<engine::Asset>(name->AsString());
        engine::Asset& target = *asset;
        SetField(*engine::TypeInfo::Find(typeid(target)), dynamic_cast<void*>(&target), request);
        return {};
    }
    for (const Ref<Component>& component : SelectSome(request)) {
        if (request["field"].AsString() == "enabled") {
            component->SetEnabled(request["value"].AsBool());
            continue;
        }
        SetField(*component->Description(), dynamic_cast<void*>(component.Get()), request);
        component->OnFieldsChanged();
    }
    return {};
}

/// Moves the selected component's object, the one named "object", or else the local player.
Answer Place(const Node& request) {
    Ref<Object> object;
    if (request.Find("component")) {
        object = SelectSome(request)[0]->Self();
    } else {
        object =
            request.Find("object") ? engine::FindObject(request["object"].AsString()) : engine::FindWithTag("Player");
    }
    if (!object) throw std::runtime_error("no such object");
    object->SetPose(Option(request, "position", object->Position()), Option(request, "rotation", object->Rotation()));
    return {{"object", Describe(*object, {})}};
}

/// Moves the mouse until the view centres on the point "at".
Answer Look(const Node& request) {
    constexpr int MostTurns = 12, SettleFrames = 8;
    constexpr float CloseEnough = 0.1f;
    const auto target = engine::Read<Vector3>(request["at"]);
    const auto error = [&] {
        const Object& eye = engine::Camera::OnScreen()->Self();
        const Vector3 now = eye.EulerAngles(),
                      wanted = engine::EulerAngles(engine::LookRotation(target - eye.Position()));
        return Vector2(engine::DeltaAngle(now.y, wanted.y), engine::DeltaAngle(wanted.x, now.x));
    };
    float pixelsPerDegree = 4;
    for (int turn = 0; turn < MostTurns; ++turn) {
        const Vector2 before = error();
        if (engine::Length(before) < CloseEnough) return {};
        const Vector2 motion = before * pixelsPerDegree;
        engine::InputQueue::MouseMove(motion);
        Step(SettleFrames);
        const float turned = engine::Length(before - error());
        if (turned > 1 && turned < 170) pixelsPerDegree = engine::Length(motion) / turned;
    }
    if (engine::Length(error()) > 10 * CloseEnough) throw std::runtime_error("the view does not follow the mouse");
    return {};
}

/// Where the on-screen camera is and looks, and for each point of "at" whether its line to it is clear: nothing of
/// the map's layer "Default" lies between.
Answer Sight(const Node& request) {
    const Object& eye = engine::Camera::OnScreen()->Self();
    std::vector<int> clear;
    for (const Node& point : request["at"].Items()) {
        const auto target = engine::Read<Vector3>(point);
        clear.push_back(!engine::Physics::Linecast(eye.Position(), target, engine::LayerMask::Of({"Default"})));
    }
    return {{"clear", Write(clear)}, {"eye", Write(eye.Position())}, {"angles", Write(eye.EulerAngles())}};
}

Answer Load(const Node& request) {
    if (!engine::SceneExists(request["scene"].AsString())) throw std::runtime_error("unknown scene");
    engine::LoadScene(request["scene"].AsString());
    Step(2);
    return {};
}

Answer Screenshot(const Node& request) {
    engine::SetShouldDraw(true);
    Step(Option(request, "frames", 2));
    const bool saved = engine::Graphics::SaveScreenshot(request["file"].AsString());
    engine::SetShouldDraw(false);
    if (!saved) throw std::runtime_error("no screenshot; it needs --window");
    return {};
}

const bool registered = Register("wait", Wait) && Register("state", State) && Register("sounds", Sounds) &&
                        Register("get", Get) && Register("set", Set) && Register("place", Place) &&
                        Register("look", Look) && Register("sight", Sight) && Register("load", Load) &&
                        Register("screenshot", Screenshot);

}  // namespace
}  // namespace pilot
