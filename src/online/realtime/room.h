#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "online/realtime/player.h"

namespace online {

class Client;

/// The room that the client is in. Outside a room it is empty and ignores writes.
class Room {
public:
    const std::string& Name() const { return name_; }
    int MaxPlayers() const { return maxPlayers_; }
    int PlayerCount() const { return static_cast<int>(players_.size()); }
    bool IsOpen() const { return isOpen_; }
    bool IsVisible() const { return isVisible_; }
    /// In the order in which they joined.
    std::vector<Player> Players() const { return players_; }
    /// None when nobody in the room has that number.
    Player GetPlayer(int actorNumber) const;

    const wire::Table& Properties() const { return properties_; }
    /// A write shows once the service confirms it (offline: at once), and not at all when a value of `expected` differs
    /// from the service's. A none value removes its key.
    void SetProperties(const wire::Table& changes, const wire::Table& expected = {}) const;
    void SetProperty(std::string_view key, wire::Value value) const;
    /// Adds to an int property (absent counts as 0) at the service, so that no simultaneous addition is lost.
    void AddToProperty(std::string_view key, int amount) const;

    /// Only the master's count. The change is reported as a property update under the key below.
    void SetOpen(bool open) const;
    void SetVisible(bool visible) const;
    void SetMaxPlayers(int maxPlayers) const;
    static constexpr std::string_view kOpenKey = "$open";
    static constexpr std::string_view kVisibleKey = "$visible";
    static constexpr std::string_view kMaxPlayersKey = "$maxPlayers";

private:
    friend class Client;

    std::string name_;
    int maxPlayers_ = 0;
    bool isOpen_ = false;
    bool isVisible_ = false;
    int masterActor_ = 0;
    std::vector<Player> players_;
    wire::Table properties_;
};

}  // namespace online
