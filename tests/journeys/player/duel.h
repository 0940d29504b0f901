#pragma once

#include "tests/journeys/harness/match.h"

namespace journey {

/// Team deathmatch on an empty floor, and what the journeys of the player ask about it.
class Duel : public testing::Test {
protected:
    static constexpr float StandingY = 1.02f;

    Client& Join(const std::string& name, const std::string& team) { return room.Join(name, team, ProvingGround()); }
    /// Waits out the start countdown and the spawn protection.
    void WaitForFight(std::initializer_list<Client*> players) {
        for (Client* player : players) {
            ASSERT_TRUE(room.WaitUntil([&] { return Controller(*player).Get<bool>("isControlable"); }, 20));
        }
        room.Wait(5.5);
    }
    void Stand(Client& player, float x, float z, float yaw = 0) {
        player.Place(Standing(x, z), yaw);
        room.Wait(0.5);
    }

    static SceneObject Controller(Client& player) {
        return player.One("kx_FirstPersonController", {{"tag", "Player"}});
    }
    static std::string State(Client& player) { return Controller(player).Get<std::string>("State"); }
    /// A component of `player` on the machine of `watcher`.
    static SceneObject Seen(Client& watcher, Client& player, const std::string& component) {
        return watcher.One(component, {{"under", player.Name()}});
    }
    static float Health(Client& watcher, Client& player) {
        return Seen(watcher, player, "kx_PlayerHealthManager").Get<float>("health");
    }

    Journey room;
};

}  // namespace journey
