/*
 * Turns the action texts of content into bindings, and calls them when their event fires. The
 * codec functions read, write and copy the list of bindings on an event. Parse resolves object,
 * type and action up front, so a misspelt name fails at its place in the content; only a binding
 * that names no object leaves finding the component to Call.
 */
#include "engine/assets/action_binding.h"

#include "engine/assets/tree_builder.h"
#include "engine/base/strings.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Component* ComponentOn(const Object& object, const TypeInfo& type) {
    for (const auto& component : object.Components()) {
        if (type.cast(component.get())) return component.get();
    }
    return nullptr;
}

// The nearest match wins: the object itself, then its parents, then the whole scene, with active
// components tried before inactive ones.
Component* Search(Ref<Object> from, const TypeInfo& type) {
    for (; from; from = from->Parent()) {
        if (Component* component = ComponentOn(*from, type)) return component;
    }
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        for (const Ref<Component>& component : FindAll<Component>(inactive)) {
            if (type.cast(component.Get())) return component.Get();
        }
    }
    return nullptr;
}

void ReadActions(void* value, const Node& node, const ReadContext& context) {
    auto& actions = static_cast<EventBase*>(value)->actions;
    actions.clear();
    // Nested lists are flattened in order, so [a, [b, c]] gives three bindings. The lambda is
    // passed to itself because it has no name to call itself by.
    const auto add = [&](const auto& self, const Node& item) -> void {
        if (item.IsScalar())
            return actions.push_back(std::make_shared<ActionBinding>(ActionBinding::Parse(item, context)));
        for (const Node& inner : item.Items()) self(self, inner);
    };
    add(add, node);
}

Node WriteActions(const void* value) {
    std::vector<Node> sources;
    for (const auto& action : static_cast<const EventBase*>(value)->actions) sources.push_back(action->source);
    return Node::Sequence(std::move(sources));
}

void CopyActions(void* to, const void* from, const Remap& remap) {
    auto& actions = static_cast<EventBase*>(to)->actions;
    actions.clear();
    for (const auto& original : static_cast<const EventBase*>(from)->actions) {
        // Each copy owns its bindings, so pointing one at the copied object leaves the original's
        // alone.
        auto copy = std::make_shared<ActionBinding>(*original);
        copy->object = static_cast<Object*>(remap.CopyOf(original->object.Get()));
        actions.push_back(std::move(copy));
    }
}

bool HasActions(const void* value) {
    return !static_cast<const EventBase*>(value)->actions.empty();
}

}  // namespace

const Codec& CodecFor<EventBase>::Get() {
    static constexpr Codec codec{&ReadActions, &WriteActions, &CopyActions, &HasActions, ValueKind::Other};
    return codec;
}

ActionBinding ActionBinding::Parse(const Node& node, const ReadContext& context) {
    ActionBinding binding{.source = node, .object = context.object};
    std::string_view text = node.AsString();
    // The argument is cut off first, so a colon or dot inside it is not taken for a separator.
    // "Menu:kx_LobbyUI.ChangeWindow(home)" gives the argument "home", the object Menu, the type
    // kx_LobbyUI and the action ChangeWindow. Empty brackets count as no argument.
    if (const auto open = text.find('('); open != text.npos && text.ends_with(')')) {
        const std::string_view argument = text.substr(open + 1, text.size() - open - 2);
        if (!argument.empty()) binding.argument = Node::Scalar(std::string(argument)).At(node.Where());
        text = text.substr(0, open);
    }
    const auto colon = text.rfind(':');
    binding.searches = colon == text.npos;
    if (!binding.searches) binding.object = ResolveObject(text.substr(0, colon), node, context);
    // Without a colon, npos + 1 wraps round to 0 and nothing is removed.
    text.remove_prefix(colon + 1);

    if (text == "SetActive") {
        // Called only to check the argument while loading; Call reads it again.
        if (!binding.argument.IsNull()) binding.argument.AsBool();
        return binding;
    }
    const auto dot = text.find('.');
    binding.type = TypeInfo::Find(text.substr(0, dot));
    if (binding.type && binding.type->cast && dot != text.npos)
        binding.action = binding.type->FindAction(text.substr(dot + 1));
    if (!binding.action) node.Fail(Format("there is no action \"{0}\"", text));
    if (!binding.searches && !ComponentOn(*binding.object, *binding.type)) {
        node.Fail(Format("{0} has no {1}", binding.object->Name(), binding.type->name));
    }
    // The value will come with the event, so there is nothing to check yet.
    if (binding.argument.IsNull()) return binding;
    if (!binding.action->checkArgument) node.Fail(Format("\"{0}\" takes no argument", text));
    binding.action->checkArgument(binding.argument);
    return binding;
}

void ActionBinding::Call(const Node& eventValue) const {
    // The event's value takes on the binding's place, so that an error in it points to the content
    // that bound the action.
    const Node value = argument.IsNull() ? eventValue.At(source.Where()) : argument;
    if (!action) return object->SetActive(value.AsBool());
    Component* target = searches ? Search(object, *type) : ComponentOn(*object, *type);
    if (!target) source.Fail("the scene has no " + type->name);
    action->call(*target, value);
}

}  // namespace engine
