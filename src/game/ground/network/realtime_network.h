#pragma once

#include "game/ground/network/property_keys.h"
#include "game/ground/update/realtime_helper.h"

/// The bus of custom events, one for the whole run. It handles kicks itself and hands other codes to whoever
/// registered for them.
class kx_RealtimeNetwork : public kx_RealtimeHelper, public online::Callbacks {
public:
    /// The preference that is set to 1 when the player was kicked.
    static constexpr const char* KickKey = "Kick";

    static void Describe(engine::Type<kx_RealtimeNetwork>& type);
    static Ref<kx_RealtimeNetwork> Instance();
    /// Makes the bus if the run has none yet.
    static Ref<kx_RealtimeNetwork> Ensure();

    /// To everybody in the room, the sender included.
    void SendDataOverNetwork(std::uint8_t code, const wire::Table& data);
    /// Obeyed only when the master sends it.
    void KickPlayer(const online::Player& player);
    void OnPingKick() { hasPingKick = true; }

    /// The handler takes a `const wire::Table&`.
    template <class Owner, class Method>
    void AddCallback(std::uint8_t code, Owner* owner, Method handler) {
        Registration& added = callbackList_.emplace_back(Registration{code, {}});
        added.Callback.Add(owner, handler);
    }
    /// Removes the first registration of the handler, under whatever code.
    template <class Owner, class Method>
    void RemoveCallback(Owner* owner, Method handler) {
        for (int index = 0; index < callbackList_.Count(); ++index) {
            auto& callback = callbackList_[index].Callback;
            callback.Remove(owner, handler);
            if (!callback.HasListeners()) return callbackList_.RemoveAt(index);
        }
    }
    /// The event being handed to a callback, for those that must know its sender.
    const online::MessageInfo& CurrentMessage() const { return currentMessage_; }

    static online::Player LocalPlayer() { return online::Network::LocalPlayer(); }
    static List<online::Player> PlayerList() { return online::Network::PlayerList(); }
    static List<online::Player> PlayerListOthers() { return online::Network::PlayerListOthers(); }
    static bool IsMasterClient() { return online::Network::IsMasterClient(); }
    static bool IsConnected() { return isConnected(); }
    static bool IsConnectedInRoom() { return isRoomReady(); }

    /// Why the player was taken out of his last match.
    bool hasPingKick = false;
    bool hasAFKKick = false;

private:
    struct Registration {
        std::uint8_t Code;
        Event<const wire::Table&> Callback;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(const online::Event& event) override;
    void OnKick();

    List<Registration> callbackList_;
    online::MessageInfo currentMessage_;
};
