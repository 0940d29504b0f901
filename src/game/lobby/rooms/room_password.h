#pragma once

#include <string>
#include <string_view>

/// What a protected room keeps in "rPsw" in place of its password: the room list shows every room's properties to
/// everybody, so it holds a salted, slow hash that the joining client compares.
namespace RoomPassword {

/// Empty for an empty password, which marks an open room.
std::string CheckValue(std::string_view password);
bool Matches(std::string_view typed, std::string_view checkValue);

}  // namespace RoomPassword
