#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "wire/value.h"

namespace online {

struct PlayerRecord;

/// A handle to a player of the room: pass it by value. It may be none (`if (player)`), which reads as actor -1 with no
/// name and no properties, and ignores writes. A player who has left keeps his last name and properties.
class Player {
public:
    Player() = default;
    explicit Player(std::shared_ptr<PlayerRecord> record) : record_(std::move(record)) {}

    explicit operator bool() const { return record_ != nullptr; }
    bool operator==(const Player&) const = default;

    /// Unique within a room and never reused.
    int ActorNumber() const;
    const std::string& NickName() const;
    /// Empty for other players unless the room publishes user ids.
    const std::string& UserId() const;
    bool IsLocal() const;
    bool IsMasterClient() const;
    bool HasLeft() const;

    const wire::Table& Properties() const;
    /// A write shows once the service confirms it (at once offline and outside a room), and not at all when a value
    /// of `expected` differs from the service's. A none value removes its key. Only the master may write for others.
    void SetProperties(const wire::Table& changes, const wire::Table& expected = {}) const;
    void SetProperty(std::string_view key, wire::Value value) const;
    /// Adds to an int property (absent counts as 0) at the service, so that no simultaneous addition is lost.
    void AddToProperty(std::string_view key, int amount) const;

private:
    std::shared_ptr<PlayerRecord> record_;
};

}  // namespace online

/// A player travels as his actor number; one whom the receiver does not know arrives as none.
template <>
struct wire::Codec<online::Player> {
    static Value Pack(const online::Player& player);
    static std::optional<online::Player> Unpack(const Value& value);
};
