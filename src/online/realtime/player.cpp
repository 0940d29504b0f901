/*
 * Reads a player's data through a shared record and passes property writes to the client. Two
 * handles are equal when they share a record, whatever their actor numbers. The codec at the end
 * sends a player as his actor number and looks it up in the current room on arrival.
 */
#include "online/realtime/player.h"

#include "online/realtime/client.h"

namespace online {
namespace {

const PlayerRecord& OrNobody(const std::shared_ptr<PlayerRecord>& record) {
    // Static, so references into it stay valid for none handles.
    static const PlayerRecord nobody;
    return record ? *record : nobody;
}

}  // namespace

int Player::ActorNumber() const {
    return OrNobody(record_).actor;
}

const std::string& Player::NickName() const {
    return OrNobody(record_).nickName;
}

const std::string& Player::UserId() const {
    return OrNobody(record_).userId;
}

bool Player::IsLocal() const {
    return *this == Client::Get().LocalPlayer();
}

bool Player::IsMasterClient() const {
    // Outside a room the master is none too, and two none handles compare equal, hence the first
    // test.
    return record_ && *this == Client::Get().Master();
}

bool Player::HasLeft() const {
    return OrNobody(record_).hasLeft;
}

const wire::Table& Player::Properties() const {
    return OrNobody(record_).properties;
}

void Player::SetProperties(const wire::Table& changes, const wire::Table& expected) const {
    if (record_) Client::Get().SetProperties(*record_, changes, expected);
}

void Player::SetProperty(std::string_view key, wire::Value value) const {
    SetProperties({{std::string(key), std::move(value)}});
}

void Player::AddToProperty(std::string_view key, int amount) const {
    if (!record_ || HasLeft()) return;
    // If nothing could be sent, the sum is made here: 5 plus an amount of 3 writes 8.
    if (!Client::Get().SendToRoom(wire::AddToProperty{ActorNumber(), std::string(key), amount})) {
        SetProperty(key, Properties().Get<int>(key) + amount);
    }
}

}  // namespace online

wire::Value wire::Codec<online::Player>::Pack(const online::Player& player) {
    return PlayerId{player.ActorNumber()};
}

std::optional<online::Player> wire::Codec<online::Player>::Unpack(const Value& value) {
    const auto* id = value.Peek<PlayerId>();
    // A value of another type fails to unpack, while an unknown actor number succeeds with a none
    // player.
    if (!id) return std::nullopt;
    return online::Client::Get().CurrentRoom().GetPlayer(id->actor);
}
