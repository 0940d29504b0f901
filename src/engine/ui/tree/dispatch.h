#pragma once

#include "engine/scene/component.h"

// Finding and calling the components that handle an event.
namespace engine::ui {

template <class Handler>
bool Handles(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->Enabled() && dynamic_cast<const Handler*>(component.get());
    });
}

/// The object itself or the nearest one above it that handles any of these; none if there is none.
template <class... Handlers>
Ref<Object> ReceiverOf(Ref<Object> object) {
    while (object && !(Handles<Handlers>(*object) || ...)) object = object->Parent();
    return object;
}

template <class Handler, class... Args>
void Send(Ref<Object> object, void (Handler::*method)(const Args&...), const Args&... args) {
    if (!object) return;
    SendToComponents(*object, "a UI event", [&](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.Enabled()) (handler->*method)(args...);
    });
}

}  // namespace engine::ui
