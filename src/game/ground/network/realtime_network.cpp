/*
 * Sends custom events to the room and hands received ones to the registered handlers. While
 * enabled, the component is a callback target of the network, which brings events to OnEvent. A
 * kick ends there; another event goes to the registrations of its code, provided that it carries a
 * table.
 */
#include "game/ground/network/realtime_network.h"

#include "engine/platform/preferences.h"

using online::Network;

void kx_RealtimeNetwork::Describe(engine::Type<kx_RealtimeNetwork>& type) {
    type.Field("hasPingKick", &kx_RealtimeNetwork::hasPingKick, engine::Transient)
        .Field("hasAFKKick", &kx_RealtimeNetwork::hasAFKKick, engine::Transient);
}

Ref<kx_RealtimeNetwork> kx_RealtimeNetwork::Instance() {
    return engine::Singleton<kx_RealtimeNetwork>();
}

Ref<kx_RealtimeNetwork> kx_RealtimeNetwork::Ensure() {
    if (!Instance()) Object::Create("Realtime Network")->AddComponent<kx_RealtimeNetwork>();
    return Instance();
}

void kx_RealtimeNetwork::OnCreate() {
    if (Instance() == this) return engine::KeepAcrossScenes(Self());
    // The scene that brought the bus has been opened again.
    SetEnabled(false);
    engine::Destroy(Self());
}

void kx_RealtimeNetwork::OnEnable() {
    Network::AddCallbackTarget(*this);
}

void kx_RealtimeNetwork::OnDisable() {
    Network::RemoveCallbackTarget(*this);
}

void kx_RealtimeNetwork::SendDataOverNetwork(std::uint8_t code, const wire::Table& data) {
    Network::RaiseEvent(code, data, {.receivers = online::Receivers::All});
}

void kx_RealtimeNetwork::KickPlayer(const online::Player& player) {
    Network::RaiseEvent(EventCodes::Kick, {}, {.targetActors = {player.ActorNumber()}});
}

void kx_RealtimeNetwork::OnEvent(const online::Event& event) {
    if (event.code == EventCodes::Kick) {
        // The receiver checks the sender. A kick from anyone but the master is dropped, and no
        // registration for this code is ever called.
        if (event.senderWasMaster) OnKick();
        return;
    }
    // Events whose owners listen to the client themselves may carry anything.
    const auto* content = event.content.Peek<wire::Table>();
    if (!content) return;

    currentMessage_ = event;
    // The loop runs over a copy, so a handler may add or remove registrations; such changes count
    // from the next event on.
    for (const Registration& registration : List<Registration>(callbackList_)) {
        if (registration.Code == event.code) registration.Callback(*content);
    }
}

void kx_RealtimeNetwork::OnKick() {
    if (!Network::InRoom()) return;
    // Stored as a preference, the mark outlives the room and the match scene.
    engine::Preferences::SetInt(KickKey, 1);
    Network::LeaveRoom();
}

REGISTER_COMPONENT(kx_RealtimeNetwork);
