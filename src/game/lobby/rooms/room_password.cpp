/*
 * Turns a room's password into scheme, salt and hash joined by "$", and checks a typed password by
 * hashing it again with the salt read back from that text.
 */
#include "game/lobby/rooms/room_password.h"

#include "engine/base/strings.h"
#include "wire/crypto/crypto.h"

namespace RoomPassword {
namespace {

constexpr std::string_view Scheme = "p1";
constexpr int Iterations = 20000;
constexpr std::size_t SaltBytes = 12, HashBytes = 24;

std::string Hash(std::string_view password, std::string_view salt) {
    return wire::ToBase64(wire::Pbkdf2(password, salt, Iterations, HashBytes));
}

}  // namespace

std::string CheckValue(std::string_view password) {
    if (password.empty()) return {};
    const std::string salt = wire::ToBase64(wire::RandomBytes(SaltBytes));
    // The hash takes the salt's Base64 text, not its raw bytes, because Matches has just that text
    // to repeat it with.
    return engine::Format("{0}${1}${2}", Scheme, salt, Hash(password, salt));
}

bool Matches(std::string_view typed, std::string_view checkValue) {
    const auto parts = engine::Split(checkValue, '$');
    if (parts.Count() != 3 || parts[0] != Scheme) return false;
    return wire::SecretsEqual(Hash(typed, parts[1]), parts[2]);
}

}  // namespace RoomPassword
