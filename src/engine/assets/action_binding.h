#pragma once

#include "engine/assets/type.h"

namespace engine {

/// One action that content has bound to an event, as in "Menu:kx_LobbyUI.ChangeWindow(home)".
struct ActionBinding {
    static ActionBinding Parse(const Node& node, const ReadContext& context);
    /// `eventValue` is the argument when the binding has none of its own.
    void Call(const Node& eventValue) const;

    Node source;
    /// The object named before the colon; without one, where the search for the component starts.
    Ref<Object> object;
    bool searches = false;
    /// Both null for SetActive.
    const TypeInfo* type = nullptr;
    const ActionInfo* action = nullptr;
    Node argument;
};

}  // namespace engine
